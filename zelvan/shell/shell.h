/* The application shell: its globals and its procedures. */
#pragma once

#include <windows.h>

/* Shell globals, alive for the whole run. */
extern HINSTANCE hInst;        /* the module's instance handle */
extern HMENU hMenuInit;        /* the menu bar MdiMenuInit */
extern HMENU hMenuWindow;      /* the MDI client's window menu */
extern HWND hwndClient;        /* the MDI client */
extern char szStartDir[65];    /* the current directory at start-up, empty if it did not fit */

#define START_DIR_MAX 65

LRESULT FRAMEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/* Command 101: a new directory window on the current directory. */
LRESULT NewDirectoryWindow(HWND hwndFrame);
