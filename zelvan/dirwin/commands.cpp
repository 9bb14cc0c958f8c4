/* The command dispatch of a directory window. Copy, move, make and rename subdirectory end
   with the list refresh; every other command goes on to the navigation tests and the
   default processing. */
#include "zelvan/dirops/dirops.h"
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/dirwin/dirwin_parts.h"
#include "zelvan/dirwin/navigation.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/shell/commands.h"

static void SelectAllFiles(HWND hwnd, BOOL select) {
    HWND hwndFiles;

    hwndFiles = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));
    SendMessage(hwndFiles, LB_SETSEL, select ? static_cast<WPARAM>(-1) : 0, -1);
}

LRESULT DirectoryWindowCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LoadCurrentLists(hwnd);

    switch (wParam) {
    case IDM_COPY:
        CopyCommand(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_MOVE:
        MoveCommand(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_MKDIR:
        MakeSubdirectory(hwnd);
        LoadCurrentLists(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_RENAMEDIR:
        RenameSubdirectory(hwnd);
        LoadCurrentLists(hwnd);
        RefreshLists(hwndDirList, hwndFileList);
        return 0;

    case IDM_DELETE:
        DeleteCommand(hwnd);
        break;

    case IDM_RENAME:
        LoadCurrentLists(hwnd);
        RenameSelectedFiles(hwnd, hwndDirList, hwndFileList);
        break;

    case IDM_RMDIR:
        RemoveSubdirectory(hwnd);
        break;

    case IDM_RUN:
        RunSelectedProgram(hwnd);
        break;

    case IDM_FILEINFO:
        ShowFileInfo(hwnd);
        break;

    case IDM_EDITFILE:
        EditSelectedFile(hwnd);
        break;

    case IDM_SELECTALL:
        SelectAllFiles(hwnd, TRUE);
        break;

    case IDM_DESELECTALL:
        SelectAllFiles(hwnd, FALSE);
        break;
    }

    NavigationTests(hwnd, wParam, lParam);
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
