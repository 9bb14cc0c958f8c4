/* The subdirectory named by a directory list's selection, and the paths built on it. */
#include <cstring>

#include "zelvan/dirops/dirops_parts.h"
#include "zelvan/fileops/paths.h"

int FetchSelectedSubdirectory(HWND hwndDirs, char* name, int size) {
    char szEntry[PATH_SIZE];
    LRESULT index;
    LRESULT length;

    index = SendMessage(hwndDirs, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        return SUBDIR_NONE_SELECTED;
    /* An entry is a name between two brackets; "[]" names nothing, and nothing may be
       fetched past the entry buffer. */
    length = SendMessage(hwndDirs, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 3 || length >= PATH_SIZE || length - 1 > size)
        return SUBDIR_UNUSABLE;
    SendMessage(hwndDirs, LB_GETTEXT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(szEntry));

    /* Drop the closing bracket, then the opening one. */
    szEntry[length - 1] = '\0';
    std::memcpy(name, szEntry + 1, static_cast<std::size_t>(length - 1));
    return 0;
}

int BuildSubdirectoryPath(char* path, int size, const char* name) {
    if (FetchDirectoryPrefix(path, size) != 0)
        return -1;
    return AppendName(path, size, name);
}
