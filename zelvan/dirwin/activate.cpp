/* Activation: the active directory window makes its title the current drive and
   directory, silently. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/dirwin/dirwin_parts.h"
#include "zelvan/platform/disk.h"

LRESULT ActivateDirectoryWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    char szTitle[DIR_MAX];
    char drive;

    hwndActiveDir = wParam ? hwnd : 0;
    if (wParam == TRUE) {
        GetWindowText(hwnd, szTitle, DIR_MAX);
        drive = szTitle[0];
        if (drive >= 'a' && drive <= 'z')
            drive = static_cast<char>(drive - 'a' + 'A');
        /* Neither result is examined: a drive or directory that has gone stays unreported. */
        DosSelectDrive(drive - 64);
        DosChangeDirectory(szTitle);
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
