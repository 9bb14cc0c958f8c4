// A file's text as the accessories show it: lines of the platform's ANSI characters, tabs
// expanded, ready to draw.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/dos/expected.h"

namespace win16::apps {

struct TextDocument {
    std::vector<std::string> lines;
    std::size_t widest = 0;      // the longest line's length
    std::size_t widest_line = 0; // its index
};

// The lines of a file's bytes. Lines end at CR LF, LF or CR alone; tabs stop at every
// eighth column; other control characters show as a middle dot. Bytes that are valid
// UTF-8 (as the host's text files mostly are) are read as UTF-8 and shown in ANSI, with
// "?" for a character ANSI has not; any other bytes are ANSI already. After a UTF-8
// mark the bytes are UTF-8 whatever they hold, each invalid byte shown as a "?".
TextDocument text_from_bytes(std::string_view bytes);

// The text part of a Write document: the bytes its header says hold the text. Nothing
// when the bytes are not a Write document.
std::optional<std::string_view> write_document_text(std::string_view bytes);

// The largest file the accessories open; a larger one is refused rather than shown cut.
inline constexpr std::size_t max_document_bytes = std::size_t{8} << 20;

enum class ReadError { cannot_open, too_large };

// The bytes of a host file of at most `limit` bytes.
dos::Expected<std::string, ReadError> read_host_file(const std::string& host_path,
                                                     std::size_t limit);

} // namespace win16::apps
