// Texts with '&' mnemonics ("&File", "Save &As", "R&&D"): the text as it shows, without them.
#pragma once

#include <string>
#include <string_view>

namespace win16::user {

// "&File" shows as "File"; "&&" shows as one '&'.
inline std::string without_mnemonic(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// A menu text as the user reads it: '&' prefixes and a leading '\b' dropped.
std::string shown_menu_text(std::string_view text);
// Whether two menu texts name the same item, with or without '&', a leading '\b' and the
// accelerator after a tab.
bool same_menu_text(std::string_view a, std::string_view b);

} // namespace win16::user
