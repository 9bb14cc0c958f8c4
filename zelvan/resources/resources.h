/* The names of the program's resources. */
#pragma once

#include <windows.h>

#define MENU_INIT "MdiMenuInit"
#define ICON_ZELVAN "idZelvan"
#define ICON_FILES "idFiles"
#define ICON_KESTAL "idKestal"
#define DLG_ABOUT "AboutBox"

/* Controls of the About box. */
#define ID_ABOUT_PUBLISHER 112
#define ID_ABOUT_ZELVAN_ICON 123
#define ID_ABOUT_KESTAL_ICON 124

extern const MENURESOURCE MdiMenuInit;
extern const ICONRESOURCE IconZelvan;
extern const ICONRESOURCE IconFiles;
extern const ICONRESOURCE IconKestal;
extern const DLGRESOURCE AboutBox;
