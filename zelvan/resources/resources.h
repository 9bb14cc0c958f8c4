/* The names of the program's resources. */
#pragma once

#include <windows.h>

#define MENU_INIT "MdiMenuInit"
#define ICON_ZELVAN "idZelvan"
#define ICON_FILES "idFiles"
#define DIALOG_COPYFILE "CopyFile"
#define DIALOG_MOVEFILE "MoveFile"

extern const MENURESOURCE MdiMenuInit;
extern const ICONRESOURCE IconZelvan;
extern const ICONRESOURCE IconFiles;
extern const DLGRESOURCE CopyFileDialog;
extern const DLGRESOURCE MoveFileDialog;
