// DOS file names: a base of one to eight characters and an optional extension of one to
// three, from the characters MS-DOS takes, compared without case. A name's canonical form
// is its upper-case text, "BASE.EXT" or "BASE".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace win16::dos {

inline constexpr std::size_t max_base_length = 8;
inline constexpr std::size_t max_extension_length = 3;
inline constexpr std::size_t max_name_length = max_base_length + 1 + max_extension_length;

// A character MS-DOS takes in a name (lower-case letters count, as DOS upper-cases them).
bool is_name_char(unsigned char c);

constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The canonical form of a name as a program writes it, or nothing when it is not a valid
// 8.3 name. A trailing dot with no extension names the same file as no dot ("FOO." is
// "FOO"), as on DOS; "." and ".." are not names.
std::optional<std::string> canonical_name(std::string_view written);

// Whether a host name can show as a DOS name of its own: a valid 8.3 name whose canonical
// form is its own text apart from case.
bool keeps_its_name(std::string_view host_name);

// The host name that a name written by a program gets when it creates a file: the text
// as written, in the case written, without a trailing dot. Pre: canonical_name(written).
std::string created_host_name(std::string_view written);

// A canonical name held in place, without a heap block of its own: a folder of many
// entries keeps one per entry. Empty until one is given.
class ShortName {
public:
    ShortName() = default;
    // Pre: text is at most max_name_length characters.
    explicit ShortName(std::string_view text);

    std::string_view view() const { return {text_.data(), length_}; }
    operator std::string_view() const { return view(); }
    bool empty() const { return length_ == 0; }
    friend bool operator==(const ShortName& a, const ShortName& b) { return a.view() == b.view(); }

private:
    std::array<char, max_name_length> text_{};
    std::uint8_t length_ = 0;
};

// The DOS name a host name shows as of its own (its text in upper case), made in one pass
// over it, or nothing when it does not keep its name (see keeps_its_name).
std::optional<ShortName> own_short_name(std::string_view host_name);

// A find-first pattern: a name in which "?" stands for any character (or none, at the end
// of a field) and "*" for the rest of its field, matched the way DOS matches directory
// entries, field by field in the padded form.
class NamePattern {
public:
    static std::optional<NamePattern> parse(std::string_view text);

    // Pre: name is a canonical name, ".", or "..".
    bool matches(std::string_view name) const;
    bool has_wildcards() const { return wildcards_; }

private:
    using Fields = std::array<char, max_base_length + max_extension_length>;
    static Fields padded(std::string_view name);

    Fields fields_{};
    bool wildcards_ = false;
    bool matches_all_ = false; // every field wild, as "*.*": no name need be looked at
};

} // namespace win16::dos
