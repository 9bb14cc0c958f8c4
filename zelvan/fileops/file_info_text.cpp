#include "zelvan/fileops/file_info_text.h"

#include <cstdint>
#include <cstdio>

#include <msdos.h>

/* Each word is added by formatting the text built so far into its place again; snprintf
   may not read from the buffer it writes, so the text so far is taken from a copy. */
static void TakeTextSoFar(char* copy, int copySize, const char* text) {
    std::snprintf(copy, static_cast<std::size_t>(copySize), "%s", text);
}

void BuildAttributeText(char* text, int size, unsigned short attributes) {
    char szSoFar[FILEINFO_TEXT_SIZE];
    std::size_t bytes = static_cast<std::size_t>(size);

    std::snprintf(text, bytes, " ");
    if (attributes & DOS_A_ARCH)
        std::snprintf(text, bytes, "archive");
    if (attributes & DOS_A_HIDDEN) {
        TakeTextSoFar(szSoFar, sizeof szSoFar, text);
        std::snprintf(text, bytes, "%s hidden", szSoFar);
    }
    if ((attributes & (DOS_A_RDONLY | DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_VOLID | DOS_A_SUBDIR |
                       DOS_A_ARCH)) == 0) {
        TakeTextSoFar(szSoFar, sizeof szSoFar, text);
        std::snprintf(text, bytes, "%s normal", szSoFar);
    }
    if (attributes & DOS_A_RDONLY) {
        TakeTextSoFar(szSoFar, sizeof szSoFar, text);
        std::snprintf(text, bytes, "%s read-only", szSoFar);
    }
    if (attributes & DOS_A_SUBDIR) {
        TakeTextSoFar(szSoFar, sizeof szSoFar, text);
        std::snprintf(text, bytes, "%s subdir", szSoFar);
    }
    if (attributes & DOS_A_SYSTEM) {
        TakeTextSoFar(szSoFar, sizeof szSoFar, text);
        std::snprintf(text, bytes, "%s system", szSoFar);
    }
    if (attributes & DOS_A_VOLID) {
        TakeTextSoFar(szSoFar, sizeof szSoFar, text);
        std::snprintf(text, bytes, "%s volid", szSoFar);
    }
}

void BuildTimeDateText(char* text, int size, unsigned short date, unsigned short time) {
    int hours = (time >> 11) & 0x1F;
    int minutes = (time >> 5) & 0x3F;
    int seconds = (time & 0x1F) * 2;
    int year = ((date >> 9) & 0x7F) + 80;
    int month = (date >> 5) & 0x0F;
    int day = date & 0x1F;

    std::snprintf(text, static_cast<std::size_t>(size), "%.2d:%.2d:%.2d time %d-%d-%d date", hours,
                  minutes, seconds, month, day, year);
}

void BuildSizeText(char* text, int size, long length) {
    /* The disk gives a 32-bit length in a long that may be wider; -1 must read as the
       largest 32-bit number, not a wider one. */
    unsigned long bytes = static_cast<std::uint32_t>(length);

    std::snprintf(text, static_cast<std::size_t>(size), "%lu bytes", bytes);
}
