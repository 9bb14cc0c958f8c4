/* The dialog AboutBox: the program's name and version, the publisher's name and address,
   the application's icon and the publisher's logo. */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

static const DLGITEMRESOURCE AboutItems[] = {
    {"static", "Zelvan", -1, 38, 4, 60, 9, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP},
    {"static", "Version 1.1", -1, 33, 14, 73, 8, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP},
    {"button", "OK", IDOK, 53, 59, 32, 14,
     WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    /* The static wraps the address at its blanks, one line to each part. */
    {"static", "Kestal Software 7 Lantern Yard Orvik OV3 2KD", ID_ABOUT_PUBLISHER, 38, 29, 65, 27,
     WS_CHILD | WS_VISIBLE | SS_CENTER},
    {"static", ICON_ZELVAN, ID_ABOUT_ZELVAN_ICON, 113, 26, 16, 16, WS_CHILD | WS_VISIBLE | SS_ICON},
    {"static", ICON_KESTAL, ID_ABOUT_KESTAL_ICON, 13, 27, 16, 16, WS_CHILD | WS_VISIBLE | SS_ICON},
};

const DLGRESOURCE AboutBox = {
    DLG_ABOUT, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 25, 18, 144, 75,
    "About Zelvan", nullptr, nullptr, nullptr, 0, AboutItems};
// clang-format on
