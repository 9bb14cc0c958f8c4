// UTF-8, the host's encoding of text, read and written by one rule for the whole environment.
//
// A character is a Unicode scalar value (U+0000 to U+10FFFF, surrogates excepted) in its
// shortest form. A byte that starts no such character (a continuation byte out of place, a
// byte that begins no sequence, a sequence cut short or broken by a byte that does not
// continue it, an overlong form, a surrogate, a value past U+10FFFF) is invalid on its own:
// it reads as one U+FFFD REPLACEMENT CHARACTER, and reading goes on at the very next byte.
// So every byte is looked at a bounded number of times, and a valid character after an
// invalid byte is never swallowed by it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win16::text {

inline constexpr char32_t replacement_character = 0xFFFD;

// The first character of some bytes: its value and how many bytes it takes (1 to 4). An
// invalid byte is {replacement_character, 1, false}; no bytes at all are {0, 0, false}.
struct Utf8Char {
    char32_t ch = 0;
    std::size_t length = 0;
    bool valid = false;
};
Utf8Char decode_utf8_char(std::string_view bytes);

// Every character of the bytes, an invalid byte as one replacement character.
std::u32string decode_utf8(std::string_view bytes);

// Whether the bytes are the start of a character that more bytes would complete: what a
// reader of a stream waits on rather than calling the first byte invalid.
bool is_cut_short_utf8(std::string_view bytes);

// Whether the bytes are UTF-8 throughout (no invalid byte).
bool is_utf8(std::string_view bytes);

bool is_scalar_value(char32_t ch);

// The UTF-8 of a character; what is no scalar value is written as the replacement
// character, so the result always reads back.
void append_utf8(std::string& out, char32_t ch);
std::string encode_utf8(std::u32string_view characters);

} // namespace win16::text
