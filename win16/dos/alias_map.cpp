#include "win16/dos/alias_map.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>

#include "win16/dos/large_blocks.h"
#include "win16/dos/name_hash.h"
#include "win16/dos/names83.h"
#include "win16/text/utf8.h"

namespace win16::dos {

namespace {

constexpr std::uint32_t empty_slot = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t removed_slot = empty_slot - 1;

// How many entries ahead a loop over a large folder asks for what it will read.
constexpr std::size_t prefetch_distance = 8;

// Characters kept from the front of a long name, and hash characters after the tilde:
// 36 to the fourth is about 1.7 million aliases for each lead and extension, so names
// that share their first letters rarely meet.
constexpr std::size_t alias_lead_length = 3;
constexpr std::size_t alias_hash_length = 4;
constexpr std::string_view alias_digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::size_t hash_name(std::string_view name) {
    return static_cast<std::size_t>(spread(fnv(fnv_start, name)));
}

// An index slot's byte: free, removed, or one of 254 values taken from the top of the key's
// hash (the low bits choose the slot, so the top ones still tell keys of one run apart).
constexpr std::uint8_t free_tag = 0;
constexpr std::uint8_t removed_tag = 1;

std::uint8_t tag_of(std::size_t hash) {
    return static_cast<std::uint8_t>(2 + (static_cast<std::uint64_t>(hash) >> 56) % 254);
}

// The parts an alias is made of: the host name with what DOS does not take replaced by
// "_", spaces and leading dots dropped, the last dot's suffix as the extension.
struct AliasParts {
    std::string base; // up to 8 characters, at least 1
    std::string extension;
};

AliasParts alias_parts(std::string_view host_name) {
    std::string mapped;
    mapped.reserve(host_name.size());
    for (std::size_t i = 0; i < host_name.size();) {
        unsigned char c = static_cast<unsigned char>(host_name[i]);
        if (c < 0x80) {
            if (c == '.')
                mapped.push_back('.');
            else if (c != ' ')
                mapped.push_back(is_name_char(c) ? upper(static_cast<char>(c)) : '_');
            ++i;
        } else {
            // Each character beyond ASCII, and each byte that is no UTF-8, is one "_".
            mapped.push_back('_');
            i += text::decode_utf8_char(host_name.substr(i)).length;
        }
    }
    std::string_view rest = mapped;
    while (!rest.empty() && rest.front() == '.')
        rest.remove_prefix(1);
    AliasParts parts;
    std::size_t dot = rest.rfind('.');
    std::string_view base_text = rest.substr(0, dot);
    if (dot != std::string_view::npos)
        parts.extension = std::string(rest.substr(dot + 1, max_extension_length));
    for (char c : base_text) {
        if (c != '.' && parts.base.size() < max_base_length)
            parts.base.push_back(c);
    }
    if (parts.base.empty())
        parts.base.push_back('_');
    return parts;
}

} // namespace

std::string hashed_alias(std::string_view host_name, unsigned attempt) {
    AliasParts parts = alias_parts(host_name);
    std::uint64_t hash = fnv(fnv_start, host_name);
    if (attempt > 0) {
        std::string count = std::to_string(attempt);
        hash = fnv(fnv(hash, std::string_view("\0", 1)), count);
    }
    hash = spread(hash);
    std::string name(parts.base, 0, alias_lead_length);
    name.push_back('~');
    for (std::size_t i = 0; i < alias_hash_length; ++i) {
        name.push_back(alias_digits[hash % alias_digits.size()]);
        hash /= alias_digits.size();
    }
    if (!parts.extension.empty()) {
        name.push_back('.');
        name.append(parts.extension);
    }
    return name;
}

bool is_aliased(const FolderEntry& entry) {
    const std::string& host = entry.host_name;
    std::string_view dos = entry.dos_name;
    if (host.size() != dos.size() || !keeps_its_name(host))
        return true;
    for (std::size_t i = 0; i < host.size(); ++i) {
        if (upper(host[i]) != dos[i])
            return true;
    }
    return false;
}

AliasMap::AliasMap(std::vector<HostEntry> host_entries, SessionNames* session, std::string folder)
    : AliasMap(std::move(host_entries), [&] {
          AliasMap none;
          none.session_ = session;
          none.folder_ = std::move(folder);
          return none;
      }()) {}

namespace {

// Index room for this many entries, at most half full, so that a lookup that finds
// nothing stops soon.
std::size_t index_capacity(std::size_t entries) {
    return std::bit_ceil(std::max<std::size_t>(16, (entries + 1) * 2));
}

// Whether an index must be rebuilt before one more entry goes in: past three quarters
// full, counting removed slots. A rebuilt index is at most half full, so it takes a
// quarter of its size in new entries before the next rebuild.
bool index_is_full(std::size_t used, std::size_t capacity) { return (used + 1) * 4 > capacity * 3; }

bool by_host_name(const FolderEntry& a, const FolderEntry& b) { return a.host_name < b.host_name; }

} // namespace

namespace {

// The first eight bytes of a name as one number that orders as the bytes do (names hold no
// zero byte, so a shorter name's padding sorts before any byte of a longer one).
std::uint64_t order_key(std::string_view name) {
    std::uint64_t key = 0;
    std::size_t n = std::min<std::size_t>(name.size(), 8);
    for (std::size_t i = 0; i < 8; ++i)
        key = (key << 8) | (i < n ? static_cast<unsigned char>(name[i]) : 0u);
    return key;
}

// The entries' positions in the byte order of their names. Sorting small keys that point
// at the names, rather than the entries themselves, keeps most comparisons to one of
// numbers and moves no name.
std::vector<std::uint32_t> host_order(const std::vector<HostEntry>& entries) {
    struct Key {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    std::vector<Key> keys;
    reserve_large(keys, entries.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i)
        keys.push_back(Key{order_key(entries[i].name), i});
    // By prefix, a byte at a time from the last (a byte that all keys share costs one look),
    // then each run of one prefix by the rest of its names.
    std::vector<Key> spare;
    reserve_large(spare, keys.size());
    spare.resize(keys.size());
    for (unsigned shift = 0; shift < 64; shift += 8) {
        std::array<std::size_t, 257> start{};
        for (const Key& key : keys)
            ++start[((key.prefix >> shift) & 0xff) + 1];
        if (std::find(start.begin(), start.end(), keys.size()) != start.end())
            continue;
        for (std::size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        for (const Key& key : keys)
            spare[start[(key.prefix >> shift) & 0xff]++] = key;
        keys.swap(spare);
    }
    for (std::size_t run = 0; run < keys.size();) {
        std::size_t end = run + 1;
        while (end < keys.size() && keys[end].prefix == keys[run].prefix)
            ++end;
        if (end - run > 1)
            std::sort(keys.begin() + static_cast<std::ptrdiff_t>(run),
                      keys.begin() + static_cast<std::ptrdiff_t>(end),
                      [&](const Key& a, const Key& b) {
                          return entries[a.index].name < entries[b.index].name;
                      });
        run = end;
    }
    std::vector<std::uint32_t> order(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].index;
    return order;
}

} // namespace

AliasMap::AliasMap(std::vector<HostEntry> host_entries, const AliasMap& before)
    : session_(before.session_), folder_(before.folder_) {
    {
        std::vector<std::uint32_t> order = host_order(host_entries);
        reserve_large(entries_, host_entries.size());
        // The order jumps about the host entries, each most likely out of the cache: ask for
        // those a few ahead while this one moves.
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k + prefetch_distance < order.size())
                __builtin_prefetch(&host_entries[order[k + prefetch_distance]]);
            HostEntry& host = host_entries[order[k]];
            entries_.push_back(FolderEntry{std::move(host.name), {}, host.kind});
        }
    }
    host_entries = {};
    sorted_ = entries_.size();
    // Sized so that the whole folder is named without the index growing on the way.
    reset(by_dos_, index_capacity(entries_.size()));
    // What was there keeps its name; what is new is named in host order around them, which
    // for a first read is every entry.
    std::vector<std::uint32_t> fresh;
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const FolderEntry* old = before.find_host(entries_[i].host_name);
        if (old != nullptr) {
            entries_[i].dos_name = old->dos_name;
            if (claim(i))
                continue;
        }
        fresh.push_back(i);
    }
    name_in_host_order(fresh);
}

