/* MoveFile: the move-destination dialog, of the same design as CopyFile with its own
   texts, places and control identifiers. */
#include "zelvan/resources/resources.h"

static const DLGITEMRESOURCE MoveFileItems[] = {
    {"static", "Move Destination?", 112, 23, 2, 64, 11, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"edit", "", 118, 2, 14, 100, 13,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"button", "OK", IDOK, 10, 98, 24, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "CANCEL", IDCANCEL, 61, 98, 35, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"listbox", nullptr, 122, 10, 32, 85, 57,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT},
};

/* No menu, the dialog class, the system font. */
// clang-format off
const DLGRESOURCE MoveFileDialog = {
    DIALOG_MOVEFILE, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    11, 28, 106, 117, "Move File",
    nullptr, nullptr, nullptr, 0,
    MoveFileItems,
};
// clang-format on
