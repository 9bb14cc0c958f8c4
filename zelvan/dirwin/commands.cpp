/* The command dispatch of a directory window. Copy, move, make and rename subdirectory end
   with the list refresh; every other command goes on to the navigation tests and the
   default processing. A command on the window's entries or subdirectories first makes
   sure that the current directory is the window's own: when it is not, the command does
   nothing, and the check has said so and shown the window where it is. */
#include "zelvan/shell/commands.h"
#include "zelvan/dirops/dirops.h"
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/dirwin/dirwin_parts.h"
#include "zelvan/dirwin/navigation.h"
#include "zelvan/fileops/fileops.h"

static void SelectAllFiles(HWND hwnd, BOOL select) {
    HWND hwndFiles;

    hwndFiles = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));
    SendMessage(hwndFiles, LB_SETSEL, select ? static_cast<WPARAM>(-1) : 0, -1);
}

LRESULT DirectoryWindowCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LoadCurrentLists(hwnd);

    switch (wParam) {
    case IDM_COPY:
        if (!CheckWindowDirectory(hwnd))
            return 0;
        CopyCommand(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_MOVE:
        if (!CheckWindowDirectory(hwnd))
            return 0;
        MoveCommand(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_MKDIR:
        if (!CheckWindowDirectory(hwnd))
            return 0;
        MakeSubdirectory(hwnd);
        LoadCurrentLists(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_RENAMEDIR:
        if (!CheckWindowDirectory(hwnd))
            return 0;
        RenameSubdirectory(hwnd);
        LoadCurrentLists(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_DELETE:
        if (CheckWindowDirectory(hwnd))
            DeleteCommand(hwnd);
        break;

    case IDM_RENAME:
        if (!CheckWindowDirectory(hwnd))
            break;
        LoadCurrentLists(hwnd);
        RenameSelectedFiles(hwnd, hwndDirList, hwndFileList);
        break;

    case IDM_RMDIR:
        if (CheckWindowDirectory(hwnd))
            RemoveSubdirectory(hwnd);
        break;

    case IDM_RUN:
        if (CheckWindowDirectory(hwnd))
            RunSelectedProgram(hwnd);
        break;

    case IDM_FILEINFO:
        if (CheckWindowDirectory(hwnd))
            ShowFileInfo(hwnd);
        break;

    case IDM_EDITFILE:
        if (CheckWindowDirectory(hwnd))
            EditSelectedFile(hwnd);
        break;

    case IDM_SELECTALL: SelectAllFiles(hwnd, TRUE); break;

    case IDM_DESELECTALL: SelectAllFiles(hwnd, FALSE); break;
    }

    NavigationTests(hwnd, wParam, lParam);
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
