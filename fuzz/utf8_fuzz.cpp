// The text codec over any bytes. Properties: every byte is read, as part of one character or
// as one replacement character; a character read is a scalar value whose UTF-8 is exactly
// the bytes it came from; text reads back from what it encodes to; ANSI text maps to UTF-8
// and back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "win16/text/ansi.h"
#include "win16/text/utf8.h"

using namespace win16::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t characters = 0;
    bool all_valid = true;
    for (std::string_view rest = bytes; !rest.empty();) {
        Utf8Char c = decode_utf8_char(rest);
        FUZZ_CHECK(c.length >= 1 && c.length <= 4 && c.length <= rest.size(),
                   "a character of no bytes or past the end");
        FUZZ_CHECK(is_scalar_value(c.ch), "no scalar value read");
        if (c.valid) {
            std::string again;
            append_utf8(again, c.ch);
            FUZZ_CHECK(again == rest.substr(0, c.length), "a character not in its shortest form");
        } else {
            FUZZ_CHECK(c.ch == replacement_character && c.length == 1,
                       "an invalid byte read otherwise than the rule says");
            all_valid = false;
        }
        rest.remove_prefix(c.length);
        ++characters;
    }
    const std::u32string decoded = decode_utf8(bytes);
    FUZZ_CHECK(decoded.size() == characters, "decoding the whole and one by one disagree");
    FUZZ_CHECK(is_utf8(bytes) == all_valid, "is_utf8 disagrees with the characters read");
    const std::string encoded = encode_utf8(decoded);
    FUZZ_CHECK(is_utf8(encoded), "encoded text that is no UTF-8");
    FUZZ_CHECK(decode_utf8(encoded) == decoded, "encoded text does not read back");
    FUZZ_CHECK(!all_valid || encoded == bytes, "valid UTF-8 changed by reading and writing it");

    // What a stream reader waits on is never a whole character, nor more than three bytes.
    if (is_cut_short_utf8(bytes)) {
        FUZZ_CHECK(!decode_utf8_char(bytes).valid, "a character cut short read as whole");
        FUZZ_CHECK(bytes.size() < 4, "four bytes cut short");
    }

    const std::string ansi_utf8 = utf8_from_ansi(bytes);
    FUZZ_CHECK(is_utf8(ansi_utf8), "ANSI text written as something other than UTF-8");
    std::size_t shown = 0;
    for (char32_t ch : decode_utf8(ansi_utf8)) {
        if (ch != replacement_character) {
            std::optional<char> byte = ansi_from_unicode(ch);
            FUZZ_CHECK(byte && *byte == bytes[shown], "an ANSI character that does not map back");
        }
        ++shown;
    }
    FUZZ_CHECK(shown == bytes.size(), "ANSI text lost or gained characters");
    return 0;
}
