// How a file's bytes become the lines the accessories show.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"
#include "win16/apps/text_document.h"

namespace win16::apps {
namespace {

// Each row is a whole file and the lines it must become, so a change to line ends, tabs or control
// characters fails on the row that names it.
TEST(TextDocument, LinesTabsAndControlCharacters) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A line end closes a line and opens none after it, so "\n\n" is two empty lines, not three,
    // and an empty file has none. A tab fills up to the next multiple of eight: after "a" it is
    // seven spaces, after "1234567" one, after "12345678" a full eight. The NUL is added as a
    // character because a plain literal would end at it.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\nthree\rfour\n", {"one", "two", "three", "four"}},
        {"\n\n", {"", ""}},
        {"a\tb\n\tc\n1234567\tx\n12345678\ty",
         {"a       b", "        c", "1234567 x", "12345678        y"}},
        {std::string("bell\a nul") + '\0' + "del\x7f",
         {"bell\xB7 nul\xB7"
          "del\xB7"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(text_from_bytes(k.bytes).lines, k.lines) << k.bytes;
    // The width is counted after tabs are widened: six letters, two columns of tab and the "x"
    // make 9.
    EXPECT_EQ(text_from_bytes("ab\nabcdef\tx\nabc").widest, 9u);
}

TEST(TextDocument, Utf8IsShownInAnsiAndAnythingElseIsAnsiAlready) {
    struct Case {
        std::string bytes;
        std::string line;
    };
    // A character with no place in ANSI gives one "?", however many bytes it had, while an invalid
    // byte after the mark gives one "?" of its own. Literals are split where the next character is
    // a hex digit, which the escape before it would otherwise take in.
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC"
         "5",
         "\x93quoted\x94 \x80"
         "5"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},                     // beyond ANSI
        {"\xEF\xBB\xBFmarked", "marked"},                       // the UTF-8 mark goes
        {"caf\xE9 cr\xE8me", "caf\xE9 cr\xE8me"},               // not UTF-8: ANSI as it is
        {"caf\xC3\xA9 and caf\xE9", "caf\xC3\xA9 and caf\xE9"}, // one stray byte: all ANSI
        {"\xC0\xAF", "\xC0\xAF"},                               // an overlong form is no UTF-8
        // After the mark, what is not UTF-8 is one "?" a byte and the rest still shows.
        {"\xEF\xBB\xBF"
         "abc\xFF\xFE"
         "ddd",
         "abc??ddd"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\xC3",
         "caf\xE9?"}, // cut at the end
        {"\xEF\xBB\xBF"
         "\xE2\x82"
         "x\xED\xA0\x80",
         "??x???"}, // cut, then a surrogate
        {"\xEF\xBB\xBF"
         "\xF4\x90\x80\x80\xC0\xAF",
         "??????"}, // past U+10FFFF, overlong
    };
    for (const Case& k : cases) {
        TextDocument d = text_from_bytes(k.bytes);
        // Stops the test before d.lines[0] is read from an empty list.
        ASSERT_EQ(d.lines.size(), 1u) << k.bytes;
        EXPECT_EQ(d.lines[0], k.line) << k.bytes;
    }
}

// Builds a 128-byte header, the text, then bytes that must not be shown. The header holds where
// the text ends, counted from the start of the file: 22 bytes of text give 150.
std::string write_document(std::string_view text, std::string_view after) {
    std::string bytes(128, '\0');
    bytes[0] = '\x31';
    bytes[1] = '\xBE';
    bytes[4] = '\x00';
    bytes[5] = '\xAB';
    std::uint32_t end = static_cast<std::uint32_t>(128 + text.size());
    // The end goes in at offset 14 as four bytes, lowest first.
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(14 + i)] = static_cast<char>((end >> (8 * i)) & 0xFF);
    return bytes + std::string(text) + std::string(after);
}

TEST(TextDocument, AMarkedFileOfInvalidBytesShowsEveryByte) {
    // Megabytes of bytes that are no UTF-8 after the mark: one "?" each, and no line lost.
    std::string bytes = "\xEF\xBB\xBF";
    for (int i = 0; i < 100000; ++i)
        bytes += "\xFF\xFE\x80x\n";
    TextDocument d = text_from_bytes(bytes);
    ASSERT_EQ(d.lines.size(), 100000u);
    EXPECT_EQ(d.lines.front(), "???x");
    EXPECT_EQ(d.lines.back(), "???x");
}

TEST(TextDocument, AWriteDocumentsTextIsWhatItsHeaderSays) {
    std::string document = write_document("Dear reader,\r\nhello.\r\n", "\x01\x02PAGEINFO");
    auto text = write_document_text(document);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Dear reader,\r\nhello.\r\n");

    std::string picture = document;
    picture[0] = '\x32';
    EXPECT_TRUE(write_document_text(picture)) << "a document with pictures";

    std::string other = document;
    other[1] = '\xBF';
    EXPECT_FALSE(write_document_text(other));
    std::string past_end = document;
    // Byte 15 is the second byte of the end, so 150 (0x0096) becomes 0x7F96, or 32662, in a file
    // of 160 bytes.
    past_end[15] = '\x7F';
    EXPECT_FALSE(write_document_text(past_end)) << "its text would run past the file";
    // Shorter than the header itself, so the end cannot be relied on even though the first bytes
    // are right.
    EXPECT_FALSE(write_document_text(document.substr(0, 100)));
    EXPECT_FALSE(write_document_text("plain text"));
}

TEST(TextDocument, FilesAreReadWholeOrNotAtAll) {
    test::TempDir dir;
    auto small = dir.file("small.txt", "12345");
    // The limit is inclusive: five bytes pass at 5, and at 4 the file is refused rather than cut.
    auto read = read_host_file(small.string(), 5);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "12345");
    auto big = read_host_file(small.string(), 4);
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error(), ReadError::too_large);
    EXPECT_EQ(read_host_file((dir.path() / "none").string(), 10).error(), ReadError::cannot_open);
    EXPECT_EQ(read_host_file(dir.path().string(), 10).error(), ReadError::cannot_open)
        << "a folder is no file to show";
}

} // namespace
} // namespace win16::apps
