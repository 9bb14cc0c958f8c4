/* CHILDWNDPROC: the directory window. */
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/dirwin/dirwin_parts.h"

// Routes four messages to their handlers and everything else to DefMDIChildProc; creation returns
// without that default, while sizing and activation finish by calling it, as do commands not ended
// early.
LRESULT CHILDWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return CreateDirectoryWindow(hwnd);
    case WM_SIZE: return LayoutDirectoryWindow(hwnd, message, wParam, lParam);
    case WM_COMMAND: return DirectoryWindowCommand(hwnd, message, wParam, lParam);
    case WM_MDIACTIVATE: return ActivateDirectoryWindow(hwnd, message, wParam, lParam);
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
