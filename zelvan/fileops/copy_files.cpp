/* CopySelectedFiles and MoveSelectedFiles: each selected file copied byte by byte into the
   destination, after a question when the target exists; a move then deletes the source,
   but only once every byte has reached the target and the target has been closed.

   A copy onto the file itself (a destination that names the window's directory in another
   form) is refused by the disk at the target's open, since the source is open then: it is
   reported like any other failure and the source stays as it is. */
#include <cstring>

#include "zelvan/fileops/fileops.h"
#include "zelvan/fileops/paths.h"
#include "zelvan/platform/disk.h"
#include "zelvan/platform/streams.h"

#define NAME_SLOTS 50
#define NAME_SLOT_SIZE 50

#define OVERWRITE_QUESTION "File already EXISTS! Do you wish to overwrite?"

/* The target: the destination, one backslash, the entry; FALSE when it does not fit. */
static BOOL BuildTarget(char* lpszTarget, const char* lpszDestination, const char* lpszEntry) {
    std::size_t length = std::strlen(lpszDestination);

    if (length + 1 > PATH_SIZE)
        return FALSE;
    std::memcpy(lpszTarget, lpszDestination, length + 1);
    return AppendBackslash(lpszTarget, PATH_SIZE) == 0 &&
           AppendName(lpszTarget, PATH_SIZE, lpszEntry) == 0;
}

/* Copies one selected file; for a move, deletes its source afterwards. Every failure is
   reported here, once. */
static void TransferFile(HWND hwnd, const char* lpszEntry, const char* lpszDestination,
                         HCURSOR hWaitCursor, BOOL bMove) {
    const char* lpszProblem = bMove ? "Problem Moving File" : "Problem Copying File";
    char szSource[PATH_SIZE];
    char szTarget[PATH_SIZE];
    STREAM* in;
    STREAM* out;
    HCURSOR hOldCursor;
    BOOL bWritten;
    BOOL bRead;
    BOOL bClosed;
    int c;

    if (FetchDirectoryPrefix(szSource, PATH_SIZE) != 0 ||
        AppendName(szSource, PATH_SIZE, lpszEntry) != 0 ||
        !BuildTarget(szTarget, lpszDestination, lpszEntry)) {
        MessageBox(hwnd, lpszProblem, "ERROR", MB_SYSTEMMODAL);
        return;
    }

    if (DosExists(szTarget) == 0 && MessageBox(hwnd, lpszEntry, OVERWRITE_QUESTION,
                                               MB_SYSTEMMODAL | MB_ICONHAND | MB_YESNO) != IDYES)
        return;

    in = DosOpenStream(szSource, "rb");
    if (in == nullptr) {
        MessageBox(hwnd, lpszProblem, "ERROR", MB_SYSTEMMODAL);
        return;
    }
    out = DosOpenStream(szTarget, "wb");
    if (out == nullptr) {
        DosCloseStream(in);
        MessageBox(hwnd, lpszProblem, "ERROR", MB_SYSTEMMODAL);
        return;
    }

    SetCapture(hwnd);
    hOldCursor = SetCursor(hWaitCursor);
    /* A stream that could not take a byte takes no more: the rest is not read. */
    bWritten = TRUE;
    while ((c = DosReadByte(in)) != STREAM_END) {
        if (DosWriteByte(out, c) == STREAM_END) {
            bWritten = FALSE;
            break;
        }
    }
    /* The end of the source and a failed read look alike to the loop; the close tells
       them apart. */
    bRead = DosCloseStream(in) == 0;
    SetCursor(hOldCursor);
    ReleaseCapture();
    bClosed = DosCloseStream(out) == 0;

    if (!bRead || !bWritten || !bClosed) {
        MessageBox(hwnd, lpszProblem, "ERROR", MB_SYSTEMMODAL);
        return;
    }
    if (bMove && DosDeleteFile(szSource) != 0)
        MessageBox(hwnd, lpszProblem, "ERROR", MB_SYSTEMMODAL);
}

/* The walk. No message for an empty selection: the command has already had its dialog. */
static void TransferSelectedFiles(HWND hwnd, HWND hwndFiles, char* lpszDestination, BOOL bMove) {
    char szNames[NAME_SLOTS][NAME_SLOT_SIZE];
    HCURSOR hWaitCursor;
    LRESULT count;
    LRESULT index;
    LRESULT length;
    WORD wSlot;
    char* lpszEntry;

    hWaitCursor = LoadCursor(0, IDC_WAIT);
    AppendBackslash(lpszDestination, PATH_SIZE);

    count = SendMessage(hwndFiles, LB_GETCOUNT, 0, 0);
    wSlot = 0;
    for (index = 0; index < count; index++) {
        if (SendMessage(hwndFiles, LB_GETSEL, static_cast<WPARAM>(index), 0) == 0)
            continue;
        /* Past the fiftieth selected file the slots are used again: a slot is only read
           while its own file is handled. */
        lpszEntry = szNames[wSlot % NAME_SLOTS];
        length = SendMessage(hwndFiles, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length < 0 || length >= NAME_SLOT_SIZE) {
            MessageBox(hwnd, bMove ? "Problem Moving File" : "Problem Copying File", "ERROR",
                       MB_SYSTEMMODAL);
        } else {
            SendMessage(hwndFiles, LB_GETTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(lpszEntry));
            TransferFile(hwnd, lpszEntry, lpszDestination, hWaitCursor, bMove);
        }
        wSlot++;
    }
}

void CopySelectedFiles(HWND hwnd, HWND hwndFiles, char* lpszDestination) {
    TransferSelectedFiles(hwnd, hwndFiles, lpszDestination, FALSE);
}

void MoveSelectedFiles(HWND hwnd, HWND hwndFiles, char* lpszDestination) {
    TransferSelectedFiles(hwnd, hwndFiles, lpszDestination, TRUE);
}
