/* The names of the program's resources. */
#pragma once

#include <windows.h>

#define MENU_INIT "MdiMenuInit"
#define ICON_ZELVAN "idZelvan"
#define ICON_FILES "idFiles"

extern const MENURESOURCE MdiMenuInit;
extern const ICONRESOURCE IconZelvan;
extern const ICONRESOURCE IconFiles;
