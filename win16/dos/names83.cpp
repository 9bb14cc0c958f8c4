/*
 * Checks DOS 8.3 names, puts them in canonical form and matches them against find-first patterns.
 * Text from a program goes through split_name for its shape and lengths, after which
 * canonical_name or NamePattern::parse checks the characters. Host names take a stricter single
 * pass in own_short_name. A pattern is held as eleven fixed positions and each candidate is padded
 * to the same layout, so matching compares position by position. Nothing here is shared or changed
 * after parsing, so several threads may match against one pattern.
 */
#include "win16/dos/names83.h"

#include <algorithm>
#include <cstring>

namespace win16::dos {

namespace {

// Besides letters and digits, the punctuation MS-DOS allows in names. Bytes above 127
// stand for code-page characters on DOS; host names are UTF-8, so those get aliases
// instead and a DOS path never carries them.
constexpr std::string_view punctuation = "!#$%&'()-@^_`{}~";

// The parts are views into the text that was split and are valid only as long as it is.
struct Split {
    std::string_view base;
    std::string_view extension;
    bool trailing_dot = false;
};

// Checks shape and lengths but not characters, so that patterns can pass through it: "*.*" splits
// into "*" and "*". Names such as ".TXT", with no base, and "A.B.C", with two dots, give nothing.
std::optional<Split> split_name(std::string_view text) {
    if (text.empty() || text == "." || text == "..")
        return std::nullopt;
    std::size_t dot = text.find('.');
    Split split;
    if (dot == std::string_view::npos) {
        split.base = text;
    } else {
        split.base = text.substr(0, dot);
        split.extension = text.substr(dot + 1);
        split.trailing_dot = split.extension.empty();
        if (split.extension.find('.') != std::string_view::npos)
            return std::nullopt;
    }
    if (split.base.empty() || split.base.size() > max_base_length ||
        split.extension.size() > max_extension_length)
        return std::nullopt;
    return split;
}

bool all_name_chars(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return is_name_char(static_cast<unsigned char>(c)); });
}

} // namespace

// Compares explicit ranges, so the result does not depend on the locale. The dot, the space and
// the wildcards are not name characters; callers deal with dots and wildcards themselves.
bool is_name_char(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return c != 0 && punctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

std::optional<std::string> canonical_name(std::string_view written) {
    std::optional<Split> split = split_name(written);
    if (!split || !all_name_chars(split->base) || !all_name_chars(split->extension))
        return std::nullopt;
    std::string name;
    name.reserve(max_name_length);
    for (char c : split->base)
        name.push_back(upper(c));
    // The dot is written only before an extension, so "foo." and "foo" both become "FOO".
    if (!split->extension.empty()) {
        name.push_back('.');
        for (char c : split->extension)
            name.push_back(upper(c));
    }
    return name;
}

bool keeps_its_name(std::string_view host_name) { return own_short_name(host_name).has_value(); }

// Stricter than canonical_name in one point: "foo." is refused, because its canonical form would
// lose the dot and no longer be the host name's own text.
std::optional<ShortName> own_short_name(std::string_view host_name) {
    // This bound also keeps the writes to the fixed array of twelve characters below in range.
    if (host_name.empty() || host_name.size() > max_name_length)
        return std::nullopt;
    std::array<char, max_name_length> text;
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = 0; i < host_name.size(); ++i) {
        char c = host_name[i];
        if (c == '.') {
            if (dot != std::string_view::npos)
                return std::nullopt;
            dot = i;
        } else if (!is_name_char(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        text[i] = upper(c);
    }
    // For "readme.txt" the dot is at 6, so the base has 6 characters and the extension 10 - 6 - 1
    // = 3.
    std::size_t base = dot == std::string_view::npos ? host_name.size() : dot;
    std::size_t extension = dot == std::string_view::npos ? 0 : host_name.size() - dot - 1;
    // No base, a base or extension too long, or a dot with nothing after it.
    if (base == 0 || base > max_base_length || extension > max_extension_length ||
        (dot != std::string_view::npos && extension == 0))
        return std::nullopt;
    return ShortName(std::string_view(text.data(), host_name.size()));
}

std::string created_host_name(std::string_view written) {
    if (!written.empty() && written.back() == '.')
        written.remove_suffix(1);
    return std::string(written);
}

std::optional<NamePattern> NamePattern::parse(std::string_view text) {
    // Handled first because split_name refuses both. Each such pattern matches only itself.
    if (text == "." || text == "..") {
        NamePattern pattern;
        pattern.fields_ = padded(text);
        return pattern;
    }
    std::optional<Split> split = split_name(text);
    if (!split)
        return std::nullopt;
    NamePattern pattern;
    pattern.fields_.fill(' ');
    auto fill = [&](std::string_view field, std::size_t at, std::size_t width) {
        for (std::size_t i = 0; i < field.size(); ++i) {
            char c = field[i];
            if (c == '*') {
                // The star fills the rest of its field and ends it, so whatever follows is neither
                // used nor checked: "A*B" acts as "A*".
                std::fill(pattern.fields_.begin() + static_cast<std::ptrdiff_t>(at + i),
                          pattern.fields_.begin() + static_cast<std::ptrdiff_t>(at + width), '?');
                pattern.wildcards_ = true;
                return true;
            }
            if (c == '?') {
                pattern.wildcards_ = true;
            } else if (!is_name_char(static_cast<unsigned char>(c))) {
                return false;
            }
            pattern.fields_[at + i] = upper(c);
        }
        return true;
    };
    if (!fill(split->base, 0, max_base_length) ||
        !fill(split->extension, max_base_length, max_extension_length))
        return std::nullopt;
    // True for "*.*" but not for "*", whose extension stays blank and so matches only names
    // without one.
    pattern.matches_all_ = std::all_of(pattern.fields_.begin(), pattern.fields_.end(),
                                       [](char c) { return c == '?'; });
    return pattern;
}

ShortName::ShortName(std::string_view text) {
    // Longer text is cut to twelve characters, so the copy stays inside the array.
    length_ = static_cast<std::uint8_t>(std::min(text.size(), text_.size()));
    std::memcpy(text_.data(), text.data(), length_);
}

NamePattern::Fields NamePattern::padded(std::string_view name) {
    Fields fields;
    fields.fill(' ');
    // The dots of "." and ".." are the name itself; split at the first one, their base would be
    // empty. Other names are laid out in columns: "README.TXT" becomes "README  TXT", with two
    // spaces filling the base.
    std::size_t dot = name == "." || name == ".." ? std::string_view::npos : name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    std::memcpy(fields.data(), base.data(), std::min(base.size(), max_base_length));
    std::memcpy(fields.data() + max_base_length, extension.data(),
                std::min(extension.size(), max_extension_length));
    return fields;
}

bool NamePattern::matches(std::string_view name) const {
    if (matches_all_)
        return true;
    Fields candidate = padded(name);
    for (std::size_t i = 0; i < candidate.size(); ++i) {
        if (fields_[i] != '?' && fields_[i] != candidate[i])
            return false;
    }
    return true;
}

} // namespace win16::dos
