#include "win16/dos/session_names.h"

#include <bit>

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

// Spreads every input bit over the whole word (the finishing step of splitmix64).
std::uint64_t spread(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A fingerprint of a host name: FNV-1a from a start of its own, spread. Two host names that
// meet on one alias and on one fingerprint as well would be taken for one; at 64 bits that is
// a chance of about one in 10^19 for each such pair.
std::uint64_t fingerprint(std::string_view host_name) {
    std::uint64_t x = 0x6a09e667f3bcc908ull;
    for (char c : host_name) {
        x ^= static_cast<unsigned char>(c);
        x *= 1099511628211ull;
    }
    return spread(x);
}

std::string key(const std::string& folder, std::string_view name) {
    std::string text;
    text.reserve(folder.size() + 1 + name.size());
    text += folder;
    text.push_back('\0');
    text += name;
    return text;
}

} // namespace

std::size_t SessionNames::find_slot(std::uint64_t name) const {
    std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(spread(name)) & mask;
    while (slots_[slot].name != 0 && slots_[slot].name != name)
        slot = (slot + 1) & mask;
    return slot;
}

bool SessionNames::may_alias(std::string_view dos_name, std::string_view host_name) const {
    if (slots_.empty())
        return true;
    const Slot& slot = slots_[find_slot(pack(dos_name))];
    return slot.name == 0 || slot.host == fingerprint(host_name);
}

void SessionNames::aliased(std::string_view dos_name, std::string_view host_name) {
    // At most three quarters full, so that a search for a name not there stops soon.
    if ((used_ + 1) * 4 > slots_.size() * 3) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(64, std::bit_ceil(old.size() * 2)), Slot());
        for (const Slot& slot : old) {
            if (slot.name != 0)
                slots_[find_slot(slot.name)] = slot;
        }
    }
    std::uint64_t name = pack(dos_name);
    Slot& slot = slots_[find_slot(name)];
    if (slot.name != 0)
        return;
    slot = Slot{name, fingerprint(host_name)};
    ++used_;
}

std::optional<std::string> SessionNames::settled_name(const std::string& folder,
                                                      std::string_view host_name) const {
    auto found = settled_by_host_.find(key(folder, host_name));
    if (found == settled_by_host_.end())
        return std::nullopt;
    return std::string(found->second.view());
}

bool SessionNames::settled_for_other(const std::string& folder, std::string_view dos_name,
                                     std::string_view host_name) const {
    auto found = settled_by_dos_.find(key(folder, dos_name));
    return found != settled_by_dos_.end() && found->second != host_name;
}

void SessionNames::settle(const std::string& folder, std::string_view host_name,
                          std::string_view dos_name) {
    settled_folders_.insert(folder);
    settled_by_host_[key(folder, host_name)] = ShortName(dos_name);
    settled_by_dos_.try_emplace(key(folder, dos_name), host_name);
}

std::size_t SessionNames::bytes_held() const {
    std::size_t bytes = slots_.capacity() * sizeof(Slot);
    // A node of each map: the key and the value, and a link and a hash beside them.
    for (const auto& [k, v] : settled_by_host_)
        bytes += k.capacity() + sizeof(k) + sizeof(v) + 2 * sizeof(void*);
    for (const auto& [k, v] : settled_by_dos_)
        bytes += k.capacity() + v.capacity() + sizeof(k) + sizeof(v) + 2 * sizeof(void*);
    for (const std::string& f : settled_folders_)
        bytes += f.capacity() + sizeof(f) + 2 * sizeof(void*);
    return bytes;
}

} // namespace win16::dos
