/* The program module's resource table. */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

static const MENURESOURCE Menus[] = {MdiMenuInit};
static const DLGRESOURCE Dialogs[] = {AboutBox,   CopyFileDialog, MoveFileDialog, FileInfo,
                                      MkDirdlg,   RenameDir,      RenameFileDialog};
static const ICONRESOURCE Icons[] = {IconZelvan, IconFiles, IconKestal};

const RESOURCETABLE ModuleResources = {Menus, Dialogs, Icons};
// clang-format on
