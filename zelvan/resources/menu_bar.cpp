/* The menu bar MdiMenuInit: four pop-ups; the Help pop-up's title starts with a backspace,
   which puts it at the right end of the bar. */
#include "zelvan/resources/resources.h"
#include "zelvan/shell/commands.h"

// The tree is written flat: an MF_POPUP entry is followed by its own items, up to the one with
// MF_END. On a pop-up entry MF_END closes the bar itself, so Help carries it and its items still
// follow. WinMain takes the window menu by position 2, counted from 0, so Windows must stay the
// third pop-up.
static const MENUITEMRESOURCE MenuInitItems[] = {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, IDM_NEWWINDOW, "&Window"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, IDM_COPY, "&Copy"},
    {MF_STRING, IDM_DELETE, "&Delete"},
    {MF_STRING, IDM_MOVE, "&Move"},
    {MF_STRING, IDM_RENAME, "&Rename"},
    {MF_STRING, IDM_FILEINFO, "&File Info"},
    {MF_STRING, IDM_EDITFILE, "&Edit File"},
    {MF_STRING, IDM_RUN, "&Run"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, IDM_SELECTALL, "&Select All"},
    {MF_STRING, IDM_DESELECTALL, "Deselect &All"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_END, IDM_EXIT, "E&xit"},

    {MF_POPUP, 0, "&Disk"},
    {MF_STRING, IDM_MKDIR, "&Make Subdir"},
    {MF_STRING, IDM_RMDIR, "&Remove Subdir"},
    {MF_STRING | MF_END, IDM_RENAMEDIR, "Re&name Subdir"},

    {MF_POPUP, 0, "&Windows"},
    {MF_STRING, IDM_NEWWINDOW, "&Open"},
    {MF_STRING, IDM_TILE, "&Tile"},
    {MF_STRING | MF_END, IDM_CASCADE, "&Cascade"},

    {MF_POPUP | MF_END, 0, "\b&Help"},
    {MF_STRING, IDM_HELPINDEX, "&Help on Zelvan"},
    {MF_STRING, IDM_HELPHELP, "H&elp on help"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_END, IDM_ABOUT, "&About Zelvan"},
};

// WinMain loads the bar by the name MENU_INIT, which must match here.
const MENURESOURCE MdiMenuInit = {MENU_INIT, MenuInitItems};
