#include "win16/dos/alias_map.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "win16/dos/names83.h"

namespace win16::dos {

namespace {

constexpr std::uint32_t empty_slot = std::numeric_limits<std::uint32_t>::max();

std::size_t hash_name(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// Length of the UTF-8 sequence that starts the text, or 0 when it does not start with a
// valid one; each such character or stray byte becomes one "_" in an alias.
std::size_t utf8_sequence(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF5 || length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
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
            std::size_t length = utf8_sequence(host_name.substr(i));
            mapped.push_back('_');
            i += length == 0 ? 1 : length;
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

std::string alias_name(const AliasParts& parts, unsigned number) {
    char tail[16];
    int tail_length = std::snprintf(tail, sizeof tail, "~%u", number);
    std::size_t kept = max_base_length - std::min<std::size_t>(tail_length, max_base_length - 1);
    std::string name(parts.base, 0, kept);
    name.append(tail, static_cast<std::size_t>(tail_length));
    if (!parts.extension.empty()) {
        name.push_back('.');
        name.append(parts.extension);
    }
    return name;
}

} // namespace

AliasMap::AliasMap(std::vector<HostEntry> host_entries) {
    std::sort(host_entries.begin(), host_entries.end(),
              [](const HostEntry& a, const HostEntry& b) { return a.name < b.name; });
    entries_.reserve(host_entries.size());
    for (HostEntry& entry : host_entries)
        entries_.push_back(FolderEntry{std::move(entry.name), {}, entry.kind});

    std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, entries_.size() * 2));
    slots_.assign(capacity, empty_slot);

    // Names that can stand as themselves claim them first, in host order, so that of two
    // names that differ only in case the one that sorts first keeps its name.
    std::vector<std::uint32_t> need_alias;
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        FolderEntry& entry = entries_[i];
        if (keeps_its_name(entry.host_name)) {
            entry.dos_name = *canonical_name(entry.host_name);
            if (claim(i))
                continue;
        }
        need_alias.push_back(i);
    }

    // Each alias stem remembers the number it got to, so a folder of many long names that
    // share their first letters numbers them in one pass rather than searching from ~1
    // for each.
    std::unordered_map<std::string, unsigned> next_number;
    for (std::uint32_t i : need_alias) {
        AliasParts parts = alias_parts(entries_[i].host_name);
        unsigned& number = next_number[parts.base.substr(0, 6) + "." + parts.extension];
        do {
            entries_[i].dos_name = alias_name(parts, ++number);
        } while (!claim(i));
    }
}

std::size_t AliasMap::slot_of(std::string_view dos_name) const {
    std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash_name(dos_name) & mask;
    while (slots_[slot] != empty_slot && entries_[slots_[slot]].dos_name != dos_name)
        slot = (slot + 1) & mask;
    return slot;
}

bool AliasMap::claim(std::uint32_t index) {
    std::size_t slot = slot_of(entries_[index].dos_name);
    if (slots_[slot] != empty_slot)
        return false;
    slots_[slot] = index;
    return true;
}

const FolderEntry* AliasMap::find(std::string_view dos_name) const {
    if (slots_.empty())
        return nullptr;
    std::uint32_t index = slots_[slot_of(dos_name)];
    return index == empty_slot ? nullptr : &entries_[index];
}

const FolderEntry* AliasMap::find_host(std::string_view host_name) const {
    auto it = std::lower_bound(
        entries_.begin(), entries_.end(), host_name,
        [](const FolderEntry& entry, std::string_view name) { return entry.host_name < name; });
    return it != entries_.end() && it->host_name == host_name ? &*it : nullptr;
}

} // namespace win16::dos
