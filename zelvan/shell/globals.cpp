/* The shell globals. */
#include "zelvan/shell/shell.h"

HINSTANCE hInst;
HMENU hMenuInit;
HMENU hMenuWindow;
HWND hwndClient;
char szStartDir[START_DIR_MAX];