void AliasMap::name_in_host_order(const std::vector<std::uint32_t>& order) {
    // Names settled in this folder before come back first, so that no other entry takes
    // one of them.
    std::vector<std::uint32_t> unsettled;
    const std::vector<std::uint32_t>* rest = &order;
    if (session_ != nullptr && session_->has_settled(folder_)) {
        for (std::uint32_t i : order) {
            FolderEntry& entry = entries_[i];
            if (auto settled = session_->settled_name(folder_, entry.host_name)) {
                entry.dos_name = ShortName(*settled);
                if (claim(i))
                    continue;
            }
            unsettled.push_back(i);
        }
        rest = &unsettled;
    }
    // Names that can stand as themselves claim them next, so that of two names that
    // differ only in case the one that sorts first keeps its name, and no alias takes the
    // name of a host file.
    std::vector<std::uint32_t> need_alias;
    // Each entry's own name is made a few entries before its claim, so that its index slot
    // can be fetched meanwhile; `coming` holds those made and not yet claimed.
    const std::vector<std::uint32_t>& list = *rest;
    struct OwnName {
        std::optional<ShortName> name;
        std::size_t hash = 0;
    };
    std::array<OwnName, prefetch_distance> coming;
    auto own_name_of = [&](std::size_t k) {
        OwnName& own = coming[k % prefetch_distance];
        own.name = own_short_name(entries_[list[k]].host_name);
        if (own.name) {
            own.hash = hash_name(*own.name);
            prefetch_slot(own.hash);
        }
    };
    for (std::size_t k = 0; k < std::min(prefetch_distance, list.size()); ++k)
        own_name_of(k);
    for (std::size_t k = 0; k < list.size(); ++k) {
        std::uint32_t i = list[k];
        OwnName made = coming[k % prefetch_distance];
        if (k + prefetch_distance < list.size())
            own_name_of(k + prefetch_distance);
        FolderEntry& entry = entries_[i];
        if (made.name) {
            const ShortName& own = *made.name;
            if (allowed(own, entry.host_name, true)) {
                entry.dos_name = own;
                if (claim(i, made.hash)) {
                    given(i, true, true);
                    continue;
                }
                // Twins: the one that holds the name keeps it for the session, and the
                // other's alias is settled when it gets one.
                if (session_ != nullptr)
                    session_->settle(folder_, find(own)->host_name, own, true);
            }
        }
        need_alias.push_back(i);
    }
    for (std::uint32_t i : need_alias)
        give_name(i);
}

