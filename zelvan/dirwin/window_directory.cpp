/* A directory window's directory is its title. The title follows the current directory
   after every change, and a command on the window's entries runs only while the current
   directory still is the title. */
#include <cstring>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/platform/disk.h"

BOOL RetitleFromCurrentDirectory(HWND hwnd) {
    char szDir[DIR_MAX];
    char szTitle[DIR_MAX];

    /* A directory too long for a title is left again for the one the title names, so
       title, lists and current directory agree. */
    if (DosGetCurrentDirectory(szDir, DIR_MAX) != 0) {
        GetWindowText(hwnd, szTitle, DIR_MAX);
        DosChangeDirectory(szTitle);
        return FALSE;
    }
    SetWindowText(hwnd, szDir);
    return TRUE;
}

BOOL CheckWindowDirectory(HWND hwnd) {
    char szDir[DIR_MAX];
    char szTitle[DIR_MAX];

    GetWindowText(hwnd, szTitle, DIR_MAX);
    if (DosGetCurrentDirectory(szDir, DIR_MAX) == 0 && std::strcmp(szDir, szTitle) == 0)
        return TRUE;

    /* Activation could not enter the title (its directory was removed or renamed since),
       so the paths would be built in whatever directory another window left current. Do
       nothing there; show the window where it really is instead. */
    MessageBox(hwnd, "Problem Changing Directory", "ERROR", MB_SYSTEMMODAL);
    RetitleFromCurrentDirectory(hwnd);
    LoadCurrentLists(hwnd);
    RefreshLists(hwndDirList, hwndFileList);
    return FALSE;
}
