#include "win16/dos/host_walk.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace win16::dos {

namespace {

// The host resolves at most this many links in one path; a chain longer is a loop.
constexpr int max_links = 40;
// A folder deeper than this below the host's root is not climbed out of.
constexpr int max_depth = 4096;

// openat2 where the kernel has it; ENOSYS where not, and the caller takes the older way.
int open_resolved(int folder, const char* path, int flags, std::uint64_t resolve) {
    struct open_how how {};
    how.flags = static_cast<std::uint64_t>(flags);
    how.resolve = resolve;
    return static_cast<int>(::syscall(SYS_openat2, folder, path, &how, sizeof how));
}

bool no_openat2(int error) { return error == ENOSYS || error == EPERM; }

// The directory a path leads to from `folder`, every link on the way followed, but never
// one of the host's descriptor links (/proc/self/fd and its like).
UniqueFd open_followed(int folder, const std::string& path) {
    constexpr int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    int fd = open_resolved(folder, path.c_str(), flags, RESOLVE_NO_MAGICLINKS);
    if (fd < 0 && no_openat2(errno))
        fd = ::openat(folder, path.c_str(), flags);
    return UniqueFd(fd);
}

bool is_dot_name(const std::string& name) { return name.empty() || name == "." || name == ".."; }

} // namespace

std::optional<HostId> host_id(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return HostId{st.st_dev, st.st_ino};
}

UniqueFd open_drive_folder(const std::string& path) {
    constexpr int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    int fd =
        open_resolved(AT_FDCWD, path.c_str(), flags, RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS);
    if (fd >= 0 || !no_openat2(errno))
        return UniqueFd(fd);
    // One name at a time from the host's root, none of them a link.
    UniqueFd folder(::open("/", flags));
    std::size_t start = 0;
    while (folder.valid() && start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            folder = open_subfolder(folder.get(), path.substr(start, end - start));
        start = end + 1;
    }
    return folder;
}

UniqueFd open_subfolder(int folder, const std::string& name) {
    if (is_dot_name(name) || name.find('/') != std::string::npos) {
        errno = ENOENT;
        return UniqueFd();
    }
    constexpr int flags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = open_resolved(folder, name.c_str(), flags,
                           RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS);
    if (fd < 0 && no_openat2(errno))
        fd = ::openat(folder, name.c_str(), flags);
    return UniqueFd(fd);
}

std::optional<LinkTarget> follow_link(int folder, const std::string& name) {
    UniqueFd holder(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    std::string current = name;
    for (int links = 0; holder.valid() && links < max_links; ++links) {
        char text[PATH_MAX];
        ssize_t length = ::readlinkat(holder.get(), current.c_str(), text, sizeof text);
        if (length <= 0 || length >= static_cast<ssize_t>(sizeof text))
            return std::nullopt;
        std::string target(text, static_cast<std::size_t>(length));
        std::size_t slash = target.find_last_of('/');
        std::string last = slash == std::string::npos ? target : target.substr(slash + 1);
        if (is_dot_name(last)) {
            // "dir/", "dir/.." and the like can only name a directory.
            UniqueFd directory = open_followed(holder.get(), target);
            if (!directory.valid())
                return std::nullopt;
            return LinkTarget{std::move(directory), {}};
        }
        if (slash != std::string::npos) {
            holder = open_followed(holder.get(),
                                   slash == 0 ? std::string("/") : target.substr(0, slash));
            if (!holder.valid())
                return std::nullopt;
        }
        struct stat st;
        if (::fstatat(holder.get(), last.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        if (S_ISLNK(st.st_mode)) {
            current = std::move(last);
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            UniqueFd directory = open_subfolder(holder.get(), last);
            if (!directory.valid())
                return std::nullopt;
            return LinkTarget{std::move(directory), {}};
        }
        return LinkTarget{std::move(holder), std::move(last)};
    }
    return std::nullopt;
}

bool lies_within(const LinkTarget& target, std::span<const HostId> folders) {
    UniqueFd folder(::fcntl(target.folder.get(), F_DUPFD_CLOEXEC, 0));
    for (int depth = 0; folder.valid() && depth < max_depth; ++depth) {
        std::optional<HostId> id = host_id(folder.get());
        if (!id)
            return false;
        if (std::find(folders.begin(), folders.end(), *id) != folders.end())
            return true;
        UniqueFd parent(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent.valid() || host_id(parent.get()) == id)
            return false; // the host's root
        folder = std::move(parent);
    }
    return false;
}

} // namespace win16::dos
