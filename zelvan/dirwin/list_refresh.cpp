/* The list refresh: both lists of a directory window emptied and refilled from the
   current directory, whatever the window's title says. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/platform/lists.h"

void RefreshLists(HWND hwndDirs, HWND hwndFiles) {
    SendMessage(hwndDirs, LB_RESETCONTENT, 0, 0);
    FillList(hwndDirs, FILL_DIRECTORIES);
    SendMessage(hwndFiles, LB_RESETCONTENT, 0, 0);
    FillList(hwndFiles, FILL_FILES);
}

void LoadCurrentLists(HWND hwnd) {
    hwndDirList = static_cast<HWND>(GetWindowWord(hwnd, WW_DIRLIST));
    hwndFileList = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));
}
