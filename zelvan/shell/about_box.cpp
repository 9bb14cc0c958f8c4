/* Command 100: the About box, with a procedure instance that lives only while it is open. */
#include "zelvan/resources/resources.h"
#include "zelvan/shell/shell.h"

/* A dialog procedure goes through MakeProcInstance as a plain procedure and comes back for
   DialogBox; both casts pass through void (*)(), the type that stands for any procedure. */
static FARPROC AboutProcInstance(void) {
    return MakeProcInstance(reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(ABOUTDLGPROC)),
                            hInst);
}

static DLGPROC AsDialogProc(FARPROC lpProc) {
    return reinterpret_cast<DLGPROC>(reinterpret_cast<void (*)()>(lpProc));
}

void ShowAboutBox(HWND hwnd) {
    FARPROC lpProcAbout;

    lpProcAbout = AboutProcInstance();
    DialogBox(hInst, DLG_ABOUT, hwnd, AsDialogProc(lpProcAbout));
    FreeProcInstance(lpProcAbout);
}

BOOL ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;

    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, 1);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
