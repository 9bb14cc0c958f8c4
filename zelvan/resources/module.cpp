/* The program module's resource table. */
#include "zelvan/resources/resources.h"

static const MENURESOURCE Menus[] = {MdiMenuInit};
static const DLGRESOURCE Dialogs[] = {AboutBox, CopyFileDialog, MoveFileDialog,  FileInfo,
                                      MkDirdlg, RenameDir,      RenameFileDialog};
static const ICONRESOURCE Icons[] = {IconZelvan, IconFiles, IconKestal};

const RESOURCETABLE ModuleResources = {Menus, Dialogs, Icons};
