// The DOS names of the host folders in use. A folder's map is read once and then kept up
// to date with the environment's own changes (an entry added or removed on its own, every
// other alias as it was); the folder is read again only when its stamp (device, inode,
// modification time and size) says that someone else changed it. A folder read again
// keeps the DOS names of the entries it still has; one dropped and read afresh gets the names
// the session's names (SessionNames) hold for it, so an alias stands for one file for the
// whole session either way.
//
// File systems stamp times from a clock that advances in ticks of a few milliseconds, so a
// change made in the same tick as the read, or as one of our own changes, leaves the stamp
// as it was. A map read within that window of the folder's last change is read again on
// every use until the window has passed; after a change of our own the map is trusted for
// the window and read again once after it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win16/dos/alias_map.h"
#include "win16/dos/dos_error.h"
#include "win16/dos/expected.h"
#include "win16/dos/session_names.h"

namespace win16::dos {

using FolderNames = std::shared_ptr<const AliasMap>;

// Reads the entries of a host folder, given by a descriptor (without "." and ".."), with
// the kind each entry's directory record tells.
Expected<std::vector<HostEntry>, DosError> read_host_folder(int folder_fd);

class FolderCache {
public:
    explicit FolderCache(std::size_t capacity = 256) : capacity_(capacity) {}

    // The DOS names of a host folder, for lookups. A folder is known by its host path, but
    // stamped and read only through its descriptor, which the disk's walk opened: what
    // stands at the path now plays no part.
    Expected<FolderNames, DosError> names(const std::string& host_folder, int folder_fd);
    // The same with the entries in host order, for a listing.
    Expected<FolderNames, DosError> listing(const std::string& host_folder, int folder_fd);

    // After a change made through the disk, with the folder's stamp moved by it: an entry
    // that now stands in the folder (under the DOS name a program gave it when free), or
    // one that has gone.
    void added(const std::string& host_folder, int folder_fd, HostEntry entry,
               std::string_view dos_name = {});
    void removed(const std::string& host_folder, int folder_fd, std::string_view host_name);
    // After a change of our own that leaves the same names (a file replaced).
    void touched(const std::string& host_folder, int folder_fd);
    // Drops a folder's map; the next use reads it again, giving aliases afresh.
    void forget(const std::string& host_folder);
    void clear() { slots_.clear(); }

    const SessionNames& session() const { return session_; }

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        off_t size = 0; // on some file systems a folder's size moves with every entry
        bool operator==(const Stamp& other) const;
    };
    enum class Trust : std::uint8_t { settled, reread_while_racy, until_window_ends };
    struct Slot {
        Stamp stamp;
        Trust trust = Trust::settled;
        long long window_end = 0; // nanoseconds since the epoch
        std::uint64_t last_use = 0;
        std::shared_ptr<AliasMap> names;
    };

    Slot* current_slot(const std::string& host_folder, int folder_fd,
                       Expected<FolderNames, DosError>& result);
    AliasMap& own(Slot& slot);
    void restamp(const std::string& host_folder, int folder_fd, Slot& slot);

    std::size_t capacity_;
    std::unordered_map<std::string, Slot> slots_;
    std::uint64_t uses_ = 0;
    SessionNames session_;
};

} // namespace win16::dos
