#include "win16/dos/pending_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

namespace win16::dos {

namespace {

// How many hidden names are tried before a folder full of them is given up on.
constexpr int hidden_name_attempts = 64;
// Room left in a host name (255 bytes) for the dot, the tag and the ending.
constexpr std::size_t hidden_stem_max = 200;

std::uint32_t random_tag() {
    std::uint32_t tag = 0;
    if (::getrandom(&tag, sizeof tag, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof tag))
        tag = static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid());
    return tag;
}

// ".big.bin.3fa9c2d1.part": hidden, and telling what it was meant to be should a process
// that died leave it behind.
std::string hidden_candidate(const std::string& name, std::uint32_t tag) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hidden = ".";
    hidden += name.substr(0, hidden_stem_max);
    hidden += '.';
    for (int shift = 28; shift >= 0; shift -= 4)
        hidden += digits[(tag >> shift) & 0xF];
    hidden += ".part";
    return hidden;
}

// Renames within one folder without ever replacing what is at the target: atomically
// where the host file system can, by a link and an unlink where it has links, and by a
// test and a rename where it has neither.
int rename_no_replace(int folder, const std::string& from, const std::string& to) {
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
        ::unlinkat(folder, from.c_str(), 0);
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return -1;
    struct stat st;
    if (::fstatat(folder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(folder, from.c_str(), folder, to.c_str());
}

bool no_unnamed_files_here(int error) {
    // EISDIR: a kernel that predates unnamed files takes the flag for a directory's.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

Expected<PendingFile::Created, int> PendingFile::create(const std::string& folder, std::string name,
                                                        bool replace, mode_t mode, Naming naming) {
    UniqueFd folder_fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder_fd.valid())
        return failure(errno);
    return create(folder_fd.get(), std::move(name), replace, mode, naming);
}

Expected<PendingFile::Created, int> PendingFile::create(int folder, std::string name, bool replace,
                                                        mode_t mode, Naming naming) {
    UniqueFd folder_fd(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!folder_fd.valid())
        return failure(errno);
    PendingFile pending(std::move(folder_fd), std::move(name), replace);
    // A replacement keeps the permissions of what it replaces, exactly.
    auto finish = [&](UniqueFd file) -> Expected<Created, int> {
        if (replace && ::fchmod(file.get(), mode) != 0)
            return failure(errno);
        return Created{std::move(pending), std::move(file)};
    };

    if (naming == Naming::unnamed_where_possible) {
        UniqueFd file(::openat(pending.folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (file.valid())
            return finish(std::move(file));
        if (!no_unnamed_files_here(errno))
            return failure(errno);
    }
    for (int attempt = 0; attempt < hidden_name_attempts; ++attempt) {
        std::string hidden = hidden_candidate(pending.name_, random_tag());
        UniqueFd file(::openat(pending.folder_.get(), hidden.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
        if (file.valid()) {
            pending.hidden_ = std::move(hidden);
            return finish(std::move(file));
        }
        if (errno != EEXIST)
            return failure(errno);
    }
    return failure(EEXIST);
}

PendingFile::~PendingFile() { remove_hidden(); }

void PendingFile::remove_hidden() {
    if (folder_.valid() && !hidden_.empty())
        ::unlinkat(folder_.get(), hidden_.c_str(), 0);
    hidden_.clear();
}

bool PendingFile::link_unnamed(int file, const std::string& name) const {
    if (::linkat(file, "", folder_.get(), name.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    // Linking a file by its descriptor alone takes a privilege; by its /proc name it does not.
    if (errno != ENOENT && errno != EPERM && errno != EACCES)
        return false;
    std::string by_name = "/proc/self/fd/" + std::to_string(file);
    return ::linkat(AT_FDCWD, by_name.c_str(), folder_.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool PendingFile::link_hidden(int file) {
    for (int attempt = 0; attempt < hidden_name_attempts; ++attempt) {
        std::string hidden = hidden_candidate(name_, random_tag());
        if (link_unnamed(file, hidden)) {
            hidden_ = std::move(hidden);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool PendingFile::rename_into_place() {
    int result = replace_ ? ::renameat(folder_.get(), hidden_.c_str(), folder_.get(), name_.c_str())
                          : rename_no_replace(folder_.get(), hidden_, name_);
    if (result != 0) {
        remove_hidden();
        return false;
    }
    hidden_.clear();
    return true;
}

bool PendingFile::place(UniqueFd& file) {
    bool placed = false;
    if (!folder_.valid() || !file.valid()) {
        file.close();
    } else if (hidden_.empty() && !replace_) {
        // A new name takes the unnamed file at once; the close comes after, as a file without
        // a name cannot be named once closed.
        if (!link_unnamed(file.get(), name_)) {
            file.close();
        } else if (!file.close()) {
            ::unlinkat(folder_.get(), name_.c_str(), 0);
        } else {
            placed = true;
        }
    } else if (hidden_.empty() && !link_hidden(file.get())) {
        file.close();
    } else if (!file.close()) {
        remove_hidden();
    } else {
        placed = rename_into_place();
    }
    remove_hidden();
    folder_ = UniqueFd();
    return placed;
}

} // namespace win16::dos
