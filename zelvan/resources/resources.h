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

/* The file-information dialog and the controls that show its texts. */
#define DLG_FILEINFO "FileInfo"
#define ID_FILEINFO_ATTRIBUTES 605
#define ID_FILEINFO_TIMEDATE 606
#define ID_FILEINFO_SIZE 607
#define ID_FILEINFO_NAME 608

/* RenameFile: the prompt, the new name's edit box and the current name. */
#define DLG_RENAMEFILE "RenameFile"
#define IDD_RENAMEPROMPT 112
#define IDD_NEWNAME 115
#define IDD_OLDNAME 116
#define ICON_KESTAL "idKestal"
#define DLG_ABOUT "AboutBox"

/* Controls of the About box. */
#define ID_ABOUT_PUBLISHER 112
#define ID_ABOUT_ZELVAN_ICON 123
#define ID_ABOUT_KESTAL_ICON 124
#define DIALOG_COPYFILE "CopyFile"
#define DIALOG_MOVEFILE "MoveFile"

extern const MENURESOURCE MdiMenuInit;
extern const ICONRESOURCE IconZelvan;
extern const ICONRESOURCE IconFiles;
extern const DLGRESOURCE FileInfo;
extern const DLGRESOURCE MkDirdlg;
extern const DLGRESOURCE RenameDir;
extern const DLGRESOURCE RenameFileDialog;
extern const ICONRESOURCE IconKestal;
extern const DLGRESOURCE AboutBox;
extern const DLGRESOURCE CopyFileDialog;
extern const DLGRESOURCE MoveFileDialog;
