// Making and removing directories.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "win16/dos/disk.h"
#include "win16/dos/host_errors.h"

namespace win16::dos {

DosError Disk::make_directory(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return path.error() == DosError::file_not_found ? DosError::path_not_found : path.error();
    // Any entry that the name already stands for, whatever its case on the host, is the
    // name taken.
    if (!path->final || path->final->entry)
        return DosError::access_denied;
    // A directory that could never be current could never be entered either.
    if (!fits_as_current_directory(*path))
        return DosError::path_not_found;
    std::string host = path->host_path();
    if (::mkdir(host.c_str(), 0777) != 0)
        return from_errno(errno);
    cache_.added(path->folder_host(), HostEntry{path->final->create_as, EntryKind::directory},
                 path->final->dos_name);
    return DosError::none;
}

bool Disk::is_current_directory_of_any_drive(const std::string& host_path) {
    struct stat target;
    if (::stat(host_path.c_str(), &target) != 0)
        return false;
    for (int drive = 0; drive < drive_count_max; ++drive) {
        if (!map_.mapped(drive))
            continue;
        Expected<ResolvedPath, DosError> current = resolve(current_directory(drive));
        if (!current || !current->exists())
            continue;
        struct stat st;
        if (::stat(current->host_path().c_str(), &st) == 0 && st.st_dev == target.st_dev &&
            st.st_ino == target.st_ino)
            return true;
    }
    return false;
}

DosError Disk::remove_directory(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return path.error() == DosError::file_not_found ? DosError::path_not_found : path.error();
    // "." and ".." are entries of their directory, never removable; a root has no entry.
    if (path->ends_in_dots || path->is_root())
        return DosError::access_denied;
    if (!path->exists())
        return DosError::path_not_found;
    std::string host = path->host_path();
    if (!is_directory(host, path->final->entry->kind))
        return DosError::path_not_found;
    if (is_current_directory_of_any_drive(host))
        return DosError::current_directory;
    // A read-only directory is not removed, even where the host would let the user.
    struct stat st;
    if (::stat(host.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) == 0)
        return DosError::access_denied;
    if (::rmdir(host.c_str()) != 0)
        return from_errno(errno);
    cache_.removed(path->folder_host(), path->final->entry->host_name);
    cache_.forget(host);
    return DosError::none;
}

} // namespace win16::dos
