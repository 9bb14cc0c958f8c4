/* Directory windows: their procedure, their controls and the list refresh. */
#pragma once

#include <windows.h>

/* Control identifiers inside a directory window. Drive buttons take 0 to 9. */
#define ID_DRIVELIST 10
#define ID_DIRLIST 11
#define ID_FILELIST 12

#define MAX_DRIVE_BUTTONS 10
#define DRIVE_ENTRY_SIZE 10

/* Window words of a directory window. */
#define WW_DIRLIST 0
#define WW_FILELIST 2
#define DIRWIN_EXTRA_BYTES 8

/* A window's directory, as fetched: at most 59 characters and the zero. */
#define DIR_MAX 60

/* The active directory window, or 0 while none is active. */
extern HWND hwndActiveDir;

/* The current lists: loaded from the receiving window's words whenever they are used. */
extern HWND hwndDirList;
extern HWND hwndFileList;

LRESULT CHILDWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/* Empties and refills a directory list and a file list from the current directory. */
void RefreshLists(HWND hwndDirs, HWND hwndFiles);

/* Loads the current lists from a directory window's words. */
void LoadCurrentLists(HWND hwnd);

/* Makes the current directory the window's title; FALSE, and the title's directory made
   current again, when the current one is too long for a title. */
BOOL RetitleFromCurrentDirectory(HWND hwnd);

/* TRUE when the current directory is the window's title, as every command on the
   window's entries or subdirectories needs. Otherwise shows "Problem Changing Directory",
   retitles the window from the current directory and refreshes its lists: the command
   must then do nothing. */
BOOL CheckWindowDirectory(HWND hwnd);
