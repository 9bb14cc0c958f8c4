/* Paths as the file commands build them: the directory prefix (the current directory with
   one backslash at its end) and a name appended to it, always within the buffer given. */
#pragma once

/* A path buffer of the file commands. */
#define PATH_SIZE 128

/* Fetches the current directory (at most 59 characters, as a title holds) into the prefix
   buffer and appends a backslash unless it already ends in one: "C:\" stays, "C:\DOS"
   becomes "C:\DOS\". -1 when the directory does not fit; then nothing may be built from it. */
int FetchDirectoryPrefix(char* prefix, int size);

/* Appends a backslash unless the text already ends in one; an empty text becomes "\".
   -1, and the text as it was, when there is no room. */
int AppendBackslash(char* path, int size);

/* Appends a name to a path; -1, and the path as it was, when the two do not fit. */
int AppendName(char* path, int size, const char* name);
