/* The destination dialogs. Browsing changes the process's current drive and directory
   (DlgDirList enters what it is given), so OK and Cancel both go back to the directory
   that was current when the dialog opened: the command that follows works there. */
#include <cstring>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/destination.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/platform/disk.h"
#include "zelvan/platform/lists.h"

#define ID_COPY_EDIT 113
#define ID_COPY_LIST 114
#define ID_MOVE_EDIT 118
#define ID_MOVE_LIST 122

DESTINATIONDIALOG CopyDestination = {ID_COPY_EDIT, ID_COPY_LIST, "", 0, "", "", "", ""};
DESTINATIONDIALOG MoveDestination = {ID_MOVE_EDIT, ID_MOVE_LIST, "", 0, "", "", "", ""};

/* DlgDirList may rewrite the path it is given, so a directory still needed
   afterwards is handed over as a copy. */
static void EnterDirectory(HWND hDlg, DESTINATIONDIALOG* dest, const char* lpszDir) {
    char szSpec[PATH_SIZE];

    std::memcpy(szSpec, lpszDir, std::strlen(lpszDir) + 1);
    DlgDirList(hDlg, szSpec, dest->idList, 0, FILL_DESTINATIONS);
}

static BOOL InitDestinationDialog(HWND hDlg, DESTINATIONDIALOG* dest) {
    if (DosGetCurrentDirectory(dest->szOrigin, DIR_MAX) != 0) {
        /* With no directory to come back to, browsing must not start: the dialog ends
           as if cancelled, and the process stays where it is. */
        dest->wCancelled = 1;
        EndDialog(hDlg, 1);
        return TRUE;
    }
    std::memcpy(dest->szFirstFill, dest->szOrigin, std::strlen(dest->szOrigin) + 1);
    DlgDirList(hDlg, dest->szFirstFill, dest->idList, 0, FILL_DESTINATIONS);
    std::memcpy(dest->szBrowseDir, dest->szOrigin, std::strlen(dest->szOrigin) + 1);
    SetDlgItemText(hDlg, dest->idEdit, dest->szOrigin);
    return TRUE;
}

static void BrowseTo(HWND hDlg, DESTINATIONDIALOG* dest) {
    DlgDirSelect(hDlg, dest->szBrowseSelection, dest->idList);
    DlgDirList(hDlg, dest->szBrowseSelection, dest->idList, 0, FILL_DESTINATIONS);
    if (DosGetCurrentDirectory(dest->szBrowseDir, DIR_MAX) != 0) {
        /* Too long to show or to copy into: back to the directory browsed before, so the
           edit box, the list and the current directory still agree. */
        EnterDirectory(hDlg, dest, dest->szBrowseDir);
    }
    SetDlgItemText(hDlg, dest->idEdit, dest->szBrowseDir);
}

static BOOL DestinationDialog(DESTINATIONDIALOG* dest, HWND hDlg, UINT message, WPARAM wParam,
                              LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return InitDestinationDialog(hDlg, dest);

    case WM_COMMAND:
        if (static_cast<int>(wParam) == dest->idList) {
            if (HIWORD(lParam) == LBN_DBLCLK)
                BrowseTo(hDlg, dest);
            return FALSE;
        }
        switch (wParam) {
        case IDOK:
            GetDlgItemText(hDlg, dest->idEdit, dest->szDestination, PATH_SIZE);
            EnterDirectory(hDlg, dest, dest->szOrigin);
            dest->wCancelled = 0;
            EndDialog(hDlg, 1);
            return TRUE;

        case IDCANCEL:
            EnterDirectory(hDlg, dest, dest->szOrigin);
            dest->wCancelled = 1;
            EndDialog(hDlg, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

BOOL COPYPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return DestinationDialog(&CopyDestination, hDlg, message, wParam, lParam);
}

BOOL MOVEFILEPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return DestinationDialog(&MoveDestination, hDlg, message, wParam, lParam);
}
