/* Command 109: a new subdirectory of the window's directory, named in the dialog MkDirdlg.
   The dialog makes it on OK, before it ends; the window refreshes its lists afterwards. */
#include "zelvan/dirops/dirops.h"
#include "zelvan/dirops/dirops_parts.h"
#include "zelvan/fileops/paths.h"
#include "zelvan/platform/disk.h"
#include "zelvan/resources/resources.h"
#include "zelvan/shell/shell.h"

void MakeSubdirectory(HWND hwnd) {
    FARPROC lpProc;

    lpProc = DialogProcInstance(MKDIRPROC);
    DialogBox(hInst, DLG_MKDIR, hwnd, AsDialogProc(lpProc));
    FreeProcInstance(lpProc);
}

BOOL MKDIRPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    char szName[PATH_SIZE];
    char szPath[PATH_SIZE];

    (void)lParam;
    switch (message) {
    case WM_INITDIALOG: SetDlgItemText(hDlg, ID_MKDIR_NAME, "newdir"); return TRUE;

    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            GetDlgItemText(hDlg, ID_MKDIR_NAME, szName, PATH_SIZE);
            /* A name that does not fit after the directory is made nowhere. */
            if (BuildSubdirectoryPath(szPath, PATH_SIZE, szName) != 0 ||
                DosMakeDirectory(szPath) != 0)
                MessageBox(GetParent(hDlg), "Problem Making Sub-Directory", "ERROR",
                           MB_SYSTEMMODAL);
            EndDialog(hDlg, 1);
            return TRUE;

        case IDCANCEL: EndDialog(hDlg, 1); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
