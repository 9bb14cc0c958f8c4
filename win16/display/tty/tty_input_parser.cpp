#include "win16/display/tty/tty_input_parser.h"

#include <cassert>

#include "win16/display/tty/tty_input_sequences.h"
#include "win16/text/ansi.h"
#include "win16/text/utf8.h"

namespace win16::display::tty {

using user::KeyEvent;
using user::Modifiers;

namespace detail {

ParseStep event(std::size_t consumed, InputWhat what) {
    return ParseStep{ParseStep::Status::event, consumed, std::move(what)};
}

ParseStep ignored(std::size_t consumed) {
    return ParseStep{ParseStep::Status::ignored, consumed, std::nullopt};
}

// Relies on the defaults of ParseStep: status incomplete and nothing consumed, so the bytes stay
// for the next try.
ParseStep incomplete() { return ParseStep{}; }

Modifiers operator|(Modifiers a, Modifiers b) {
    return Modifiers{a.shift || b.shift, a.ctrl || b.ctrl, a.alt || b.alt};
}

Modifiers modifiers_from_parameter(int parameter) {
    if (parameter <= 1)
        return {};
    // Parameter 6 gives bits 5, which is shift and ctrl. Alt and meta both become alt.
    int bits = parameter - 1;
    return Modifiers{(bits & 1) != 0, (bits & 4) != 0, (bits & (2 | 8)) != 0};
}

std::optional<KeyEvent> control_key(unsigned char byte) {
    switch (byte) {
    case '\r':
    case '\n': // what a paste or a scripted terminal sends for Enter
        return KeyEvent{VK_RETURN, '\r', {}};
    case '\t': return KeyEvent{VK_TAB, '\t', {}};
    case 0x08:
    case 0x7F: return KeyEvent{VK_BACK, '\b', {}};
    case 0x1B: return KeyEvent{VK_ESCAPE, '\x1b', {}};
    case 0x00: // Ctrl+Space (and Ctrl+@)
        return KeyEvent{VK_SPACE, ' ', Modifiers{false, true, false}};
    default: break;
    }
    // Tab, Enter, Backspace and their Ctrl+letter twins share a byte and were taken above as the
    // named keys. Byte 3 gives the key 'C' with ctrl, and keeps 3 as its character.
    if (byte >= 1 && byte <= 26)
        return KeyEvent{UINT('A' + byte - 1), static_cast<char>(byte),
                        Modifiers{false, true, false}};
    return std::nullopt; // Ctrl+\ Ctrl+] Ctrl+^ Ctrl+_ have no key of their own here
}

// Punctuation and characters above 0x7F keep a key code of 0 and carry only the character.
KeyEvent text_key(char ansi) {
    KeyEvent key{0, ansi, {}};
    if (ansi >= 'a' && ansi <= 'z') {
        key.vk = UINT(ansi - 'a' + 'A');
    } else if (ansi >= 'A' && ansi <= 'Z') {
        key.vk = UINT(ansi);
        key.mods.shift = true;
    } else if (ansi >= '0' && ansi <= '9') {
        key.vk = UINT(ansi);
    } else if (ansi == ' ') {
        key.vk = VK_SPACE;
    }
    return key;
}

std::optional<KeyEvent> key_from_code(unsigned code, Modifiers mods) {
    std::optional<KeyEvent> key;
    if (code == '\r' || code == '\t' || code == 0x1B || code == 0x7F || code == 0x08) {
        key = control_key(static_cast<unsigned char>(code));
    } else if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) {
        char upper = static_cast<char>(code >= 'a' ? code - 'a' + 'A' : code);
        bool shifted = mods.shift || (code >= 'A' && code <= 'Z');
        char typed = mods.ctrl ? static_cast<char>(upper - '@')
                     : shifted ? upper
                               : static_cast<char>(upper - 'A' + 'a');
        key = KeyEvent{UINT(upper), typed, Modifiers{shifted, false, false}};
    } else if (code >= 0x20) {
        std::optional<char> ansi = text::ansi_from_unicode(char32_t(code));
        if (!ansi)
            return std::nullopt;
        key = text_key(*ansi);
    }
    if (key)
        key->mods = key->mods | mods;
    return key;
}

// A byte with the eighth bit set as Meta: Alt with the key of its low seven bits.
ParseStep meta_key(unsigned char byte) {
    const auto low = static_cast<unsigned char>(byte & 0x7F);
    std::optional<KeyEvent> key;
    if (low < 0x20 || low == 0x7F)
        key = control_key(low);
    else
        key = text_key(static_cast<char>(low));
    if (!key)
        return ignored(1);
    key->mods.alt = true;
    return event(1, *key);
}

ParseStep parse_plain(std::string_view bytes, bool at_end) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x20 || lead == 0x7F) {
        if (std::optional<KeyEvent> key = control_key(lead))
            return event(1, *key);
        return ignored(1);
    }
    if (lead < 0x80)
        return event(1, text_key(static_cast<char>(lead)));

    // UTF-8: wait for the rest of a character cut short. A byte that is no UTF-8 is a Meta
    // key: a terminal that sends Meta by setting the eighth bit (xterm's eightBitInput,
    // outside a UTF-8 locale) sends Alt+F as 0xC6 and Alt+f as 0xE6, which no UTF-8 text
    // holds on its own; what follows it still counts.
    if (!at_end && text::is_cut_short_utf8(bytes))
        return incomplete();
    text::Utf8Char ch = text::decode_utf8_char(bytes);
    if (!ch.valid)
        return meta_key(lead);
    if (std::optional<char> ansi = text::ansi_from_unicode(ch.ch))
        return event(ch.length, text_key(*ansi));
    return ignored(ch.length); // a character that the ANSI set cannot type
}

} // namespace detail

