/* The subdirectory commands of a directory window and their dialog procedures. */
#pragma once

#include <windows.h>

void MakeSubdirectory(HWND hwnd);
void RemoveSubdirectory(HWND hwnd);
void RenameSubdirectory(HWND hwnd);
BOOL MKDIRPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL RENAMEDIRPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
