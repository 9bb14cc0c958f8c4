/* Command 110: removes the subdirectory selected in the window's directory list, once the
   user has confirmed it, and refreshes the window's lists whatever came of it. */
#include "zelvan/dirops/dirops.h"
#include "zelvan/dirops/dirops_parts.h"
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/paths.h"
#include "zelvan/platform/disk.h"

void RemoveSubdirectory(HWND hwnd) {
    char szName[PATH_SIZE];
    char szPath[PATH_SIZE];
    HWND hwndDirs;
    HWND hwndFiles;
    int found;

    hwndDirs = static_cast<HWND>(GetWindowWord(hwnd, WW_DIRLIST));
    hwndFiles = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));

    found = FetchSelectedSubdirectory(hwndDirs, szName, PATH_SIZE);
    if (found == SUBDIR_NONE_SELECTED) {
        MessageBox(hwnd, "No item selected", "ERROR", MB_ICONEXCLAMATION);
    } else if (found != 0 || BuildSubdirectoryPath(szPath, PATH_SIZE, szName) != 0) {
        /* No path to the entry can be built: nothing to confirm, nothing removed. */
        MessageBox(hwnd, "Problem removing Sub-Diretory", "ERROR", MB_SYSTEMMODAL);
    } else if (MessageBox(hwnd, "Are you sure?", "Remove Sub-Directory",
                          MB_ICONQUESTION | MB_OKCANCEL) == IDOK) {
        /* "[..]" is asked about too; the disk refuses the parent, as it refuses a directory
           that holds anything or is current on some drive. */
        if (DosRemoveDirectory(szPath) != 0)
            MessageBox(hwnd, "Problem removing Sub-Diretory", "ERROR", MB_SYSTEMMODAL);
    }

    RefreshLists(hwndDirs, hwndFiles);
}
