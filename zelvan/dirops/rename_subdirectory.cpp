/* Command 111: renames the subdirectory selected in the window's directory list to the name
   typed in the dialog RenameDir. The dialog renames on OK, before it ends; the window
   refreshes its lists afterwards. */
#include <cstring>

#include "zelvan/dirops/dirops.h"
#include "zelvan/dirops/dirops_parts.h"
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/paths.h"
#include "zelvan/platform/disk.h"
#include "zelvan/resources/resources.h"
#include "zelvan/shell/shell.h"

/* The selected subdirectory's name, for the dialog; it keeps the last one renamed. */
static char szOldDirName[PATH_SIZE];

void RenameSubdirectory(HWND hwnd) {
    FARPROC lpProc;
    HWND hwndDirs;
    int found;

    hwndDirs = static_cast<HWND>(GetWindowWord(hwnd, WW_DIRLIST));
    found = FetchSelectedSubdirectory(hwndDirs, szOldDirName, PATH_SIZE);
    if (found == SUBDIR_NONE_SELECTED) {
        MessageBox(hwnd, "No item selected", "ERROR", MB_ICONEXCLAMATION);
        return;
    }
    if (found != 0) {
        /* An entry that names no subdirectory is not offered for renaming. */
        MessageBox(hwnd, "Problem renaming Sub-Director", "ERROR", MB_SYSTEMMODAL);
        return;
    }

    lpProc = DialogProcInstance(RENAMEDIRPROC);
    DialogBox(hInst, DLG_RENAMEDIR, hwnd, AsDialogProc(lpProc));
    FreeProcInstance(lpProc);
}

/* The old and the new path of the rename, both from one fetch of the directory prefix.
   -1 when either does not fit its buffer. */
static int BuildRenamePaths(char* szOldPath, char* szNewPath, const char* szNewName) {
    if (FetchDirectoryPrefix(szOldPath, PATH_SIZE) != 0)
        return -1;
    std::memcpy(szNewPath, szOldPath, std::strlen(szOldPath) + 1);
    if (AppendName(szOldPath, PATH_SIZE, szOldDirName) != 0)
        return -1;
    return AppendName(szNewPath, PATH_SIZE, szNewName);
}

BOOL RENAMEDIRPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    char szNewName[PATH_SIZE];
    char szOldPath[PATH_SIZE];
    char szNewPath[PATH_SIZE];

    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(hDlg, ID_RENAMEDIR_OLD, szOldDirName);
        SetDlgItemText(hDlg, ID_RENAMEDIR_NEW, szOldDirName);
        return TRUE;

    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            GetDlgItemText(hDlg, ID_RENAMEDIR_NEW, szNewName, PATH_SIZE);
            if (BuildRenamePaths(szOldPath, szNewPath, szNewName) != 0 ||
                DosRename(szOldPath, szNewPath) != 0)
                MessageBox(GetParent(hDlg), "Problem renaming Sub-Director", "ERROR",
                           MB_SYSTEMMODAL);
            EndDialog(hDlg, 1);
            return TRUE;

        case IDCANCEL: EndDialog(hDlg, 1); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
