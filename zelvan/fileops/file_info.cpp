/* File information (305): for each selected file, one dialog with its name, length, time
   of last write and attributes, one after another in list order. Nothing on disk changes. */
#include <cstdio>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/file_info_text.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/platform/streams.h"
#include "zelvan/resources/resources.h"
#include "zelvan/shell/proc_instance.h"
#include "zelvan/shell/shell.h"

/* ShowFileInfo fills these for one file, FILEINFOPROC shows them; each file's texts
   overwrite the last one's. */
static char szFileInfoName[FILEINFO_NAME_SIZE];
static char szAttributeText[FILEINFO_TEXT_SIZE];
static char szTimeDateText[FILEINFO_TEXT_SIZE];
static char szSizeText[FILEINFO_TEXT_SIZE];

/* Builds the four texts for the file whose name is in szFileInfoName and shows them in
   the dialog. A file that cannot be opened shows nothing. */
static void ShowOneFileInfo(HWND hwnd) {
    STREAM* stream;
    unsigned short date;
    unsigned short time;
    unsigned short attributes;
    long length;
    BOOL timeKnown;
    FARPROC lpProc;

    /* The bare entry, relative to the current directory, which is the window's own. */
    stream = DosOpenStream(szFileInfoName, "r");
    if (stream == nullptr)
        return;

    timeKnown = DosStreamTime(stream, &date, &time) == 0;

    std::snprintf(szAttributeText, sizeof szAttributeText, " ");
    if (DosAttributes(szFileInfoName, &attributes) != 0)
        /* No attribute byte came: the line stays blank rather than guessing words. */
        MessageBox(hwnd, "Attribute error", "Error", MB_ICONEXCLAMATION);
    else
        BuildAttributeText(szAttributeText, sizeof szAttributeText, attributes);

    length = DosStreamLength(stream);
    if (length == -1)
        MessageBox(hwnd, "filesize error", "filesize", MB_ICONEXCLAMATION);

    BuildSizeText(szSizeText, sizeof szSizeText, length);
    if (timeKnown)
        BuildTimeDateText(szTimeDateText, sizeof szTimeDateText, date, time);
    else
        /* Without a time from the disk the line stays empty: no made-up date. */
        szTimeDateText[0] = '\0';

    DosCloseStream(stream);

    lpProc = DialogProcInstance(FILEINFOPROC);
    DialogBox(hInst, DLG_FILEINFO, hwnd, AsDialogProc(lpProc));
    FreeProcInstance(lpProc);
}

void ShowFileInfo(HWND hwnd) {
    HWND hwndFiles;
    int count;
    int index;
    WORD anySelected;

    hwndFiles = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));
    count = static_cast<int>(SendMessage(hwndFiles, LB_GETCOUNT, 0, 0));
    anySelected = 0;

    for (index = 0; index < count; index++) {
        if (SendMessage(hwndFiles, LB_GETSEL, static_cast<WPARAM>(index), 0) == 0)
            continue;
        anySelected = 1;

        /* An entry too long for the name buffer names no 8.3 file: it is passed over like
           a file that cannot be opened. */
        LRESULT length = SendMessage(hwndFiles, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length >= 0 && length < FILEINFO_NAME_SIZE) {
            SendMessage(hwndFiles, LB_GETTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(szFileInfoName));
            ShowOneFileInfo(hwnd);
        }

        SendMessage(hwndFiles, LB_SETSEL, FALSE, index);
    }

    if (!anySelected)
        MessageBox(hwnd, "No file selected", "ERROR", MB_ICONEXCLAMATION);
}

BOOL FILEINFOPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;

    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(hDlg, ID_FILEINFO_ATTRIBUTES, szAttributeText);
        SetDlgItemText(hDlg, ID_FILEINFO_TIMEDATE, szTimeDateText);
        SetDlgItemText(hDlg, ID_FILEINFO_SIZE, szSizeText);
        SetDlgItemText(hDlg, ID_FILEINFO_NAME, szFileInfoName);
        return TRUE;

    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
