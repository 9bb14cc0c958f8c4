/* The names of the program's resources. */
#pragma once

#include <windows.h>

#define MENU_INIT "MdiMenuInit"
#define ICON_ZELVAN "idZelvan"
#define ICON_FILES "idFiles"

/* The file-information dialog and the controls that show its texts. */
#define DLG_FILEINFO "FileInfo"
#define ID_FILEINFO_ATTRIBUTES 605
#define ID_FILEINFO_TIMEDATE 606
#define ID_FILEINFO_SIZE 607
#define ID_FILEINFO_NAME 608

extern const MENURESOURCE MdiMenuInit;
extern const ICONRESOURCE IconZelvan;
extern const ICONRESOURCE IconFiles;
extern const DLGRESOURCE FileInfo;
