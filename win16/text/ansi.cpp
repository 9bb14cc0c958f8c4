/*
 * Maps single ANSI bytes to Unicode and back, with one table serving both directions; bytes
 * outside 0x80 to 0x9F keep their value.
 */
#include "win16/text/ansi.h"

#include <array>

#include "win16/text/utf8.h"

namespace win16::text {

namespace {

// 0x80 to 0x9F; the holes are the replacement character.
constexpr std::array<char32_t, 32> high = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

} // namespace

char32_t unicode_from_ansi(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return high[byte - 0x80];
    return byte;
}

std::optional<char> ansi_from_unicode(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(ch);
    // Without this test the search would match the first hole and return 0x81.
    if (ch == replacement_character)
        return std::nullopt;
    // U+2019 is found at index 18, giving byte 0x92. U+0080 to U+009F also reach this search and
    // match nothing.
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] == ch)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

std::string utf8_from_ansi(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi)
        append_utf8(out, unicode_from_ansi(static_cast<unsigned char>(c)));
    return out;
}

} // namespace win16::text
