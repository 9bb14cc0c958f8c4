/* Navigation through the disks from a directory window. */
#pragma once

#include <windows.h>

/* Run by CHILDWNDPROC for every command that its dispatch does not end itself. */
void NavigationTests(HWND hwnd, WPARAM wParam, LPARAM lParam);

void ChangeDirectory(HWND hwnd, HWND hwndDirs, HWND hwndFiles);
void ChangeDrive(HWND hwnd, HWND hwndDirs, HWND hwndFiles, const char* lpszDrive);
