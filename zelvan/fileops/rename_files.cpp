/* Rename (105): for each selected file of the window's file list, in list order, the
   rename-file dialog asks for a new name, and the file is renamed within the current
   directory. The new name is taken as typed, so a relative directory part in it moves the
   file within the drive. The lists are refreshed at the end; the title is not touched. */
#include <cstring>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/fileops/paths.h"
#include "zelvan/platform/disk.h"
#include "zelvan/resources/resources.h"
#include "zelvan/shell/proc_instance.h"
#include "zelvan/shell/shell.h"

/* The entry of the file being renamed: one buffer serves every selected item in turn. */
#define RENAME_NAME_SIZE 50
/* A name as the dialog shows it and as the user types it, with the zero. */
#define FILE_NAME_MAX 128

static char szRenameEntry[RENAME_NAME_SIZE];
/* Written before each dialog and shown by it. */
static char szOldFileName[FILE_NAME_MAX];
/* Written by the dialog on OK; kept from the last OK after a Cancel. */
static char szNewFileName[FILE_NAME_MAX];
/* 1 after Cancel, 0 after OK. */
static WORD wRenameCancelled;

BOOL RENAMEFILEPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(hDlg, IDD_NEWNAME, szOldFileName);
        SetDlgItemText(hDlg, IDD_OLDNAME, szOldFileName);
        return TRUE;

    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            GetDlgItemText(hDlg, IDD_NEWNAME, szNewFileName, FILE_NAME_MAX);
            wRenameCancelled = 0;
            EndDialog(hDlg, 1);
            return TRUE;

        case IDCANCEL:
            wRenameCancelled = 1;
            EndDialog(hDlg, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

/* Procedure instances are untyped pointers; the dialog procedure passes through the one
   function pointer type that converts to and from any other without a warning. */

/* Asks for the new name of one file. FALSE when the dialog could not be made, so that
   nothing left from an earlier dialog is taken for this file's answer. */
static BOOL AskNewFileName(HWND hwnd) {
    FARPROC lpProc;
    int result;

    lpProc = DialogProcInstance(RENAMEFILEPROC);
    result = DialogBox(hInst, DLG_RENAMEFILE, hwnd, AsDialogProc(lpProc));
    FreeProcInstance(lpProc);
    return result != -1;
}

/* Renames the selected item at the index after asking for its new name. FALSE when the
   file could not be renamed: its entry or a path does not fit, the dialog failed, or the
   disk refused; a cancelled dialog is no failure. */
static BOOL RenameListedFile(HWND hwnd, HWND hwndFiles, WPARAM index) {
    char szOldPath[PATH_SIZE];
    char szNewPath[PATH_SIZE];
    LRESULT length;

    length = SendMessage(hwndFiles, LB_GETTEXTLEN, index, 0);
    if (length < 0 || length >= RENAME_NAME_SIZE)
        return FALSE;
    SendMessage(hwndFiles, LB_GETTEXT, index, reinterpret_cast<LPARAM>(szRenameEntry));

    if (FetchDirectoryPrefix(szOldPath, PATH_SIZE) != 0)
        return FALSE;
    std::memcpy(szOldFileName, szRenameEntry, static_cast<std::size_t>(length) + 1);
    std::memcpy(szNewPath, szOldPath, std::strlen(szOldPath) + 1);
    if (AppendName(szOldPath, PATH_SIZE, szRenameEntry) != 0)
        return FALSE;

    if (!AskNewFileName(hwnd))
        return FALSE;
    if (wRenameCancelled == 1)
        return TRUE;

    /* A prefix and a typed name too long together name no file. */
    if (AppendName(szNewPath, PATH_SIZE, szNewFileName) != 0)
        return FALSE;
    return DosRename(szOldPath, szNewPath) == 0;
}

void RenameSelectedFiles(HWND hwnd, HWND hwndDirs, HWND hwndFiles) {
    LRESULT count;
    LRESULT index;
    WORD anySelected;

    count = SendMessage(hwndFiles, LB_GETCOUNT, 0, 0);
    anySelected = 0;
    for (index = 0; index < count; index++) {
        if (SendMessage(hwndFiles, LB_GETSEL, static_cast<WPARAM>(index), 0) == 0)
            continue;
        anySelected = 1;
        if (!RenameListedFile(hwnd, hwndFiles, static_cast<WPARAM>(index)))
            MessageBox(hwnd, "Problem Renaming File", "ERROR", MB_SYSTEMMODAL);
    }

    if (!anySelected)
        MessageBox(hwnd, "No item selected", "ERROR", MB_ICONEXCLAMATION);

    RefreshLists(hwndDirs, hwndFiles);
}
