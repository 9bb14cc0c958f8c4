/* The names of the program's resources. */
#pragma once

#include <windows.h>

#define MENU_INIT "MdiMenuInit"
#define ICON_ZELVAN "idZelvan"
#define ICON_FILES "idFiles"
#define DLG_MKDIR "MkDirdlg"
#define DLG_RENAMEDIR "RenameDir"

/* Controls of the subdirectory dialogs. */
#define ID_DLG_LABEL 112
#define ID_MKDIR_NAME 119
#define ID_RENAMEDIR_NEW 120
#define ID_RENAMEDIR_OLD 121

extern const MENURESOURCE MdiMenuInit;
extern const ICONRESOURCE IconZelvan;
extern const ICONRESOURCE IconFiles;
extern const DLGRESOURCE MkDirdlg;
extern const DLGRESOURCE RenameDir;
