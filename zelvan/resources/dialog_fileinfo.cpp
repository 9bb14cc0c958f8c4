/* The dialog FileInfo: four labels down the left, the file's four texts right-aligned on
   their lines, CONTINUE below. There is no control 604. */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

static const DLGITEMRESOURCE FileInfoItems[] = {
    {"button", "CONTINUE", IDOK, 48, 61, 102, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"static", "File Name :", 600, 12, 5, 39, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"static", "File Size in bytes :", 601, 12, 18, 63, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"static", "Last time saved :", 602, 12, 32, 61, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"static", "File Attributes :", 603, 12, 47, 55, 9, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"static", "", ID_FILEINFO_ATTRIBUTES, 72, 46, 118, 10, WS_CHILD | WS_VISIBLE | SS_RIGHT},
    {"static", "", ID_FILEINFO_TIMEDATE, 72, 32, 117, 10, WS_CHILD | WS_VISIBLE | SS_RIGHT},
    {"static", "", ID_FILEINFO_SIZE, 77, 19, 112, 9, WS_CHILD | WS_VISIBLE | SS_RIGHT},
    {"static", "", ID_FILEINFO_NAME, 52, 6, 137, 9, WS_CHILD | WS_VISIBLE | SS_RIGHT},
};

/* The system font, no menu, the dialog class; no system menu, not system-modal. */
const DLGRESOURCE FileInfo = {
    DLG_FILEINFO, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 11, 18, 198, 84, "File Information",
    nullptr, nullptr, nullptr, 0, FileInfoItems};
// clang-format on