using namespace detail;

ParseStep parse_input(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse) {
    if (bytes.empty())
        return incomplete();
    if (bytes[0] != escape)
        return parse_plain(bytes, at_end);
    if (bytes.size() == 1)
        return at_end ? event(1, *control_key(0x1B)) : incomplete();
    if (bytes[1] == '[')
        return parse_csi(bytes, at_end, cell, mouse);
    if (bytes[1] == 'O')
        return parse_ss3(bytes, at_end);
    // Only one byte is consumed, so ESC ESC [ A still yields Escape and then the Up key.
    if (bytes[1] == escape) // Escape pressed twice: the first one stands alone
        return event(1, *control_key(0x1B));

    // An Escape prefix: the terminal's way of sending Alt with a key.
    ParseStep next = parse_plain(bytes.substr(1), at_end);
    // Returned with nothing consumed, so the Escape stays buffered together with the partial
    // character.
    if (next.status == ParseStep::Status::incomplete)
        return next;
    // Only the Escape is consumed; the bytes after it are parsed again on their own.
    if (next.status == ParseStep::Status::ignored)
        return event(1, *control_key(0x1B));
    auto key = std::get<KeyEvent>(*next.what);
    key.mods.alt = true;
    return event(next.consumed + 1, key);
}

void InputParser::feed(std::string_view bytes, std::vector<InputWhat>& out) {
    buffer_.append(bytes);
    parse(false, out);
}

void InputParser::flush(std::vector<InputWhat>& out) { parse(true, out); }

void InputParser::parse(bool at_end, std::vector<InputWhat>& out) {
    // A view into buffer_, which must not change until the erase after the loop.
    std::string_view rest(buffer_);
    while (!rest.empty()) {
        if (skipping_) {
            // The parameters of an over-long sequence that came in a later read, and its
            // final byte, are dropped as they would have been in one read.
            auto c = static_cast<unsigned char>(rest.front());
            if (c >= 0x20 && c <= 0x3F) {
                rest.remove_prefix(1);
                continue;
            }
            // Any other byte ends the skip. A final byte is dropped with the sequence, while an
            // Escape, say, falls through and is parsed normally.
            skipping_ = false;
            if (c >= 0x40 && c <= 0x7E) {
                rest.remove_prefix(1);
                continue;
            }
        }
        ParseStep step = parse_input(rest, at_end, cell_, mouse_);
        if (step.status == ParseStep::Status::incomplete)
            break;
        assert(step.consumed > 0 && step.consumed <= rest.size());
        if (step.what)
            out.push_back(std::move(*step.what));
        skipping_ = step.rest_follows;
        rest.remove_prefix(step.consumed);
    }
    buffer_.erase(0, buffer_.size() - rest.size());
}

} // namespace win16::display::tty
