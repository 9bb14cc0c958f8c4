#include "win16/dos/folder_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "win16/dos/host_errors.h"
#include "win16/dos/large_blocks.h"
#include "win16/dos/unique_fd.h"

namespace win16::dos {

namespace {

// A change this close to the moment a folder was read may not have been seen by the read;
// file systems stamp times from a clock that advances in ticks of a few milliseconds.
constexpr long racy_window_ns = 50'000'000;

EntryKind kind_of(unsigned char type) {
    switch (type) {
    case DT_DIR: return EntryKind::directory;
    case DT_REG: return EntryKind::regular;
    case DT_LNK: return EntryKind::symlink;
    case DT_UNKNOWN: return EntryKind::unknown;
    default: return EntryKind::other;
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
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           size == other.size;
}

Expected<std::vector<HostEntry>, DosError> read_host_folder(int folder_fd) {
    int fd = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failure(from_errno(errno));
    std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
    if (!dir) {
        int error = errno;
        ::close(fd);
        return failure(from_errno(error));
    }
    std::vector<HostEntry> entries;
    // A folder's size grows with its entries on most file systems (some 24 bytes each for
    // short names), so room for that many spares a big folder the list's regrowth: the
    // copies, and the page faults of every larger block in turn. Room never touched costs
    // no memory.
    if (struct stat st; ::fstat(fd, &st) == 0 && st.st_size > 0)
        reserve_large(entries,
                      static_cast<std::size_t>(std::min<off_t>(st.st_size / 24, 4'000'000)));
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

namespace {

long long now_ns() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

} // namespace

// The slot of a folder whose map can be used as it is, or else nothing, with result set
// when the folder cannot be used at all.
FolderCache::Slot* FolderCache::current_slot(const std::string& host_folder, int folder_fd,
                                             Expected<FolderNames, DosError>& result) {
    struct stat st;
    if (::fstat(folder_fd, &st) != 0) {
        result = failure(from_errno(errno));
        return nullptr;
    }
    if (!S_ISDIR(st.st_mode)) {
        result = failure(DosError::path_not_found);
        return nullptr;
    }
    Stamp stamp{st.st_dev, st.st_ino, st.st_mtim, st.st_size};

    auto found = slots_.find(host_folder);
    Slot* slot = found == slots_.end() ? nullptr : &found->second;
    if (slot != nullptr && slot->stamp == stamp) {
        bool trusted = slot->trust == Trust::settled ||
                       (slot->trust == Trust::until_window_ends && now_ns() < slot->window_end);
        if (trusted) {
            slot->last_use = ++uses_;
            return slot;
        }
    }

    long long read_at = now_ns();
    Expected<std::vector<HostEntry>, DosError> entries = read_host_folder(folder_fd);
    if (!entries) {
        result = failure(entries.error());
        return nullptr;
    }
    std::shared_ptr<AliasMap> names =
        slot != nullptr ? std::make_shared<AliasMap>(std::move(*entries), *slot->names)
                        : std::make_shared<AliasMap>(std::move(*entries), &session_, host_folder);
    if (slot == nullptr) {
        if (slots_.size() >= capacity_) {
            auto oldest =
                std::min_element(slots_.begin(), slots_.end(), [](const auto& a, const auto& b) {
                    return a.second.last_use < b.second.last_use;
                });
            slots_.erase(oldest);
        }
        slot = &slots_[host_folder];
    }
    slot->stamp = stamp;
    long long window_end = nanoseconds(stamp.modified) + racy_window_ns;
    slot->trust = window_end > read_at ? Trust::reread_while_racy : Trust::settled;
    slot->window_end = window_end;
    slot->last_use = ++uses_;
    slot->names = std::move(names);
    return slot;
}

Expected<FolderNames, DosError> FolderCache::names(const std::string& host_folder, int folder_fd) {
    Expected<FolderNames, DosError> result = FolderNames();
    Slot* slot = current_slot(host_folder, folder_fd, result);
    if (slot == nullptr)
        return result;
    return FolderNames(slot->names);
}

Expected<FolderNames, DosError> FolderCache::listing(const std::string& host_folder,
                                                     int folder_fd) {
    Expected<FolderNames, DosError> result = FolderNames();
    Slot* slot = current_slot(host_folder, folder_fd, result);
    if (slot == nullptr)
        return result;
    if (!slot->names->compacted())
        own(*slot).compact();
    return FolderNames(slot->names);
}

// The slot's map, for a change: a map that a search still holds is left to it as it was.
AliasMap& FolderCache::own(Slot& slot) {
    // A count of 1 means that the slot alone holds the map and it can be edited in place.
    if (slot.names.use_count() > 1)
        slot.names = std::make_shared<AliasMap>(*slot.names);
    return *slot.names;
}

void FolderCache::restamp(const std::string& host_folder, int folder_fd, Slot& slot) {
    struct stat st;
    if (::fstat(folder_fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        slots_.erase(host_folder);
        return;
    }
    slot.stamp = Stamp{st.st_dev, st.st_ino, st.st_mtim, st.st_size};
    slot.trust = Trust::until_window_ends;
    slot.window_end = nanoseconds(st.st_mtim) + racy_window_ns;
}

void FolderCache::added(const std::string& host_folder, int folder_fd, HostEntry entry,
                        std::string_view dos_name) {
    auto found = slots_.find(host_folder);
    if (found == slots_.end())
        return;
    own(found->second).insert(std::move(entry), dos_name);
    restamp(host_folder, folder_fd, found->second);
}

void FolderCache::removed(const std::string& host_folder, int folder_fd,
                          std::string_view host_name) {
    auto found = slots_.find(host_folder);
    if (found == slots_.end())
        return;
    own(found->second).erase(host_name);
    restamp(host_folder, folder_fd, found->second);
}

void FolderCache::touched(const std::string& host_folder, int folder_fd) {
    if (auto found = slots_.find(host_folder); found != slots_.end())
        restamp(host_folder, folder_fd, found->second);
}

void FolderCache::forget(const std::string& host_folder) { slots_.erase(host_folder); }

} // namespace win16::dos
