/* CopyFile: the copy-destination dialog. An edit box for the destination over a list of
   the subdirectories and drives to browse; neither button is the default, so Enter
   presses the one that has the focus. */
#include "zelvan/resources/resources.h"

static const DLGITEMRESOURCE CopyFileItems[] = {
    {"static", "Copy Destination?", 112, 23, 2, 64, 11, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"edit", "", 113, 2, 15, 100, 14,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"button", "OK", IDOK, 11, 94, 24, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "CANCEL", IDCANCEL, 59, 94, 35, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"listbox", nullptr, 114, 12, 35, 81, 49,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT},
};

/* No menu, the dialog class, the system font. */
// clang-format off
const DLGRESOURCE CopyFileDialog = {
    DIALOG_COPYFILE, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    10, 28, 105, 114, "Copy files",
    nullptr, nullptr, nullptr, 0,
    CopyFileItems,
};
// clang-format on
