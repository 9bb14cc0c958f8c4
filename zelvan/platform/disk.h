/* The disk and directory services as the program uses them. Paths are DOS paths; each
   service gives 0 for success and -1 (or nonzero) for failure, as the disk gives it. */
#pragma once

/* The current drive and directory ("C:\WORK", "C:\" at a root), in at most `maximum`
   bytes with the zero. When it does not fit: -1, and the buffer is left as it was. */
int DosGetCurrentDirectory(char* buffer, int maximum);
int DosChangeDirectory(const char* path);
/* Drive 1 is A. Reports nothing. */
void DosSelectDrive(int drive);
int DosMakeDirectory(const char* path);
int DosRemoveDirectory(const char* path);
int DosRename(const char* old_path, const char* new_path);
int DosDeleteFile(const char* path);
/* 0 when the path names an existing file or directory, -1 when not. */
int DosExists(const char* path);
