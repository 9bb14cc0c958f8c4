/* RenameFile: asks for a file's new name, showing its current one above the edit box and
   in it. The edit box does not scroll, so a name can be no longer than the box is wide;
   neither button is the default, and OK, the first tab stop, has the focus at the start. */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

static const DLGITEMRESOURCE RenameFileItems[] = {
    {"static", "New name for this file.", IDD_RENAMEPROMPT, 16, 0, 83, 12,
     WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"button", "OK", IDOK, 11, 45, 24, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "CANCEL", IDCANCEL, 67, 45, 34, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"edit", "", IDD_NEWNAME, 16, 27, 76, 11, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {"static", "", IDD_OLDNAME, 15, 12, 73, 11, WS_CHILD | WS_VISIBLE | SS_LEFT},
};

/* No menu, the dialog class and the system font. */
const DLGRESOURCE RenameFileDialog = {DLG_RENAMEFILE,
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                          DS_SYSMODAL,
                                      11, 28, 107, 64,
                                      "Rename File",
                                      nullptr, nullptr, nullptr, 0,
                                      RenameFileItems};
// clang-format on
