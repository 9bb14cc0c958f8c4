/* Command 100: the About box, with a procedure instance that lives only while it is open. */
#include "zelvan/resources/resources.h"
#include "zelvan/shell/proc_instance.h"
#include "zelvan/shell/shell.h"

void ShowAboutBox(HWND hwnd) {
    FARPROC lpProcAbout;

    lpProcAbout = DialogProcInstance(ABOUTDLGPROC);
    DialogBox(hInst, DLG_ABOUT, hwnd, AsDialogProc(lpProcAbout));
    FreeProcInstance(lpProcAbout);
}

BOOL ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG: return TRUE;

    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, 1);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
