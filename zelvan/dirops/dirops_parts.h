/* What the subdirectory commands share: the subdirectory that a directory list's selected
   entry names, and the path of a name in the current directory. */
#pragma once

#include <windows.h>

#include "zelvan/shell/proc_instance.h"
#include "zelvan/shell/shell.h"

/* Results of FetchSelectedSubdirectory besides 0. */
#define SUBDIR_NONE_SELECTED (-1)
#define SUBDIR_UNUSABLE (-2)

/* The name in the selected entry of a directory list, its brackets dropped: "[work]" gives
   "work", "[..]" gives "..". SUBDIR_NONE_SELECTED when no entry is selected; SUBDIR_UNUSABLE,
   and the buffer as it was, when the entry holds no name or does not fit. */
int FetchSelectedSubdirectory(HWND hwndDirs, char* name, int size);

/* The directory prefix followed by the name. -1 when the current directory cannot be
   fetched or the two do not fit; then nothing is to be done with the buffer. */
int BuildSubdirectoryPath(char* path, int size, const char* name);
