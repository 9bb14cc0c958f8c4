// Renaming, deleting, and the attributes of files and directories.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <msdos.h>

#include "win16/dos/disk.h"
#include "win16/dos/entry_attributes.h"
#include "win16/dos/host_errors.h"

namespace win16::dos {

namespace {

// Renames without ever replacing what is at the target, atomically where the host file
// system can; elsewhere a target that appeared since the check is the only race left.
int rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

// The mode of what a host path leads to; a link that leads nowhere is the link itself.
bool host_mode(const std::string& host, mode_t& mode) {
    struct stat st;
    if (::stat(host.c_str(), &st) != 0 && ::lstat(host.c_str(), &st) != 0)
        return false;
    mode = st.st_mode;
    return true;
}

} // namespace

DosError Disk::rename(std::string_view old_text, std::string_view new_text) {
    Expected<ResolvedPath, DosError> from = resolve(old_text);
    if (!from)
        return from.error();
    if (from->ends_in_dots || from->is_root())
        return DosError::access_denied;
    if (!from->exists())
        return DosError::file_not_found;
    Expected<ResolvedPath, DosError> to = resolve(new_text);
    if (!to)
        return to.error() == DosError::file_not_found ? DosError::access_denied : to.error();
    if (to->drive != from->drive)
        return DosError::not_same_device;
    if (!to->final || to->ends_in_dots || to->final->entry)
        return DosError::access_denied;
    // A directory renamed to a path that could never be current could never be entered.
    const FolderEntry& moved = *from->final->entry;
    if (is_directory(from->host_path(), moved.kind) && !fits_as_current_directory(*to))
        return DosError::path_not_found;
    if (rename_no_replace(from->host_path(), to->host_path()) != 0)
        return from_errno(errno, DosError::access_denied);
    cache_.removed(from->folder_host(), moved.host_name);
    cache_.added(to->folder_host(), HostEntry{to->final->create_as, moved.kind},
                 to->final->dos_name);
    cache_.forget(from->host_path()); // a folder renamed: its map is no longer at that path
    return DosError::none;
}

DosError Disk::remove_file(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return path.error();
    if (path->ends_in_dots || path->is_root())
        return DosError::access_denied;
    if (!path->exists())
        return DosError::file_not_found;
    std::string host = path->host_path();
    mode_t mode = 0;
    if (!host_mode(host, mode))
        return DosError::file_not_found;
    if (S_ISDIR(mode) || (mode & S_IWUSR) == 0)
        return DosError::access_denied;
    if (::unlink(host.c_str()) != 0)
        return from_errno(errno, DosError::file_not_found);
    cache_.removed(path->folder_host(), path->final->entry->host_name);
    return DosError::none;
}

Expected<std::uint8_t, DosError> Disk::attributes(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return failure(path.error());
    if (!path->exists())
        return failure(DosError::file_not_found);
    mode_t mode = 0;
    if (!host_mode(path->host_path(), mode))
        return failure(DosError::file_not_found);
    return attributes_of(mode, path->host_name());
}

} // namespace win16::dos
