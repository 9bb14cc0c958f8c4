/* The parts of CHILDWNDPROC, one per message it handles. */
#pragma once

#include <windows.h>

LRESULT CreateDirectoryWindow(HWND hwnd);
LRESULT LayoutDirectoryWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ActivateDirectoryWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DirectoryWindowCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
