#include "win16/dos/session_names.h"

#include <bit>

#include "win16/dos/name_hash.h"

namespace win16::dos {

namespace {

// The characters of a canonical name, each a digit from 1 up; 0 pads a field. Eight base
// and three extension digits of base 53 fit one 64-bit word (53 to the eleventh is below
// two to the sixty-fourth), so a packed name is exact and never 0.
constexpr std::string_view name_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'()-@^_`{}~";
static_assert(name_chars.size() == 52);

std::uint64_t pack(std::string_view canonical) {
    std::size_t dot = canonical.find('.');
    std::string_view base = canonical.substr(0, dot);
    std::string_view extension =
        dot == std::string_view::npos ? std::string_view() : canonical.substr(dot + 1);
    std::uint64_t packed = 0;
    auto field = [&](std::string_view text, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            std::size_t digit = i < text.size() ? name_chars.find(text[i]) + 1 : 0;
            packed = packed * 53 + digit;
        }
    };
    field(base, max_base_length);
    field(extension, max_extension_length);
    return packed;
}

// A fingerprint of a host name: FNV-1a from a start of its own, spread. Two host names that
// meet on one alias and on one fingerprint as well would be taken for one; at 64 bits that is
// a chance of about one in 10^19 for each such pair.
std::uint64_t fingerprint(std::string_view host_name) {
    return spread(fnv(0x6a09e667f3bcc908ull, host_name));
}

std::string unpack(std::uint64_t packed) {
    char digits[max_base_length + max_extension_length];
    for (std::size_t i = sizeof digits; i-- > 0;) {
        std::uint64_t digit = packed % 53;
        packed /= 53;
        digits[i] = digit == 0 ? '\0' : name_chars[digit - 1];
    }
    std::string name;
    for (std::size_t i = 0; i < max_base_length && digits[i] != '\0'; ++i)
        name.push_back(digits[i]);
    for (std::size_t i = max_base_length; i < sizeof digits && digits[i] != '\0'; ++i) {
        if (i == max_base_length)
            name.push_back('.');
        name.push_back(digits[i]);
    }
    return name;
}

} // namespace

std::size_t SessionNames::Table::slot_of(std::uint64_t key) const {
    std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(spread(key)) & mask;
    while (slots_[slot].key != 0 && slots_[slot].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

const std::uint64_t* SessionNames::Table::find(std::uint64_t key) const {
    if (slots_.empty())
        return nullptr;
    const Slot& slot = slots_[slot_of(key)];
    return slot.key == 0 ? nullptr : &slot.value;
}

void SessionNames::Table::put(std::uint64_t key, std::uint64_t value, bool replace) {
    if ((used_ + 1) * 4 > slots_.size() * 3) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(64, old.size() * 2), Slot());
        for (const Slot& slot : old) {
            if (slot.key != 0)
                slots_[slot_of(slot.key)] = slot;
        }
    }
    Slot& slot = slots_[slot_of(key)];
    if (slot.key == 0) {
        slot = Slot{key, value};
        ++used_;
    } else if (replace) {
        slot.value = value;
    }
}

// The key of a name in one folder: the folder's number and the name's 64 bits, spread.
// Never 0, which marks a free slot (one key in 2^64 is folded onto 1).
std::uint64_t SessionNames::folder_key(const std::string& folder, std::uint64_t name) const {
    auto found = folders_.find(folder);
    std::uint64_t number = found == folders_.end() ? 0 : found->second;
    std::uint64_t key = spread(spread(number + 1) ^ name);
    return key == 0 ? 1 : key;
}

bool SessionNames::may_alias(std::string_view dos_name, std::string_view host_name) const {
    const std::uint64_t* host = aliases_.find(pack(dos_name));
    return host == nullptr || *host == fingerprint(host_name);
}

void SessionNames::aliased(std::string_view dos_name, std::string_view host_name) {
    aliases_.put(pack(dos_name), fingerprint(host_name), false);
}

std::optional<std::string> SessionNames::settled_name(const std::string& folder,
                                                      std::string_view host_name) const {
    if (!has_settled(folder))
        return std::nullopt;
    const std::uint64_t* dos = settled_by_host_.find(folder_key(folder, fingerprint(host_name)));
    if (dos == nullptr)
        return std::nullopt;
    return unpack(*dos);
}

bool SessionNames::settled_for_other(const std::string& folder, std::string_view dos_name,
                                     std::string_view host_name) const {
    if (!has_settled(folder))
        return false;
    const std::uint64_t* host = settled_by_dos_.find(folder_key(folder, pack(dos_name)));
    return host != nullptr && *host != fingerprint(host_name);
}

void SessionNames::settle(const std::string& folder, std::string_view host_name,
                          std::string_view dos_name, bool holder) {
    folders_.try_emplace(folder, static_cast<std::uint32_t>(folders_.size()));
    std::uint64_t dos = pack(dos_name);
    std::uint64_t host = fingerprint(host_name);
    // A holder needs no name of its own on a later read, since its name is its own; the
    // others' names are aliases, which no other host name takes anyway.
    if (holder)
        settled_by_dos_.put(folder_key(folder, dos), host, false); // the first keeps it
    else
        settled_by_host_.put(folder_key(folder, host), dos, true);
}

std::size_t SessionNames::bytes_held() const {
    std::size_t bytes = aliases_.bytes() + settled_by_host_.bytes() + settled_by_dos_.bytes();
    // A node of the folders' map: its name and number, and a link and a hash beside them.
    for (const auto& [folder, number] : folders_)
        bytes += sizeof(folder) + folder.capacity() + sizeof(number) + 2 * sizeof(void*);
    return bytes;
}

} // namespace win16::dos
