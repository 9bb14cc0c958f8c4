/* Run and edit: the first selected file that the command can take is handed to another
   program through WinExec, then deselected, and the walk ends there, whether or not the
   program started. A selected file the command cannot take is reported and stays
   selected. Neither command waits for the program, and neither touches the lists. */
#include <cstring>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/fileops/fileops.h"
#include "zelvan/fileops/paths.h"

/* A file entry is an 8.3 name of at most 12 characters. */
#define NAME_SIZE 16
/* The editor's command line: the Windows directory, the editor, a space and the path. */
#define COMMAND_LINE_SIZE 144

/* Fetches a file list entry into the buffer; FALSE when it does not fit. */
static BOOL FetchEntry(HWND hwndFiles, int index, char* buffer, int size) {
    LRESULT length;

    length = SendMessage(hwndFiles, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0 || length >= size)
        return FALSE;
    SendMessage(hwndFiles, LB_GETTEXT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(buffer));
    return TRUE;
}

/* The name's extension from its last dot on, dot included; "" without a dot. */
static const char* Extension(const char* name) {
    const char* dot;

    dot = std::strrchr(name, '.');
    return dot != NULL ? dot : "";
}

/* Extensions compare exactly: the list shows names in lower case. */
static BOOL IsProgram(const char* extension) {
    return std::strcmp(extension, ".exe") == 0 || std::strcmp(extension, ".com") == 0 ||
           std::strcmp(extension, ".bat") == 0 || std::strcmp(extension, ".pif") == 0;
}

/* The editor's command line: the Windows directory with one backslash, the editor's name,
   one space and the file's full path in the current directory. FALSE, and nothing to
   launch, when the Windows directory cannot be fetched, the current directory is too long
   to fetch, or the whole does not fit the buffer. */
static BOOL BuildEditorCommandLine(char* szCommand, const char* szEditor, const char* szName) {
    char szPath[PATH_SIZE];
    UINT length;

    if (FetchDirectoryPrefix(szPath, PATH_SIZE) != 0 || AppendName(szPath, PATH_SIZE, szName) != 0)
        return FALSE;
    length = GetWindowsDirectory(szCommand, COMMAND_LINE_SIZE);
    if (length == 0 || length >= COMMAND_LINE_SIZE)
        return FALSE;
    return AppendBackslash(szCommand, COMMAND_LINE_SIZE) == 0 &&
           AppendName(szCommand, COMMAND_LINE_SIZE, szEditor) == 0 &&
           AppendName(szCommand, COMMAND_LINE_SIZE, " ") == 0 &&
           AppendName(szCommand, COMMAND_LINE_SIZE, szPath) == 0;
}

void RunSelectedProgram(HWND hwnd) {
    HWND hwndFiles;
    char szName[NAME_SIZE];
    int count;
    int index;
    WORD wAnySelected;

    hwndFiles = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));
    count = static_cast<int>(SendMessage(hwndFiles, LB_GETCOUNT, 0, 0));
    wAnySelected = 0;
    for (index = 0; index < count; index++) {
        if (SendMessage(hwndFiles, LB_GETSEL, static_cast<WPARAM>(index), 0) == 0)
            continue;
        wAnySelected = 1;
        /* An entry too long for a name is no program this command knows. */
        if (!FetchEntry(hwndFiles, index, szName, NAME_SIZE) || !IsProgram(Extension(szName))) {
            MessageBox(hwnd, "Unable to execute file.", "Error", MB_ICONEXCLAMATION);
            continue;
        }
        /* The bare name: the platform finds it in the current directory, the window's. */
        if (WinExec(szName, SW_SHOW) < 32)
            MessageBox(hwnd, "Problem running program", "ERROR", MB_SYSTEMMODAL);
        SendMessage(hwndFiles, LB_SETSEL, FALSE, index);
        break;
    }
    if (!wAnySelected)
        MessageBox(hwnd, "No program selected", "ERROR", MB_ICONEXCLAMATION);
}

void EditSelectedFile(HWND hwnd) {
    HWND hwndFiles;
    char szName[NAME_SIZE];
    char szCommand[COMMAND_LINE_SIZE];
    const char* szExtension;
    const char* szEditor;
    int count;
    int index;
    WORD wAnySelected;

    hwndFiles = static_cast<HWND>(GetWindowWord(hwnd, WW_FILELIST));
    count = static_cast<int>(SendMessage(hwndFiles, LB_GETCOUNT, 0, 0));
    wAnySelected = 0;
    for (index = 0; index < count; index++) {
        if (SendMessage(hwndFiles, LB_GETSEL, static_cast<WPARAM>(index), 0) == 0)
            continue;
        wAnySelected = 1;
        /* An entry too long for a name cannot be a file of this directory to open. */
        if (!FetchEntry(hwndFiles, index, szName, NAME_SIZE)) {
            MessageBox(hwnd, "Unable to edit that file.", "Error", MB_ICONEXCLAMATION);
            continue;
        }
        szExtension = Extension(szName);
        if (std::strcmp(szExtension, ".exe") == 0 || std::strcmp(szExtension, ".com") == 0) {
            MessageBox(hwnd, "Unable to edit that file.", "Error", MB_ICONEXCLAMATION);
            continue;
        }
        szEditor = std::strcmp(szExtension, ".wri") == 0 ? "WRITE.EXE" : "NOTEPAD.EXE";
        /* A command line that cannot be built whole is not launched: it would name
           another file, or none. */
        if (!BuildEditorCommandLine(szCommand, szEditor, szName) ||
            WinExec(szCommand, SW_SHOW) < 32)
            MessageBox(hwnd, "Problem running program", "ERROR", MB_SYSTEMMODAL);
        SendMessage(hwndFiles, LB_SETSEL, FALSE, index);
        break;
    }
    if (!wAnySelected)
        MessageBox(hwnd, "No file selected", "ERROR", MB_ICONEXCLAMATION);
}
