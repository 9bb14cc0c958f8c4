/* FRAMEWNDPROC: the frame window. It creates the MDI client, serves the commands that
   concern the whole program and hands every other command to the active directory
   window; it keeps the menu state and opens the context menu. */
#include "zelvan/shell/commands.h"
#include "zelvan/shell/shell.h"

static LRESULT CreateClient(HWND hwnd) {
    CLIENTCREATESTRUCT ccs;

    ccs.hWindowMenu = hMenuWindow;
    ccs.idFirstChild = IDM_FIRSTCHILD;
    hwndClient = CreateWindow("MDICLIENT", NULL,
                              WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0,
                              0, 0, 0, hwnd, static_cast<HMENU>(ID_CLIENT), hInst, &ccs);
    return 0;
}

/* Every command the frame does not serve itself goes, unchanged, to the active directory
   window. */
static void ForwardCommand(WPARAM wParam, LPARAM lParam) {
    HWND hwndChild;

    hwndChild = static_cast<HWND>(SendMessage(hwndClient, WM_MDIGETACTIVE, 0, 0));
    if (IsWindow(hwndChild))
        SendMessage(hwndChild, WM_COMMAND, wParam, lParam);
}

LRESULT FRAMEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return CreateClient(hwnd);

    case WM_COMMAND:
        switch (wParam) {
        case IDM_ABOUT: ShowAboutBox(hwnd); return 0;

        case IDM_NEWWINDOW: return NewDirectoryWindow(hwnd);

        case IDM_EXIT: DestroyWindow(hwnd); return 0;

        case IDM_TILE: SendMessage(hwndClient, WM_MDITILE, 0, 0); return 0;

        case IDM_CASCADE: SendMessage(hwndClient, WM_MDICASCADE, 0, 0); return 0;

        case IDM_HELPINDEX: ShowHelpIndex(hwnd); break;

        case IDM_HELPHELP: ShowHelpOnHelp(hwnd); break;

        default: ForwardCommand(wParam, lParam); break;
        }
        break;

    case WM_INITMENU: InitMenuState(static_cast<HMENU>(wParam)); return 0;

    case WM_PARENTNOTIFY:
        if (wParam == WM_RBUTTONDOWN)
            ShowContextMenu(hwnd);
        break;

    case WM_DESTROY:
        QuitHelp(hwnd);
        PostQuitMessage(0);
        return 0;
    }
    return DefFrameProc(hwnd, hwndClient, message, wParam, lParam);
}
