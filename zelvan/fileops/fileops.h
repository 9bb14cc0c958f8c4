/* The file commands of a directory window and their dialog procedures. */
#pragma once

#include <windows.h>

/* Copy (102) and move (104): the destination dialog, the same-path check, the walk. */
void CopyCommand(HWND hwnd);
void MoveCommand(HWND hwnd);
void CopySelectedFiles(HWND hwnd, HWND hwndFiles, char* lpszDestination);
void MoveSelectedFiles(HWND hwnd, HWND hwndFiles, char* lpszDestination);
BOOL COPYPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MOVEFILEPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

/* Delete (103): the confirmation, then the walk. Rename (105): a dialog for each file. */
void DeleteCommand(HWND hwnd);
void DeleteSelectedFiles(HWND hwnd);
void RenameSelectedFiles(HWND hwnd, HWND hwndDirs, HWND hwndFiles);
BOOL RENAMEFILEPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

/* File information (305): a dialog for each selected file. */
void ShowFileInfo(HWND hwnd);
BOOL FILEINFOPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

/* Run (302, and a double click on the file list) and edit (306). */
void RunSelectedProgram(HWND hwnd);
void EditSelectedFile(HWND hwnd);
