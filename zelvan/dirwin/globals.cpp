/* The globals of the directory windows. */
#include "zelvan/dirwin/dirwin.h"

HWND hwndActiveDir;
HWND hwndDirList;
HWND hwndFileList;
