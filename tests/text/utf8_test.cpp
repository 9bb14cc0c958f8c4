/*
 * Checks UTF-8 decoding and encoding and the 8-bit ANSI set against fixed bytes and code points,
 * most of them at the edges where a rule changes. The single-character decoder is tried first,
 * then whole-string decoding, which must step over broken input one byte at a time. Encoding is
 * checked by decoding its result again, so those cases rely on the decoder being right. The ANSI
 * cases go both ways between bytes and code points, and end with a conversion from ANSI text to
 * UTF-8.
 */
#include "win16/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "win16/text/ansi.h"

namespace win16::text {
namespace {

// For an invalid row, ch and length are placeholders that the test does not read; it expects the
// replacement character and a length of one instead.
struct CharCase {
    const char* what;
    std::string_view bytes;
    char32_t ch;        // when valid
    std::size_t length; // when valid
    bool valid;
};

// Valid and invalid rows meet at the limits: C2 80 is the least two-byte form, while C1 BF would
// encode 0x7F in two bytes and is refused. For a valid row, E2 82 AC gives 0x2000 + 0x80 + 0x2C =
// 0x20AC. The NUL row passes its length, since a view made from the bare literal would end before
// the zero byte.
const CharCase char_cases[] = {
    {"ASCII", "A", U'A', 1, true},
    {"NUL", std::string_view("\0", 1), 0, 1, true},
    {"two bytes", "\xC3\xA9", 0xE9, 2, true},
    {"least of two bytes", "\xC2\x80", 0x80, 2, true},
    {"three bytes", "\xE2\x82\xAC", 0x20AC, 3, true},
    {"least of three bytes", "\xE0\xA0\x80", 0x800, 3, true},
    {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3, true},
    {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3, true},
    {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4, true},
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
    {"only the first character", "\xC3\xA9\xC3\xA9", 0xE9, 2, true},
    {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0, false},
    {"lead F5", "\xF5\x80\x80\x80", 0, 0, false},
    {"byte FF", "\xFF", 0, 0, false},
    {"byte FE", "\xFE\x80", 0, 0, false},
    {"high surrogate", "\xED\xA0\x80", 0, 0, false},
    {"low surrogate", "\xED\xBF\xBF", 0, 0, false},
    {"overlong NUL", "\xC0\x80", 0, 0, false},
    {"overlong two bytes", "\xC1\xBF", 0, 0, false},
    {"overlong three bytes", "\xE0\x9F\xBF", 0, 0, false},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0, false},
    {"continuation byte alone", "\x80", 0, 0, false},
    {"last continuation byte alone", "\xBF", 0, 0, false},
    {"cut short after one byte", "\xC3", 0, 0, false},
    {"cut short after two of three", "\xE2\x82", 0, 0, false},
    {"cut short after three of four", "\xF0\x9F\x98", 0, 0, false},
    {"second byte no continuation", "\xC3\x41", 0, 0, false},
    {"third byte no continuation", "\xE2\x82\x41", 0, 0, false},
    {"fourth byte a new lead", "\xF0\x9F\x98\xC3\xA9", 0, 0, false},
};

TEST(Utf8, DecodesOneCharacterOrOneInvalidByte) {
    for (const CharCase& c : char_cases) {
        Utf8Char got = decode_utf8_char(c.bytes);
        EXPECT_EQ(got.valid, c.valid) << c.what;
        if (c.valid) {
            EXPECT_EQ(got.ch, c.ch) << c.what;
            EXPECT_EQ(got.length, c.length) << c.what;
        } else {
            // The documented rule: an invalid byte is one replacement character, alone.
            EXPECT_EQ(got.ch, replacement_character) << c.what;
            EXPECT_EQ(got.length, 1u) << c.what;
        }
    }
    // Empty input is the one case of length zero, which tells the end of the text from an invalid
    // byte.
    EXPECT_EQ(decode_utf8_char("").length, 0u);
}

// In the first string FF gives one replacement, the unfinished E2 82 two, and the surrogate ED A0
// 80 three. The literal is split before the b because a hex escape takes in every hex digit after
// it.
TEST(Utf8, ReadingGoesOnAtTheByteAfterAnInvalidOne) {
    // A broken sequence never swallows the character that breaks it.
    EXPECT_EQ(decode_utf8("a\xC3\xA9\xFF\xE2\x82"
                          "b\xED\xA0\x80\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0xE9, 0xFFFD, 0xFFFD, 0xFFFD, U'b', 0xFFFD, 0xFFFD, 0xFFFD,
                              0x1F600}));
    EXPECT_EQ(decode_utf8("\xE2\x82\xC3\xA9"), (std::u32string{0xFFFD, 0xFFFD, 0xE9}));
    EXPECT_TRUE(is_utf8("plain \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"));
    EXPECT_TRUE(is_utf8(""));
    EXPECT_FALSE(is_utf8("plain \xC3"));
    EXPECT_FALSE(is_utf8("\xED\xA0\x80"));
}

