/* The program's side of the disk services: thin calls onto the platform's. */
#include "zelvan/platform/disk.h"

#include <msdos.h>

int DosGetCurrentDirectory(char* buffer, int maximum) { return dos_getcwd(buffer, maximum); }

int DosChangeDirectory(const char* path) { return dos_chdir(path); }

// The one call here without a result: a caller cannot learn from it whether the drive changed.
void DosSelectDrive(int drive) { dos_setdrive(drive); }

int DosMakeDirectory(const char* path) { return dos_mkdir(path); }

int DosRemoveDirectory(const char* path) { return dos_rmdir(path); }

int DosRename(const char* old_path, const char* new_path) { return dos_rename(old_path, new_path); }

int DosDeleteFile(const char* path) { return dos_unlink(path); }

// Any failure of the attribute query gives -1, not just a missing path; success is 0, so a bare
// truth test reads backwards.
int DosExists(const char* path) {
    unsigned short attributes = 0;
    return dos_getfileattr(path, &attributes) == 0 ? 0 : -1;
}
