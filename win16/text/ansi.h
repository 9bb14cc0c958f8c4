// The platform's character set (the ANSI code page, Windows-1252): one byte a character.
// It is Latin-1 but for 0x80-0x9F, where it has typographic characters and five holes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win16::text {

// The character a byte stands for; a hole is the replacement character. Control bytes
// stand for the control characters of the same value.
char32_t unicode_from_ansi(unsigned char byte);

// The byte that stands for a character, or none when the set lacks it (and for U+0080 to
// U+009F, which the set spends on other characters).
std::optional<char> ansi_from_unicode(char32_t ch);

// ANSI text as UTF-8, for the host.
std::string utf8_from_ansi(std::string_view ansi);

} // namespace win16::text