// The values stand on both sides of each change in encoded length: 0x7F takes one byte and 0x80
// two, 0x7FF two and 0x800 three, 0xFFFF three and 0x10000 four.
TEST(Utf8, EncodesEveryScalarValueAndReadsItBack) {
    for (char32_t ch : {U'\0', U'A', char32_t(0x7F), char32_t(0x80), char32_t(0x7FF),
                        char32_t(0x800), char32_t(0xD7FF), char32_t(0xE000), char32_t(0xFFFF),
                        char32_t(0x10000), char32_t(0x10FFFF)}) {
        std::string bytes;
        append_utf8(bytes, ch);
        Utf8Char back = decode_utf8_char(bytes);
        EXPECT_TRUE(back.valid) << static_cast<unsigned>(ch);
        EXPECT_EQ(back.ch, ch);
        // Equal lengths show that the decoder used up everything the encoder wrote.
        EXPECT_EQ(back.length, bytes.size());
    }
    // What is no scalar value is written as the replacement character.
    EXPECT_EQ(encode_utf8(std::u32string{0xD800, 0xDFFF, 0x110000, U'x'}),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx");
}

// The second byte can already rule out completion: E0 A0 may still become a character, but E0 80
// could only be overlong, and F4 90 would pass U+10FFFF.
TEST(Utf8, CutShortOnlyWhenMoreBytesCanCompleteACharacter) {
    struct Case {
        std::string_view bytes;
        bool cut_short;
    };
    const Case cases[] = {
        {"\xC3", true},      {"\xE2\x82", true},  {"\xE0", true},
        {"\xE0\xA0", true},  {"\xF0", true},      {"\xF0\x9F\x98", true},
        {"\xF4\x8F", true},  {"\xE0\x80", false}, {"\xED\xA0", false},
        {"\xF0\x8F", false}, {"\xF4\x90", false}, {"\xC3\xA9", false},
        {"\xC3\x41", false}, {"\x80", false},     {"\xC0", false},
        {"\xF5", false},     {"A", false},        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_cut_short_utf8(c.bytes), c.cut_short) << testing::PrintToString(c.bytes);
}

TEST(Ansi, MapsThePlatformCharacterSet) {
    EXPECT_EQ(unicode_from_ansi('A'), U'A');
    EXPECT_EQ(unicode_from_ansi(0x80), char32_t(0x20AC));
    EXPECT_EQ(unicode_from_ansi(0x9F), char32_t(0x0178));
    EXPECT_EQ(unicode_from_ansi(0x81), replacement_character); // a hole of the set
    EXPECT_EQ(unicode_from_ansi(0xE9), char32_t(0xE9));
    EXPECT_EQ(ansi_from_unicode(0x20AC), '\x80');
    EXPECT_EQ(ansi_from_unicode(0xE9), '\xE9');
    EXPECT_EQ(ansi_from_unicode(0x85), std::nullopt); // spent on the ellipsis
    EXPECT_EQ(ansi_from_unicode(replacement_character), std::nullopt);
    EXPECT_EQ(ansi_from_unicode(0x100), std::nullopt);
    // Each byte that has a character must come back as itself; the holes are skipped because they
    // all share the replacement character, which has no byte.
    for (int byte = 0; byte < 256; ++byte) {
        char32_t ch = unicode_from_ansi(static_cast<unsigned char>(byte));
        if (ch != replacement_character) {
            EXPECT_EQ(ansi_from_unicode(ch), static_cast<char>(byte)) << byte;
        }
    }
    EXPECT_EQ(utf8_from_ansi("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
}

} // namespace
} // namespace win16::text
