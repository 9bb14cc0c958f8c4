/* Menu state: the commands that need a directory window are greyed while none is active.
   WM_INITMENU comes before the menu bar's pop-ups open and before the context menu shows,
   so both get the same state. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/shell/commands.h"
#include "zelvan/shell/shell.h"

/* The commands that need a directory window: the arrangements of the windows and what the
   active one runs. */
static const UINT DirectoryCommands[] = {
    IDM_TILE,     IDM_CASCADE, IDM_MKDIR,     IDM_RMDIR,       IDM_RENAMEDIR,
    IDM_DELETE,   IDM_RENAME,  IDM_MOVE,      IDM_COPY,        IDM_FILEINFO,
    IDM_EDITFILE, IDM_RUN,     IDM_SELECTALL, IDM_DESELECTALL,
};

void InitMenuState(HMENU hMenu) {
    UINT wFlag;
    unsigned i;

    wFlag = hwndActiveDir == 0 ? MF_GRAYED : MF_ENABLED;
    for (i = 0; i < sizeof DirectoryCommands / sizeof DirectoryCommands[0]; i++)
        EnableMenuItem(hMenu, DirectoryCommands[i], MF_BYCOMMAND | wFlag);
}
