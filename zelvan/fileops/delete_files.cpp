/* Delete (103): one confirmation for the whole selection, then every selected file of the
   window's file list deleted in list order. A file that cannot be deleted is reported and
   the walk goes on; the window is then retitled from the current directory and its lists
   are refreshed. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/fileops/paths.h"
#include "zelvan/platform/disk.h"

/* An entry of the file list: an 8.3 name, 12 characters at most. The buffer serves every
   selected item in turn; nothing reads it once its item is handled. */
#define DELETE_NAME_SIZE 25

void DeleteCommand(HWND hwnd) {
    MessageBeep(0);
    if (MessageBox(hwnd, "Are you sure?", "DELETE", MB_ICONQUESTION | MB_OKCANCEL) == IDOK)
        DeleteSelectedFiles(hwnd);
}

/* Builds the selected item's full path and deletes the file; FALSE when the entry or the
   path does not fit its buffer or the disk refuses. */
static BOOL DeleteListedFile(HWND hwndFiles, WPARAM index) {
    char szName[DELETE_NAME_SIZE];
    char szPath[PATH_SIZE];
    LRESULT length;

    length = SendMessage(hwndFiles, LB_GETTEXTLEN, index, 0);
    if (length < 0 || length >= DELETE_NAME_SIZE)
        return FALSE;
    SendMessage(hwndFiles, LB_GETTEXT, index, reinterpret_cast<LPARAM>(szName));

    if (FetchDirectoryPrefix(szPath, PATH_SIZE) != 0)
        return FALSE;
    if (AppendName(szPath, PATH_SIZE, szName) != 0)
        return FALSE;
    return DosDeleteFile(szPath) == 0;
}

void DeleteSelectedFiles(HWND hwnd) {
    char szDir[DIR_MAX];
    HWND hwndDirs;
    HWND hwndFiles;
    LRESULT count;
    LRESULT index;
    WORD anySelected;

    hwndDirs = static_cast<HWND>(GetWindowWord(hwnd, WW_DIRLIST));
    hwndFiles = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));

    count = SendMessage(hwndFiles, LB_GETCOUNT, 0, 0);
    anySelected = 0;
    for (index = 0; index < count; index++) {
        if (SendMessage(hwndFiles, LB_GETSEL, static_cast<WPARAM>(index), 0) == 0)
            continue;
        anySelected = 1;
        if (!DeleteListedFile(hwndFiles, static_cast<WPARAM>(index)))
            MessageBox(hwnd, "Problem Deleting File", "ERROR", MB_SYSTEMMODAL);
    }

    if (!anySelected)
        MessageBox(hwnd, "No item selected", "ERROR", MB_ICONEXCLAMATION);

    /* A directory too long for a title leaves the title as it was. */
    if (DosGetCurrentDirectory(szDir, DIR_MAX) == 0)
        SetWindowText(hwnd, szDir);
    RefreshLists(hwndDirs, hwndFiles);
}
