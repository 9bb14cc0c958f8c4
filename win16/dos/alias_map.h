// The DOS names of one host folder. A host name that is a valid 8.3 name shows as itself;
// any other (too long, several dots, characters DOS does not take, bytes that are not
// UTF-8, or a second name that differs from another only in case) gets an alias made from
// its own text alone:
//
//     up to three leading characters of the name, "~", four characters of a hash of the
//     whole host name (digits and letters), and up to three characters of the last dot's
//     suffix: "report-2024-01.pdf" shows as REP~xxxx.PDF.
//
// So an alias never depends on the folder's other entries: the same long name has the
// same alias in every folder, and adding or removing a sibling changes no other alias.
// Two names can still meet on one DOS name (case twins such as UPPER.TXT and Upper.Txt, or
// two hashes alike); that is settled once: the entry that had the name first keeps it, and
// the later one takes the next hash of its name (the hash of the name followed by a count)
// until a free one comes. When a folder is first read, "first" is the byte order of host
// names, so an unchanged folder gets the same aliases in every run.
//
// A map made with the session's names (SessionNames) settles across folders and across
// reads as well: an alias that another host name has had anywhere this session is taken, so
// one alias stands for one host name for the whole session; and a folder read afresh gives
// each name settled in it before the name it had, and no name settled for an entry that has
// gone to any other entry. A DOS name once shown for a host file then names that file or
// nothing, however often the folder is read.
//
// The map is kept up to date across changes: an entry is added or removed on its own,
// and a folder read again keeps the DOS names of the entries it had.
//
// A folder may hold a great many entries, so the map is kept small: each DOS name is held
// in place, one hash index finds an entry by its DOS name, and an entry is found by its
// host name by a binary search of the entries in host order, with a small index only for
// those added since the entries were last put in order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win16/dos/names83.h"
#include "win16/dos/session_names.h"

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
    ShortName dos_name; // canonical: upper case, 8.3; empty once the entry has gone
    EntryKind kind = EntryKind::unknown;
};

// The alias of a host name that cannot show as itself; attempt 0 is its usual alias, each
// further attempt the next one it takes when that is taken. Always a canonical 8.3 name.
std::string hashed_alias(std::string_view host_name, unsigned attempt = 0);

// Whether a folder entry shows under an alias rather than under its own name.
bool is_aliased(const FolderEntry& entry);

class AliasMap {
public:
    AliasMap() = default;
    // A folder read for the first time, with the session's names of host folder `folder`
    // when given. O(n log n) in the number of entries.
    explicit AliasMap(std::vector<HostEntry> entries, SessionNames* session = nullptr,
                      std::string folder = {});
    // A folder read again: entries that were there keep their DOS names.
    AliasMap(std::vector<HostEntry> entries, const AliasMap& before);

    // Entries in the byte order of their host names. Pre: compact() since the last change.
    std::span<const FolderEntry> entries() const { return entries_; }
    bool compacted() const { return sorted_ == entries_.size() && dead_ == 0; }
    void compact();

    // Pre: dos_name is canonical (upper case).
    const FolderEntry* find(std::string_view dos_name) const;
    const FolderEntry* find_host(std::string_view host_name) const;

    // Adds an entry under a DOS name of its own choosing when that is free (a name a
    // program created it under), else under the name the rules give it. Replaces an entry
    // of the same host name.
    const FolderEntry& insert(HostEntry entry, std::string_view dos_name = {});
    void erase(std::string_view host_name);

    // Whether an entry of this host name that came now could have this DOS name: no entry
    // holds it, and the session's names give it to no other host name.
    bool can_give(std::string_view dos_name, std::string_view host_name) const;

private:
    // Open addressing over entry indices; empty_slot marks a free slot and removed_slot one
    // whose entry has gone. Beside each slot a byte says the same (free_tag, removed_tag) or
    // holds a byte of its key's hash, so that a probe passes most other keys without
    // loading their entries.
    struct Index {
        std::vector<std::uint32_t> slots;
        std::vector<std::uint8_t> tags;
        std::size_t used = 0; // live and removed slots
    };

    void name_in_host_order(const std::vector<std::uint32_t>& order);
    void give_name(std::uint32_t index);
    bool claim(std::uint32_t index);
    // The same, given the hash of the entry's DOS name.
    bool claim(std::uint32_t index, std::size_t hash);
    // Asks for the index slot of a DOS name of this hash to be in the cache by the time a
    // claim comes for it.
    void prefetch_slot(std::size_t hash) const;
    // Whether the folder may give this DOS name to this host name, as far as the session's
    // names go (the folder's own entries aside).
    bool allowed(std::string_view dos_name, std::string_view host_name, bool own_name) const;
    // Tells the session the name an entry was given: its own name or an alias, and `usual`
    // when it is the one the entry would have alone in a folder.
    void given(std::uint32_t index, bool own_name, bool usual);
    void index_added(std::uint32_t index);
    void rebuild_dos_index();
    void rebuild_added_index();
    std::size_t find_slot(const Index& index, std::string_view key, bool by_host) const;
    static void reset(Index& index, std::size_t capacity);
    static void place(Index& index, std::size_t hash, std::uint32_t entry);
    static void remove_at(Index& index, std::size_t slot);
    // The index of the live entry of this host name, or empty_slot; with its slot in the
    // index of added entries when it is one of them.
    std::uint32_t find_host_index(std::string_view host_name, std::size_t* added_slot) const;

    // The first sorted_ in host order, then the added ones. A removed entry stays until
    // compact() with its host name (so the order holds) and an empty DOS name.
    std::vector<FolderEntry> entries_;
    std::size_t sorted_ = 0;
    std::size_t dead_ = 0;
    Index by_dos_;        // every live entry
    Index added_by_host_; // the live entries past sorted_

    SessionNames* session_ = nullptr;
    std::string folder_;
};

} // namespace win16::dos
