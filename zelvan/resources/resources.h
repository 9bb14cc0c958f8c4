/* The names of the program's resources. */
#pragma once

#include <windows.h>

#define MENU_INIT "MdiMenuInit"
#define ICON_ZELVAN "idZelvan"
#define ICON_FILES "idFiles"

/* RenameFile: the prompt, the new name's edit box and the current name. */
#define DLG_RENAMEFILE "RenameFile"
#define IDD_RENAMEPROMPT 112
#define IDD_NEWNAME 115
#define IDD_OLDNAME 116

extern const MENURESOURCE MdiMenuInit;
extern const ICONRESOURCE IconZelvan;
extern const ICONRESOURCE IconFiles;
extern const DLGRESOURCE RenameFileDialog;
