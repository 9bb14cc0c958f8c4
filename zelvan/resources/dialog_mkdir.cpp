/* The dialog MkDirdlg: asks for the name of a new subdirectory. */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

static const DLGITEMRESOURCE MkDirItems[] = {
    {"static", "New name for a Sub-Directory.", ID_DLG_LABEL, 4, 4, 103, 11,
     WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"button", "OK", IDOK, 11, 45, 24, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "CANCEL", IDCANCEL, 67, 45, 34, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"edit", "", ID_MKDIR_NAME, 15, 19, 76, 11,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT},
};

/* System-modal, with a system menu whose Close ends it like Cancel; the system font. */
const DLGRESOURCE MkDirdlg = {
    DLG_MKDIR, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SYSMODAL,
    11, 28, 107, 64, "New Sub-Directory", nullptr, nullptr, nullptr, 0, MkDirItems};
// clang-format on
