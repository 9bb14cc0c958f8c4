/* A directory window's layout as its size changes: the lists are loaded again, the
   directory list keeps its width on the left and the file list takes the rest. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/dirwin/dirwin_parts.h"

LRESULT LayoutDirectoryWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    RECT rect;

    LoadCurrentLists(hwnd);
    GetClientRect(hwnd, &rect);
    MoveWindow(hwndDirList, 0, LIST_TOP, DIR_LIST_WIDTH, rect.bottom - LIST_TOP, TRUE);
    MoveWindow(hwndFileList, rect.left + FILE_LIST_LEFT, LIST_TOP, rect.right - FILE_LIST_LEFT,
               rect.bottom - LIST_TOP, TRUE);
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
