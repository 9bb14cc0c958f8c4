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

// Renames within or between two folders without ever replacing what is at the target,
// atomically where the host file system can; elsewhere a target that appeared since the
// check is the only race left.
int rename_no_replace(int from_folder, const std::string& from, int to_folder,
                      const std::string& to) {
    if (::renameat2(from_folder, from.c_str(), to_folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    struct stat st;
    if (::fstatat(to_folder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(from_folder, from.c_str(), to_folder, to.c_str());
}

// The mode of what a path names: through a link into a mapped folder, what it leads to;
// a link that leads nowhere is the link itself.
bool host_mode(const ResolvedPath& path, mode_t& mode) {
    struct stat st;
    if (!path.final) {
        if (::fstat(path.folder_fd(), &st) != 0)
            return false;
        mode = st.st_mode;
        return true;
    }
    const std::string& name = path.final->entry->host_name;
    bool known = false;
    if (const std::optional<LinkTarget>& through = path.final->through) {
        known = through->is_folder() ? ::fstat(through->folder.get(), &st) == 0
                                     : ::fstatat(through->folder.get(), through->name.c_str(), &st,
                                                 AT_SYMLINK_NOFOLLOW) == 0;
    }
    if (!known && ::fstatat(path.folder_fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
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
    // A directory renamed to a path too long to be a program's current directory could
    // never be entered.
    const FolderEntry& moved = *from->final->entry;
    if (names_directory(*from) && !fits_as_made_directory(*to))
        return DosError::path_not_found;
    if (rename_no_replace(from->folder_fd(), moved.host_name, to->folder_fd(),
                          to->final->create_as) != 0)
        return from_errno(errno, DosError::access_denied);
    cache_.removed(from->folder_host(), from->folder_fd(), moved.host_name);
    cache_.added(to->folder_host(), to->folder_fd(), HostEntry{to->final->create_as, moved.kind},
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
    mode_t mode = 0;
    if (!host_mode(*path, mode))
        return DosError::file_not_found;
    if (S_ISDIR(mode) || (mode & S_IWUSR) == 0)
        return DosError::access_denied;
    const std::string& host_name = path->final->entry->host_name;
    if (::unlinkat(path->folder_fd(), host_name.c_str(), 0) != 0)
        return from_errno(errno, DosError::file_not_found);
    cache_.removed(path->folder_host(), path->folder_fd(), host_name);
    return DosError::none;
}

Expected<std::uint8_t, DosError> Disk::attributes(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return failure(path.error());
    if (!path->exists())
        return failure(DosError::file_not_found);
    mode_t mode = 0;
    if (!host_mode(*path, mode))
        return failure(DosError::file_not_found);
    return attributes_of(mode, path->host_name());
}

} // namespace win16::dos
