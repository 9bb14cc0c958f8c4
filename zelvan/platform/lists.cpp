/*
 * Adds directory entries to a list box, keeping those already there.
 */
#include "zelvan/platform/lists.h"

void FillList(HWND hwndList, UINT attributes) {
    SendMessage(hwndList, LB_DIR, static_cast<WPARAM>(attributes),
                reinterpret_cast<LPARAM>(ALL_FILES));
}
