/* The dialog RenameDir: the old name of a subdirectory as a label, and its new name. */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

static const DLGITEMRESOURCE RenameDirItems[] = {
    {"static", "New name for this Sub-Directory.", ID_DLG_LABEL, 5, 1, 111, 13,
     WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"button", "OK", IDOK, 11, 45, 24, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "CANCEL", IDCANCEL, 67, 45, 34, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"edit", "", ID_RENAMEDIR_NEW, 18, 27, 76, 13,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT},
    {"static", "", ID_RENAMEDIR_OLD, 20, 12, 73, 11, WS_CHILD | WS_VISIBLE | SS_LEFT},
};

/* System-modal, with a system menu whose Close ends it like Cancel; the system font. */
const DLGRESOURCE RenameDir = {
    DLG_RENAMEDIR, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SYSMODAL,
    11, 28, 117, 64, "Rename Sub-Directory", nullptr, nullptr, nullptr, 0, RenameDirItems};
// clang-format on
