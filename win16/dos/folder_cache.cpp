#include "win16/dos/folder_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "win16/dos/host_errors.h"
#include "win16/dos/unique_fd.h"

namespace win16::dos {

namespace {

// A change this close to the moment a folder was read may not have been seen by the read;
// file systems stamp times from a clock that advances in ticks of a few milliseconds.
constexpr long racy_window_ns = 50'000'000;

EntryKind kind_of(unsigned char type) {
    switch (type) {
    case DT_DIR:
        return EntryKind::directory;
    case DT_REG:
        return EntryKind::regular;
    case DT_LNK:
        return EntryKind::symlink;
    case DT_UNKNOWN:
        return EntryKind::unknown;
    default:
        return EntryKind::other;
    }
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

long long nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

bool FolderCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

Expected<std::vector<HostEntry>, DosError> read_host_folder(const std::string& host_folder) {
    int fd = ::open(host_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failure(from_errno(errno));
    std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
    if (!dir) {
        int error = errno;
        ::close(fd);
        return failure(from_errno(error));
    }
    std::vector<HostEntry> entries;
    errno = 0;
    while (dirent* record = readdir(dir.get())) {
        const char* name = record->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        entries.push_back(HostEntry{name, kind_of(record->d_type)});
    }
    if (errno != 0)
        return failure(from_errno(errno));
    return entries;
}

Expected<FolderNames, DosError> FolderCache::names(const std::string& host_folder) {
    struct stat st;
    if (::stat(host_folder.c_str(), &st) != 0)
        return failure(from_errno(errno));
    if (!S_ISDIR(st.st_mode))
        return failure(DosError::path_not_found);
    Stamp stamp{st.st_dev, st.st_ino, st.st_mtim};

    auto slot = std::find_if(slots_.begin(), slots_.end(),
                             [&](const Slot& s) { return s.folder == host_folder; });
    if (slot != slots_.end() && !slot->racy && slot->stamp == stamp) {
        slot->last_use = ++uses_;
        return slot->names;
    }

    timespec read_at{};
    clock_gettime(CLOCK_REALTIME, &read_at);
    Expected<std::vector<HostEntry>, DosError> entries = read_host_folder(host_folder);
    if (!entries)
        return failure(entries.error());
    auto names = std::make_shared<const AliasMap>(std::move(*entries));

    if (slot == slots_.end()) {
        if (slots_.size() >= capacity_) {
            slot = std::min_element(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) {
                return a.last_use < b.last_use;
            });
        } else {
            slot = slots_.insert(slots_.end(), Slot{});
        }
    }
    slot->folder = host_folder;
    slot->stamp = stamp;
    slot->racy = nanoseconds(stamp.modified) + racy_window_ns > nanoseconds(read_at);
    slot->last_use = ++uses_;
    slot->names = names;
    return FolderNames(std::move(names));
}

void FolderCache::forget(const std::string& host_folder) {
    std::erase_if(slots_, [&](const Slot& s) { return s.folder == host_folder; });
}

} // namespace win16::dos
