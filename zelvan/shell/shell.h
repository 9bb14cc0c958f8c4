/* The application shell: its globals and its procedures. */
#pragma once

#include <windows.h>

/* Shell globals, alive for the whole run. */
extern HINSTANCE hInst;     /* the module's instance handle */
extern HMENU hMenuInit;     /* the menu bar MdiMenuInit */
extern HMENU hMenuWindow;   /* the MDI client's window menu */
extern HWND hwndClient;     /* the MDI client */
extern char szStartDir[65]; /* the current directory at start-up, empty if it did not fit */

#define START_DIR_MAX 65

/* The program's help file, opened in the start directory, and the help engine's own file
   on using help. */
#define HELP_FILE "ruzaduvo.vaz"
#define HELP_ON_HELP_FILE "winhelp.hlp"

LRESULT FRAMEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/* Command 101: a new directory window on the current directory. */
LRESULT NewDirectoryWindow(HWND hwndFrame);

/* WM_INITMENU: greys the commands that need a directory window while none is active. */
void InitMenuState(HMENU hMenu);

/* The right button went down inside the frame window: the context menu at the cursor. */
void ShowContextMenu(HWND hwnd);

/* Commands 303 and 304, and the help quits of WM_DESTROY. */
void ShowHelpIndex(HWND hwnd);
void ShowHelpOnHelp(HWND hwnd);
void QuitHelp(HWND hwnd);

/* Command 100: the About box. */
void ShowAboutBox(HWND hwnd);
BOOL ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
