#include "win16/apps/text_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "win16/dos/read_bounded.h"
#include "win16/dos/unique_fd.h"

namespace win16::apps {

namespace {

constexpr char tab_width = 8;
constexpr char control_mark = '\xB7'; // the middle dot of the ANSI code page
constexpr char unknown_mark = '?';
constexpr char32_t replacement_character = 0xFFFD;

// The ANSI code page differs from Latin-1 only in 0x80-0x9F, where it has these
// characters (0 where it has none).
constexpr std::array<char32_t, 32> ansi_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ansi_of(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(ch);
    for (std::size_t i = 0; i < ansi_high.size(); ++i) {
        if (ansi_high[i] == ch)
            return static_cast<char>(0x80 + i);
    }
    return unknown_mark;
}

// The length of the UTF-8 sequence at the start of the bytes, or 0 when none starts
// there (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t utf8_length(std::string_view bytes, char32_t& ch) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    unsigned char lead = at(0);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        ch = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, ch = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, ch = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, ch = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80)
            return 0;
        ch = (ch << 6) | (at(i) & 0x3F);
    }
    if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return 0;
    return length;
}

// Whether the bytes read as UTF-8 with at least one character beyond ASCII.
bool is_utf8_text(std::string_view bytes) {
    bool beyond_ascii = false;
    while (!bytes.empty()) {
        char32_t ch;
        std::size_t length = utf8_length(bytes, ch);
        if (length == 0)
            return false;
        beyond_ascii = beyond_ascii || length > 1;
        bytes.remove_prefix(length);
    }
    return beyond_ascii;
}

// A byte that starts no UTF-8 sequence becomes one replacement character and the reading
// goes on at the next byte, so every byte is looked at a bounded number of times.
std::string ansi_from_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t ch = 0;
        std::size_t length = utf8_length(bytes, ch);
        if (length == 0) {
            ch = replacement_character;
            length = 1;
        }
        out.push_back(ansi_of(ch));
        bytes.remove_prefix(length);
    }
    return out;
}

std::uint32_t little_endian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

} // namespace

TextDocument text_from_bytes(std::string_view bytes) {
    constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
    std::string converted;
    if (bytes.substr(0, utf8_mark.size()) == utf8_mark) {
        bytes.remove_prefix(utf8_mark.size());
        converted = ansi_from_utf8(bytes);
        bytes = converted;
    } else if (is_utf8_text(bytes)) {
        converted = ansi_from_utf8(bytes);
        bytes = converted;
    }

    TextDocument document;
    std::string line;
    bool open_line = false;
    auto end_line = [&] {
        if (line.size() > document.widest) {
            document.widest = line.size();
            document.widest_line = document.lines.size();
        }
        document.lines.push_back(std::move(line));
        line.clear();
        open_line = false;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            end_line();
            continue;
        }
        open_line = true;
        if (c == '\t')
            line.append(static_cast<std::size_t>(tab_width - line.size() % tab_width), ' ');
        else if (c < 0x20 || c == 0x7F)
            line.push_back(control_mark);
        else
            line.push_back(static_cast<char>(c));
    }
    if (open_line)
        end_line();
    return document;
}

std::optional<std::string_view> write_document_text(std::string_view bytes) {
    // The header is 128 bytes: a word 0xBE31 (0xBE32 with pictures), a zero word, and at
    // offset 14 the offset just past the text, which starts right after the header.
    constexpr std::size_t header = 128;
    if (bytes.size() < header)
        return std::nullopt;
    std::uint32_t ident = little_endian(bytes, 0, 2);
    if ((ident != 0xBE31 && ident != 0xBE32) || little_endian(bytes, 2, 2) != 0)
        return std::nullopt;
    std::uint32_t text_end = little_endian(bytes, 14, 4);
    if (text_end < header || text_end > bytes.size())
        return std::nullopt;
    return bytes.substr(header, text_end - header);
}

dos::Expected<std::string, ReadError> read_host_file(const std::string& host_path,
                                                     std::size_t limit) {
    dos::UniqueFd fd(::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid())
        return dos::failure(ReadError::cannot_open);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return dos::failure(ReadError::cannot_open);
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        return dos::failure(ReadError::too_large);
    std::string bytes;
    switch (dos::read_bounded(fd.get(), limit, bytes)) { // the file may grow while it is read
    case dos::ReadOutcome::complete: return bytes;
    case dos::ReadOutcome::too_long: return dos::failure(ReadError::too_large);
    case dos::ReadOutcome::failed: break;
    }
    return dos::failure(ReadError::cannot_open);
}

} // namespace win16::apps