bool AliasMap::allowed(std::string_view dos_name, std::string_view host_name, bool own_name) const {
    if (session_ == nullptr)
        return true;
    if (session_->has_settled(folder_) && session_->settled_for_other(folder_, dos_name, host_name))
        return false;
    return own_name || session_->may_alias(dos_name, host_name);
}

void AliasMap::given(std::uint32_t index, bool own_name, bool usual) {
    if (session_ == nullptr)
        return;
    const FolderEntry& entry = entries_[index];
    // A plain name that looks like an alias is entered too, so that no long name seen
    // later takes it as its alias.
    if (!own_name || entry.dos_name.view().find('~') != std::string_view::npos)
        session_->aliased(entry.dos_name, entry.host_name);
    if (!usual)
        session_->settle(folder_, entry.host_name, entry.dos_name, false);
}

void AliasMap::give_name(std::uint32_t index) {
    bool could_keep = keeps_its_name(entries_[index].host_name);
    for (unsigned attempt = 0;; ++attempt) {
        std::string alias = hashed_alias(entries_[index].host_name, attempt);
        if (!allowed(alias, entries_[index].host_name, false))
            continue;
        entries_[index].dos_name = ShortName(alias);
        if (claim(index)) {
            given(index, false, attempt == 0 && !could_keep);
            return;
        }
    }
}

