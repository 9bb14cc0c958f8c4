/* The program module's resource table. */
#include "zelvan/resources/resources.h"

static const MENURESOURCE Menus[] = {MdiMenuInit};
static const DLGRESOURCE Dialogs[] = {CopyFileDialog, MoveFileDialog};
static const ICONRESOURCE Icons[] = {IconZelvan, IconFiles};

const RESOURCETABLE ModuleResources = {Menus, Dialogs, Icons};
