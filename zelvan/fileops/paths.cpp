/*
 * Builds paths in place in the caller's buffer, checking the room for text and closing zero before
 * each write, so a failed append changes nothing.
 */
#include "zelvan/fileops/paths.h"

#include <cstring>

#include "zelvan/dirwin/dirwin.h"
#include "zelvan/platform/disk.h"

int FetchDirectoryPrefix(char* prefix, int size) {
    char szDir[DIR_MAX];

    if (DosGetCurrentDirectory(szDir, DIR_MAX) != 0)
        return -1;
    if (static_cast<int>(std::strlen(szDir)) + 1 > size)
        return -1;
    std::memcpy(prefix, szDir, std::strlen(szDir) + 1);
    return AppendBackslash(prefix, size);
}

int AppendBackslash(char* path, int size) {
    std::size_t length = std::strlen(path);
    if (length > 0 && path[length - 1] == '\\')
        return 0;
    // The 2 counts the backslash and the closing zero: with a size of 128, a text of 126
    // characters still fits and one of 127 does not.
    if (static_cast<int>(length) + 2 > size)
        return -1;
    path[length] = '\\';
    path[length + 1] = '\0';
    return 0;
}

int AppendName(char* path, int size, const char* name) {
    std::size_t length = std::strlen(path);
    std::size_t add = std::strlen(name);
    if (static_cast<int>(length + add) + 1 > size)
        return -1;
    std::memcpy(path + length, name, add + 1);
    return 0;
}
