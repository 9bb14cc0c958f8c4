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
#include "win16/text/ansi.h"
#include "win16/text/utf8.h"

namespace win16::apps {

namespace {

constexpr char tab_width = 8;
constexpr char control_mark = '\xB7'; // the middle dot of the ANSI code page
constexpr char unknown_mark = '?';

// Whether the bytes read as UTF-8 with at least one character beyond ASCII.
bool is_utf8_text(std::string_view bytes) {
    return text::is_utf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) {
               return static_cast<unsigned char>(c) >= 0x80;
           });
}

// A byte that is no UTF-8 reads as the replacement character, which the ANSI set lacks,
// like every character beyond it: each shows as the unknown mark.
std::string ansi_from_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char32_t ch : text::decode_utf8(bytes))
        out.push_back(text::ansi_from_unicode(ch).value_or(unknown_mark));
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
