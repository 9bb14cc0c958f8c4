/* Start-up: the two window classes, the menu bar, the frame window, the start directory
   and the message loop. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/platform/disk.h"
#include "zelvan/resources/resources.h"
#include "zelvan/shell/shell.h"

/* The menu bar's pop-up that lists the open directory windows: "&Windows". */
#define WINDOW_MENU_POSITION 2

static void RegisterClasses(void) {
    WNDCLASS wc;

    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = FRAMEWNDPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInst;
    wc.hIcon = LoadIcon(hInst, ICON_ZELVAN);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = "MdiFrame";
    RegisterClass(&wc);

    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = CHILDWNDPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = DIRWIN_EXTRA_BYTES;
    wc.hInstance = hInst;
    wc.hIcon = LoadIcon(hInst, ICON_FILES);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszMenuName = NULL;
    wc.lpszClassName = "MdiChild";
    RegisterClass(&wc);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow) {
    HWND hwndFrame;
    HWND hwndMdiClient;
    MSG msg;
    char szDir[DIR_MAX];

    (void)lpszCmdLine;
    hInst = hInstance;
    /* A run starts with no directory window, whatever an earlier run in this process left. */
    hwndActiveDir = NULL;
    hwndDirList = NULL;
    hwndFileList = NULL;
    if (!hPrevInstance)
        RegisterClasses();

    hMenuInit = LoadMenu(hInst, MENU_INIT);
    hMenuWindow = GetSubMenu(hMenuInit, WINDOW_MENU_POSITION);

    hwndFrame =
        CreateWindow("MdiFrame", "Zelvan", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, hMenuInit, hInst, NULL);
    hwndMdiClient = GetWindow(hwndFrame, GW_CHILD);

    ShowWindow(hwndFrame, nCmdShow);
    UpdateWindow(hwndFrame);

    /* The start directory stays empty when it does not fit. */
    DosGetCurrentDirectory(szStartDir, START_DIR_MAX);
    /* A directory window's title holds a shorter directory than the start directory
       does: started deeper than that, the program starts at the drive's root, or no
       directory window could ever open. */
    if (DosGetCurrentDirectory(szDir, DIR_MAX) != 0)
        DosChangeDirectory("\\");

    while (GetMessage(&msg, NULL, 0, 0)) {
        if (!TranslateMDISysAccel(hwndMdiClient, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}
