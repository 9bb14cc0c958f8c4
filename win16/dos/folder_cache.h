// The DOS names of the host folders in use, kept while a folder is unchanged. A folder's
// modification time moves whenever an entry is added, removed or renamed, so a cached map
// is checked against it on every use; a map read within a clock tick of the folder's last
// change might have missed that change and is read again next time.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "win16/dos/alias_map.h"
#include "win16/dos/dos_error.h"
#include "win16/dos/expected.h"

namespace win16::dos {

using FolderNames = std::shared_ptr<const AliasMap>;

// Reads the entries of a host folder (without "." and ".."), with the kind each entry's
// directory record tells.
Expected<std::vector<HostEntry>, DosError> read_host_folder(const std::string& host_folder);

class FolderCache {
  public:
    explicit FolderCache(std::size_t capacity = 16) : capacity_(capacity) {}

    // The DOS names of a host folder; the host resolves the path, following links.
    Expected<FolderNames, DosError> names(const std::string& host_folder);

    // Drops a folder's map after a change made through the disk, which the folder's time
    // may not show yet.
    void forget(const std::string& host_folder);
    void clear() { slots_.clear(); }

  private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        bool operator==(const Stamp& other) const;
    };
    struct Slot {
        std::string folder;
        Stamp stamp;
        bool racy = false;
        std::uint64_t last_use = 0;
        FolderNames names;
    };

    std::size_t capacity_;
    std::vector<Slot> slots_;
    std::uint64_t uses_ = 0;
};

} // namespace win16::dos
