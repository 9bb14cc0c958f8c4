/* Navigation: a double click on the directory list enters a subdirectory (or goes up on
   "[..]"), a click on a drive button goes to that drive's root. Either way the window's
   title and lists are rewritten from the directory that is then current. */
#include <cstring>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/dirwin/navigation.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/platform/disk.h"
#include "zelvan/platform/lists.h"

void ChangeDirectory(HWND hwnd, HWND hwndDirs, HWND hwndFiles) {
    char szEntry[DIR_ENTRY_SIZE];
    char szName[DIR_ENTRY_SIZE];
    LRESULT index;
    LRESULT length;

    /* A double click where no entry is selected enters nothing. */
    index = SendMessage(hwndDirs, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        return;
    length = SendMessage(hwndDirs, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 2 || length >= DIR_ENTRY_SIZE)
        return;
    SendMessage(hwndDirs, LB_GETTEXT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(szEntry));

    /* Drop the closing bracket, then the opening one. */
    szEntry[length - 1] = '\0';
    std::memcpy(szName, szEntry + 1, static_cast<std::size_t>(length - 1));

    if (DosChangeDirectory(szName) != 0)
        MessageBox(hwnd, "Problem Changing Directory", "ERROR", MB_SYSTEMMODAL);
    /* Whether or not it changed, the title follows the current directory; one too long for
       a title has been left again, and that is a failure to change too. */
    if (!RetitleFromCurrentDirectory(hwnd))
        MessageBox(hwnd, "Problem Changing Directory", "ERROR", MB_SYSTEMMODAL);
    RefreshLists(hwndDirs, hwndFiles);
}

void ChangeDrive(HWND hwnd, HWND hwndDirs, HWND hwndFiles, const char* lpszDrive) {
    char drive;

    drive = lpszDrive[0];
    if (drive >= 'a' && drive <= 'z')
        drive = static_cast<char>(drive - 'a' + 'A');
    DosSelectDrive(drive - 64);
    if (DosChangeDirectory("\\") != 0)
        MessageBox(hwnd, "Problem Changing Drive", "ERROR", MB_SYSTEMMODAL);
    RetitleFromCurrentDirectory(hwnd);
    RefreshLists(hwndDirs, hwndFiles);
}

void NavigationTests(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    char szButton[DRIVE_TEXT_SIZE];
    char szDrive[2];
    HWND hwndControl;

    hwndControl = static_cast<HWND>(LOWORD(lParam));
    if (HIWORD(lParam) == LBN_DBLCLK) {
        /* A double click on the file list starts the first selected program. */
        if (hwndControl == hwndFileList && CheckWindowDirectory(hwnd))
            RunSelectedProgram(hwnd);
        if (hwndControl == hwndDirList)
            ChangeDirectory(hwnd, hwndDirList, hwndFileList);
    }
    if (wParam <= ID_DRIVELIST && HIWORD(lParam) == BN_CLICKED) {
        LoadCurrentLists(hwnd);
        SendMessage(hwndControl, WM_GETTEXT, DRIVE_TEXT_SIZE, reinterpret_cast<LPARAM>(szButton));
        szDrive[0] = szButton[2];
        szDrive[1] = '\0';
        ChangeDrive(hwnd, hwndDirList, hwndFileList, szDrive);
    }
}
