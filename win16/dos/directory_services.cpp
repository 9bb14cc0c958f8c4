// Making and removing directories.
#include <fcntl.h>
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
    // A directory too long to be a program's current directory could never be entered.
    if (!fits_as_made_directory(*path))
        return DosError::path_not_found;
    if (::mkdirat(path->folder_fd(), path->final->create_as.c_str(), 0777) != 0)
        return from_errno(errno);
    cache_.added(path->folder_host(), path->folder_fd(),
                 HostEntry{path->final->create_as, EntryKind::directory}, path->final->dos_name);
    return DosError::none;
}

bool Disk::is_current_directory_of_any_drive(const HostId& directory) {
    for (int drive = 0; drive < drive_count_max; ++drive) {
        if (!map_.mapped(drive))
            continue;
        Expected<ResolvedPath, DosError> current = resolve(current_directory(drive));
        if (!current || !current->exists())
            continue;
        UniqueFd current_fd = open_directory(*current);
        if (current_fd.valid() && host_id(current_fd.get()) == directory)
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
    if (!names_directory(*path))
        return DosError::path_not_found;
    const std::string& host_name = path->final->entry->host_name;
    // A link to a directory is no directory to remove.
    if (path->final->through)
        return DosError::path_not_found;
    UniqueFd directory = open_directory(*path);
    std::optional<HostId> id = directory.valid() ? host_id(directory.get()) : std::nullopt;
    if (!id)
        return DosError::path_not_found;
    if (is_current_directory_of_any_drive(*id))
        return DosError::current_directory;
    // A read-only directory is not removed, even where the host would let the user.
    struct stat st;
    if (::fstat(directory.get(), &st) != 0 || (st.st_mode & S_IWUSR) == 0)
        return DosError::access_denied;
    if (::unlinkat(path->folder_fd(), host_name.c_str(), AT_REMOVEDIR) != 0)
        return from_errno(errno);
    cache_.removed(path->folder_host(), path->folder_fd(), host_name);
    cache_.forget(path->host_path());
    return DosError::none;
}

} // namespace win16::dos
