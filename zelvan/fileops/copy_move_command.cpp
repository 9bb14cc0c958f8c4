/* The copy (102) and move (104) commands: the destination dialog, then the same-path
   check, then the walk over the selected files. The list refresh that ends both is the
   dispatch's. */
#include <cstring>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/destination.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/fileops/paths.h"
#include "zelvan/resources/resources.h"
#include "zelvan/shell/proc_instance.h"
#include "zelvan/shell/shell.h"

typedef void (*FILEWALK)(HWND hwnd, HWND hwndFiles, char* lpszDestination);

static void DestinationCommand(HWND hwnd, HWND hwndOwner, LPCSTR lpszTemplate, DLGPROC lpfnDialog,
                               DESTINATIONDIALOG* dest, FILEWALK lpfnWalk) {
    char szPrefix[PATH_SIZE];
    FARPROC lpProc;
    int nResult;

    lpProc = DialogProcInstance(lpfnDialog);
    nResult = DialogBox(hInst, lpszTemplate, hwndOwner, AsDialogProc(lpProc));
    FreeProcInstance(lpProc);
    /* Other directory windows may have loaded their lists while the dialog ran. */
    LoadCurrentLists(hwnd);

    /* A dialog that never ran chose nothing: what the flag and the destination hold is
       from an earlier use. */
    if (nResult == -1 || dest->wCancelled == 1)
        return;
    /* The directory of the window is always a title's length; one that is not has no
       prefix to build a path from. */
    if (FetchDirectoryPrefix(szPrefix, PATH_SIZE) != 0)
        return;
    /* A destination too long for its backslash keeps its text: then no target fits, and
       the walk reports every file. */
    AppendBackslash(dest->szDestination, PATH_SIZE);

    if (std::strcmp(szPrefix, dest->szDestination) == 0) {
        MessageBox(hwnd, "  The target path can not be\n the same as the source path.", "Error",
                   MB_ICONEXCLAMATION);
        return;
    }

    lpfnWalk(hwnd, static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST)), dest->szDestination);
    LoadCurrentLists(hwnd);
}

void CopyCommand(HWND hwnd) {
    DestinationCommand(hwnd, GetParent(hwnd), DIALOG_COPYFILE, COPYPROC, &CopyDestination,
                       CopySelectedFiles);
}

void MoveCommand(HWND hwnd) {
    DestinationCommand(hwnd, hwnd, DIALOG_MOVEFILE, MOVEFILEPROC, &MoveDestination,
                       MoveSelectedFiles);
}
