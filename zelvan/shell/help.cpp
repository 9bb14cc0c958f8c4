/* Help through the help engine: the program's own help file from the start directory, the
   engine's help on using help, and the quits that close the engine's windows for both
   files when the frame window goes. */
#include "zelvan/fileops/paths.h"
#include "zelvan/shell/shell.h"

/* The start directory (64 characters at most), a backslash and the file's name. */
#define HELP_PATH_SIZE 78

void ShowHelpIndex(HWND hwnd) {
    char szHelpPath[HELP_PATH_SIZE];

    szHelpPath[0] = '\0';
    AppendName(szHelpPath, HELP_PATH_SIZE, szStartDir);
    /* At a drive's root the start directory already ends in its backslash. */
    AppendBackslash(szHelpPath, HELP_PATH_SIZE);
    AppendName(szHelpPath, HELP_PATH_SIZE, HELP_FILE);
    WinHelp(hwnd, szHelpPath, HELP_INDEX, 0);
}

void ShowHelpOnHelp(HWND hwnd) { WinHelp(hwnd, HELP_ON_HELP_FILE, HELP_HELPONHELP, 0); }

void QuitHelp(HWND hwnd) {
    WinHelp(hwnd, HELP_FILE, HELP_QUIT, 0);
    WinHelp(hwnd, HELP_ON_HELP_FILE, HELP_QUIT, 0);
}
