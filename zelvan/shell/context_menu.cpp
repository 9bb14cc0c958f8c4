/* The context menu: built where the right button went down, tracked, and destroyed again
   on each press. A chosen item comes to the frame window as WM_COMMAND, the road of the
   same command from the menu bar. */
#include "zelvan/shell/commands.h"
#include "zelvan/shell/shell.h"

void ShowContextMenu(HWND hwnd) {
    POINT pt;
    HMENU hMenu;

    GetCursorPos(&pt);
    hMenu = CreatePopupMenu();
    AppendMenu(hMenu, MF_STRING, IDM_NEWWINDOW, "Window");
    AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    AppendMenu(hMenu, MF_STRING, IDM_COPY, "Copy");
    AppendMenu(hMenu, MF_STRING, IDM_DELETE, "Delete");
    AppendMenu(hMenu, MF_STRING, IDM_MOVE, "Move");
    AppendMenu(hMenu, MF_STRING, IDM_RENAME, "Rename");
    AppendMenu(hMenu, MF_STRING, IDM_FILEINFO, "File Info");
    AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    AppendMenu(hMenu, MF_STRING, IDM_SELECTALL, "Select All");
    AppendMenu(hMenu, MF_STRING, IDM_DESELECTALL, "Deselect All");
    TrackPopupMenu(hMenu, 0, pt.x, pt.y, 0, hwnd, NULL);
    DestroyMenu(hMenu);
}
