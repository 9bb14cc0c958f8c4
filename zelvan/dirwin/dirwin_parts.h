/* The parts of CHILDWNDPROC, one per message it handles. */
#pragma once

#include <windows.h>

/* Where the two lists lie in a directory window's client area, under the drive buttons. */
#define LIST_TOP 30
#define DIR_LIST_WIDTH 150
#define FILE_LIST_LEFT 151

LRESULT CreateDirectoryWindow(HWND hwnd);
LRESULT LayoutDirectoryWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ActivateDirectoryWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DirectoryWindowCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
