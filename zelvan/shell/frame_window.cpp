/* FRAMEWNDPROC: the frame window. It creates the MDI client, serves the commands that
   concern the whole program and hands every other command to the active directory
   window. */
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
    case WM_CREATE:
        return CreateClient(hwnd);

    case WM_COMMAND:
        switch (wParam) {
        case IDM_ABOUT:
            /* The About box goes here. */
            return 0;

        case IDM_NEWWINDOW:
            return NewDirectoryWindow(hwnd);

        case IDM_EXIT:
            DestroyWindow(hwnd);
            return 0;

        case IDM_TILE:
            SendMessage(hwndClient, WM_MDITILE, 0, 0);
            return 0;

        case IDM_CASCADE:
            SendMessage(hwndClient, WM_MDICASCADE, 0, 0);
            return 0;

        case IDM_HELPINDEX:
        case IDM_HELPHELP:
            /* Help goes here. */
            break;

        default:
            ForwardCommand(wParam, lParam);
            break;
        }
        break;

    case WM_DESTROY:
        /* The help engine's quits go here, before the quit message. */
        PostQuitMessage(0);
        return 0;
    }
    return DefFrameProc(hwnd, hwndClient, message, wParam, lParam);
}
