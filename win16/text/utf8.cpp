/*
 * Converts between UTF-8 and Unicode characters, one character at a time. decode_utf8_char holds
 * the rules for what is valid, and the whole-string decoder, the validity check and the cut-short
 * test rely on it; append_utf8 does the reverse for encode_utf8. Converting bad input does not
 * fail: either direction puts the replacement character in its place.
 */
#include "win16/text/utf8.h"

namespace win16::text {

namespace {

// Length 1 makes a caller skip just the bad byte, so a good character right after it is still
// read.
constexpr Utf8Char invalid_byte{replacement_character, 1, false};

} // namespace

bool is_scalar_value(char32_t ch) { return ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF); }

Utf8Char decode_utf8_char(std::string_view bytes) {
    if (bytes.empty())
        return {};
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length;
    char32_t ch;
    char32_t shortest; // the least value that needs this many bytes
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, ch = lead & 0x1F, shortest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, ch = lead & 0x0F, shortest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, ch = lead & 0x07, shortest = 0x10000;
    else
        return invalid_byte; // a continuation byte, C0, C1 (always overlong) or F5 and above
    if (bytes.size() < length)
        return invalid_byte;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80)
            return invalid_byte;
        ch = (ch << 6) | (at(i) & 0x3F);
    }
    // Catches what the lead byte alone lets through: E0 80 80 gives 0, below 0x800, and ED A0 80
    // gives the surrogate D800.
    if (ch < shortest || !is_scalar_value(ch))
        return invalid_byte;
    return {ch, length, true};
}

bool is_cut_short_utf8(std::string_view bytes) {
    if (bytes.empty())
        return false;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A byte that can start no multi-byte character has length 0, so it ends here as not cut
    // short.
    if (bytes.size() >= length)
        return false;
    // Cut short when some completion is a character. Only the second byte has bounds of
    // its own (at least A0 after E0, at least 90 after F0); 80 completes everything else.
    std::string whole(bytes);
    const bool second = bytes.size() == 1;
    // E2 82 becomes E2 82 80, which is valid, so it was cut short; ED A0 becomes ED A0 80, a
    // surrogate, so it was not.
    whole.push_back(second && lead == 0xE0 ? '\xA0' : second && lead == 0xF0 ? '\x90' : '\x80');
    whole.resize(length, '\x80');
    return decode_utf8_char(whole).valid;
}

std::u32string decode_utf8(std::string_view bytes) {
    std::u32string out;
    // Each character uses up at least one byte, so this is room enough.
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        Utf8Char c = decode_utf8_char(bytes);
        out.push_back(c.ch);
        bytes.remove_prefix(c.length);
    }
    return out;
}

bool is_utf8(std::string_view bytes) {
    while (!bytes.empty()) {
        Utf8Char c = decode_utf8_char(bytes);
        if (!c.valid)
            return false;
        bytes.remove_prefix(c.length);
    }
    return true;
}

void append_utf8(std::string& out, char32_t ch) {
    // Keeps the appended bytes valid UTF-8: a surrogate such as D800 is written as EF BF BD.
    if (!is_scalar_value(ch))
        ch = replacement_character;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        // For U+20AC the three parts are 2, 2 and 0x2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string encode_utf8(std::u32string_view characters) {
    std::string out;
    out.reserve(characters.size());
    for (char32_t ch : characters)
        append_utf8(out, ch);
    return out;
}

} // namespace win16::text
