// The DOS names of one host folder. A host name that is a valid 8.3 name shows as itself;
// any other (too long, several dots, characters DOS does not take, bytes that are not
// UTF-8, or a second name that differs from another only in case) gets an alias in the
// usual form, BASENA~1.EXT, ~2 and on. The map depends only on the set of host names, so a
// folder that has not changed gives the same aliases every time, and every name a listing
// shows is found again by a lookup.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace win16::dos {

// What the folder entry itself says about an entry; a symbolic link is followed only
// when someone needs to know what it leads to.
enum class EntryKind : std::uint8_t { unknown, directory, regular, symlink, other };

struct HostEntry {
    std::string name;
    EntryKind kind = EntryKind::unknown;
};

struct FolderEntry {
    std::string host_name;
    std::string dos_name; // canonical: upper case, 8.3
    EntryKind kind = EntryKind::unknown;
};

class AliasMap {
  public:
    AliasMap() = default;
    // O(n log n) in the number of entries, whatever their names.
    explicit AliasMap(std::vector<HostEntry> entries);

    // Entries in the byte order of their host names.
    std::span<const FolderEntry> entries() const { return entries_; }

    // Pre: dos_name is canonical (upper case).
    const FolderEntry* find(std::string_view dos_name) const;
    const FolderEntry* find_host(std::string_view host_name) const;

  private:
    std::size_t slot_of(std::string_view dos_name) const;
    bool claim(std::uint32_t index);

    std::vector<FolderEntry> entries_;
    // Open addressing over entry indices, keyed by DOS name; empty_slot marks a free slot.
    std::vector<std::uint32_t> slots_;
};

} // namespace win16::dos