bool AliasMap::can_give(std::string_view dos_name, std::string_view host_name) const {
    bool own = keeps_its_name(host_name) && canonical_name(host_name) == dos_name;
    return find(dos_name) == nullptr && allowed(dos_name, host_name, own);
}

std::size_t AliasMap::find_slot(const Index& index, std::string_view key, bool by_host) const {
    std::size_t mask = index.slots.size() - 1;
    std::size_t hash = hash_name(key);
    std::uint8_t tag = tag_of(hash);
    std::size_t slot = hash & mask;
    for (;;) {
        std::uint8_t at = index.tags[slot];
        if (at == free_tag)
            return slot;
        if (at == tag) {
            const FolderEntry& entry = entries_[index.slots[slot]];
            if ((by_host ? std::string_view(entry.host_name) : entry.dos_name.view()) == key)
                return slot;
        }
        slot = (slot + 1) & mask;
    }
}

void AliasMap::reset(Index& index, std::size_t capacity) {
    index.slots.clear();
    reserve_large(index.slots, capacity);
    index.slots.assign(capacity, empty_slot);
    index.tags.assign(capacity, free_tag);
    index.used = 0;
}

// An index entry goes in the first removed or free slot of its probe run.
void AliasMap::place(Index& index, std::size_t hash, std::uint32_t entry) {
    std::size_t mask = index.slots.size() - 1;
    std::size_t slot = hash & mask;
    while (index.tags[slot] != free_tag && index.tags[slot] != removed_tag)
        slot = (slot + 1) & mask;
    if (index.tags[slot] == free_tag)
        ++index.used;
    index.slots[slot] = entry;
    index.tags[slot] = tag_of(hash);
}

void AliasMap::remove_at(Index& index, std::size_t slot) {
    index.slots[slot] = removed_slot;
    index.tags[slot] = removed_tag;
}

// One walk of the name's probe run both looks for the name and finds where it would go.
bool AliasMap::claim(std::uint32_t index) {
    return claim(index, hash_name(entries_[index].dos_name));
}

void AliasMap::prefetch_slot(std::size_t hash) const {
    std::size_t slot = hash & (by_dos_.slots.size() - 1);
    __builtin_prefetch(&by_dos_.tags[slot]);
    __builtin_prefetch(&by_dos_.slots[slot], 1);
}

bool AliasMap::claim(std::uint32_t index, std::size_t hash) {
    std::string_view name = entries_[index].dos_name;
    std::size_t mask = by_dos_.slots.size() - 1;
    std::uint8_t tag = tag_of(hash);
    std::size_t slot = hash & mask;
    std::size_t first_removed = by_dos_.slots.size();
    for (;; slot = (slot + 1) & mask) {
        std::uint8_t at = by_dos_.tags[slot];
        if (at == free_tag)
            break;
        if (at == removed_tag) {
            if (first_removed == by_dos_.slots.size())
                first_removed = slot;
        } else if (at == tag && entries_[by_dos_.slots[slot]].dos_name.view() == name) {
            return false;
        }
    }
    if (first_removed != by_dos_.slots.size()) {
        slot = first_removed;
    } else {
        ++by_dos_.used;
    }
    by_dos_.slots[slot] = index;
    by_dos_.tags[slot] = tag;
    return true;
}

void AliasMap::index_added(std::uint32_t index) {
    place(added_by_host_, hash_name(entries_[index].host_name), index);
}

void AliasMap::rebuild_dos_index() {
    reset(by_dos_, index_capacity(entries_.size() - dead_));
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dos_name.empty())
            continue; // removed
        place(by_dos_, hash_name(entries_[i].dos_name), i);
    }
}

// From the old index rather than the entries, so that the cost follows the number of
// entries added, not the size of the folder.
void AliasMap::rebuild_added_index() {
    std::vector<std::uint32_t> live;
    for (std::uint32_t at : added_by_host_.slots) {
        if (at != empty_slot && at != removed_slot)
            live.push_back(at);
    }
    reset(added_by_host_, index_capacity(live.size()));
    for (std::uint32_t i : live)
        index_added(i);
}

