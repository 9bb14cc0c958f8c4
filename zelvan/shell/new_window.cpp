/* Command 101: a new directory window, titled with the current directory. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/platform/disk.h"
#include "zelvan/shell/shell.h"

LRESULT NewDirectoryWindow(HWND hwndFrame) {
    MDICREATESTRUCT mcs;
    char szDir[DIR_MAX];

    /* A directory too long for the title would leave the window without its directory:
       say so and open nothing. */
    if (DosGetCurrentDirectory(szDir, DIR_MAX) != 0) {
        MessageBox(hwndFrame, "Current directory too long", "ERROR", MB_ICONEXCLAMATION);
        return 0;
    }

    mcs.szClass = "MdiChild";
    mcs.szTitle = szDir;
    mcs.hOwner = hInst;
    mcs.x = CW_USEDEFAULT;
    mcs.y = CW_USEDEFAULT;
    mcs.cx = CW_USEDEFAULT;
    mcs.cy = CW_USEDEFAULT;
    mcs.style = WS_CHILD;
    mcs.lParam = 0;
    return SendMessage(hwndClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
}
