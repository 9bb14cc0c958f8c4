/* A directory window's creation: its hidden drive list in the MDI client, a button for
   each drive (up to ten), its directory list and its file list. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/dirwin/dirwin_parts.h"
#include "zelvan/platform/lists.h"
#include "zelvan/shell/shell.h"

static void CreateDriveButtons(HWND hwnd, HWND hwndClientOfWindow) {
    char szDrives[MAX_DRIVE_BUTTONS][DRIVE_ENTRY_SIZE];
    HWND hwndDrives;
    LRESULT count;
    int i;

    /* The drive list only enumerates the drives; it stays, hidden, in the MDI client. */
    hwndDrives = CreateWindow(
        "Listbox", NULL, WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, 0, 0, 150, 150,
        hwndClientOfWindow, static_cast<HMENU>(ID_DRIVELIST), hInst, NULL);
    FillList(hwndDrives, FILL_DRIVES);
    count = SendMessage(hwndDrives, LB_GETCOUNT, 0, 0);

    /* The table has room for ten drives; further drives get no button. */
    for (i = 0; i < count && i < MAX_DRIVE_BUTTONS; i++) {
        if (SendMessage(hwndDrives, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= DRIVE_ENTRY_SIZE)
            continue;
        SendMessage(hwndDrives, LB_GETTEXT, static_cast<WPARAM>(i),
                    reinterpret_cast<LPARAM>(szDrives[i]));
        CreateWindow("button", szDrives[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 60 * i + 10, 5,
                     40, 20, hwnd, static_cast<HMENU>(i), hInst, NULL);
    }
}

LRESULT CreateDirectoryWindow(HWND hwnd) {
    HWND hwndParent;
    RECT rect;

    hwndParent = GetParent(hwnd);
    GetClientRect(hwnd, &rect);

    CreateDriveButtons(hwnd, hwndParent);

    hwndDirList = CreateWindow(
        "Listbox", NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, 0,
        LIST_TOP, DIR_LIST_WIDTH, rect.bottom - LIST_TOP, hwnd, static_cast<HMENU>(ID_DIRLIST),
        hInst, NULL);
    FillList(hwndDirList, FILL_DIRECTORIES);

    hwndFileList =
        CreateWindow("Listbox", NULL,
                     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | LBS_NOTIFY | LBS_SORT |
                         LBS_MULTIPLESEL | LBS_MULTICOLUMN,
                     rect.left + FILE_LIST_LEFT, LIST_TOP, rect.right - FILE_LIST_LEFT,
                     rect.bottom - LIST_TOP, hwnd, static_cast<HMENU>(ID_FILELIST), hInst, NULL);
    FillList(hwndFileList, FILL_FILES);

    SetWindowWord(hwnd, WW_DIRLIST, hwndDirList);
    SetWindowWord(hwnd, WW_FILELIST, hwndFileList);
    return 0;
}