void AliasMap::compact() {
    if (compacted())
        return;
    auto gone = [](const FolderEntry& entry) { return entry.dos_name.empty(); };
    auto sorted_end = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    auto still_sorted =
        static_cast<std::ptrdiff_t>(sorted_) - std::count_if(entries_.begin(), sorted_end, gone);
    // Removing keeps the order of what stays; the added entries are put in order and
    // merged in, which costs little when few were added.
    std::erase_if(entries_, gone);
    auto middle = entries_.begin() + still_sorted;
    std::sort(middle, entries_.end(), by_host_name);
    if (middle != entries_.end())
        std::inplace_merge(entries_.begin(), middle, entries_.end(), by_host_name);
    sorted_ = entries_.size();
    dead_ = 0;
    added_by_host_ = Index();
    rebuild_dos_index();
}

const FolderEntry* AliasMap::find(std::string_view dos_name) const {
    if (by_dos_.slots.empty() || dos_name.empty())
        return nullptr;
    std::uint32_t index = by_dos_.slots[find_slot(by_dos_, dos_name, false)];
    return index == empty_slot ? nullptr : &entries_[index];
}

std::uint32_t AliasMap::find_host_index(std::string_view host_name, std::size_t* added_slot) const {
    if (host_name.empty())
        return empty_slot;
    if (!added_by_host_.slots.empty()) {
        std::size_t slot = find_slot(added_by_host_, host_name, true);
        if (added_by_host_.slots[slot] != empty_slot) {
            if (added_slot != nullptr)
                *added_slot = slot;
            return added_by_host_.slots[slot];
        }
    }
    auto sorted_end = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    auto it = std::lower_bound(
        entries_.begin(), sorted_end, host_name,
        [](const FolderEntry& entry, std::string_view name) { return entry.host_name < name; });
    if (it == sorted_end || it->host_name != host_name || it->dos_name.empty())
        return empty_slot;
    return static_cast<std::uint32_t>(it - entries_.begin());
}

const FolderEntry* AliasMap::find_host(std::string_view host_name) const {
    std::uint32_t index = find_host_index(host_name, nullptr);
    return index == empty_slot ? nullptr : &entries_[index];
}

const FolderEntry& AliasMap::insert(HostEntry entry, std::string_view dos_name) {
    erase(entry.name);
    // Removed entries are let go of once they outnumber the live ones.
    if (dead_ >= 64 && dead_ * 2 > entries_.size())
        compact();
    if (entries_.size() >= std::numeric_limits<std::uint32_t>::max() - 2)
        compact();
    // Room first: an index is never rebuilt while an entry is between names.
    if (index_is_full(by_dos_.used, by_dos_.slots.size()))
        rebuild_dos_index();
    if (index_is_full(added_by_host_.used, added_by_host_.slots.size()))
        rebuild_added_index();
    auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(FolderEntry{std::move(entry.name), {}, entry.kind});
    index_added(index);
    std::optional<std::string> wanted = canonical_name(dos_name);
    if (wanted && *wanted == dos_name) {
        const std::string& host = entries_[index].host_name;
        bool plain = keeps_its_name(host);
        bool own = plain && *canonical_name(host) == *wanted;
        if (allowed(*wanted, host, own)) {
            bool usual = own || (!plain && *wanted == hashed_alias(host));
            entries_[index].dos_name = ShortName(*wanted);
            if (claim(index)) {
                given(index, own, usual);
                return entries_[index];
            }
        }
    }
    name_in_host_order({index});
    return entries_[index];
}

void AliasMap::erase(std::string_view host_name) {
    std::size_t added_slot = 0;
    std::uint32_t index = find_host_index(host_name, &added_slot);
    if (index == empty_slot)
        return;
    FolderEntry& entry = entries_[index];
    remove_at(by_dos_, find_slot(by_dos_, entry.dos_name, false));
    if (index >= sorted_) {
        remove_at(added_by_host_, added_slot);
        entry.host_name = std::string();
    }
    entry.dos_name = ShortName();
    ++dead_;
}

} // namespace win16::dos
