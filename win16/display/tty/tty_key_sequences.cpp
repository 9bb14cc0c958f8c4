// Keys sent as control sequences: cursor and editing keys, function keys, Shift+Tab, and
// keys reported by code (CSI u, modifyOtherKeys). Forms from xterm's "PC-Style Function
// Keys" (https://invisible-island.net/xterm/ctlseqs/ctlseqs.html), rxvt's $ ^ @ suffixes
// and the Linux console's ESC [ [ A..E for F1..F5.
#include <vector>

#include "win16/display/tty/tty_input_sequences.h"

namespace win16::display::tty::detail {

using user::KeyEvent;
using user::Modifiers;

namespace {

// A sequence longer than this without its final byte is not one a key sends.
constexpr std::size_t longest_sequence = 32;

KeyEvent plain(UINT vk, Modifiers mods = {}) { return KeyEvent{vk, 0, mods}; }

// The key of a CSI or SS3 sequence ending in a letter.
std::optional<KeyEvent> letter_key(char final, Modifiers mods) {
    switch (final) {
    case 'A': return plain(VK_UP, mods);
    case 'B': return plain(VK_DOWN, mods);
    case 'C': return plain(VK_RIGHT, mods);
    case 'D': return plain(VK_LEFT, mods);
    case 'H': return plain(VK_HOME, mods);
    case 'F': return plain(VK_END, mods);
    case 'P': return plain(VK_F1, mods);
    case 'Q': return plain(VK_F2, mods);
    case 'R': return plain(VK_F3, mods);
    case 'S': return plain(VK_F4, mods);
    case 'Z': return KeyEvent{VK_TAB, '\t', mods | Modifiers{true, false, false}};
    default: return std::nullopt;
    }
}

// The key of "CSI code ~" (and rxvt's "CSI code $", "^", "@").
std::optional<KeyEvent> tilde_key(int code, Modifiers mods) {
    switch (code) {
    case 1:
    case 7: return plain(VK_HOME, mods);
    case 2: return plain(VK_INSERT, mods);
    case 3: return plain(VK_DELETE, mods);
    case 4:
    case 8: return plain(VK_END, mods);
    case 5: return plain(VK_PRIOR, mods);
    case 6: return plain(VK_NEXT, mods);
    case 23: return plain(VK_F11, mods);
    case 24: return plain(VK_F12, mods);
    default: break;
    }
    if (code >= 11 && code <= 15)
        return plain(UINT(VK_F1 + code - 11), mods);
    if (code >= 17 && code <= 21)
        return plain(UINT(VK_F6 + code - 17), mods);
    return std::nullopt;
}

// The numeric parameters of a CSI sequence; a missing one is 0. Sub-parameters after ':'
// are dropped.
std::vector<int> parameters(std::string_view text) {
    std::vector<int> out{0};
    bool in_sub = false;
    for (char c : text) {
        if (c == ';') {
            out.push_back(0);
            in_sub = false;
        } else if (c == ':') {
            in_sub = true;
        } else if (c >= '0' && c <= '9' && !in_sub) {
            int& p = out.back();
            if (p < 100000)
                p = p * 10 + (c - '0');
        }
    }
    return out;
}

int parameter(const std::vector<int>& params, std::size_t index) {
    return index < params.size() ? params[index] : 0;
}

// The key of the SS3 keypad forms that application keypad mode sends.
std::optional<KeyEvent> keypad_key(char final) {
    static constexpr std::string_view keys = "*+,-./0123456789";
    static constexpr UINT vks[] = {VK_MULTIPLY, VK_ADD,     VK_SEPARATOR,
                                   VK_SUBTRACT, VK_DECIMAL, VK_DIVIDE};
    if (final == 'M')
        return KeyEvent{VK_RETURN, '\r', {}};
    if (final == 'X')
        return KeyEvent{0, '=', {}};
    if (final < 'j' || final > 'y')
        return std::nullopt;
    auto index = static_cast<std::size_t>(final - 'j');
    UINT vk = index < 6 ? vks[index] : UINT(VK_NUMPAD0 + index - 6);
    return KeyEvent{vk, keys[index], {}};
}

ParseStep key_step(std::size_t consumed, std::optional<KeyEvent> key) {
    return key ? event(consumed, *key) : ignored(consumed);
}

// Alt+[ or Alt+O (which is Alt+Shift+O): the introducer stood alone.
ParseStep alt_introducer(char introducer) {
    KeyEvent key = text_key(introducer);
    key.mods.alt = true;
    return event(2, key);
}

} // namespace

ParseStep parse_csi(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse) {
    if (bytes.size() == 2)
        return at_end ? alt_introducer('[') : incomplete();
    if (bytes[2] == '<')
        return parse_sgr_mouse(bytes, at_end, cell, mouse);
    if (bytes[2] == 'M')
        return parse_x10_mouse(bytes, at_end, cell, mouse);
    if (bytes[2] == '[') { // the Linux console's F1..F5
        if (bytes.size() < 4)
            return at_end ? ignored(bytes.size()) : incomplete();
        char final = bytes[3];
        if (final >= 'A' && final <= 'E')
            return event(4, plain(UINT(VK_F1 + final - 'A')));
        return ignored(4);
    }

    // Parameter bytes, then intermediates, then a final byte (ECMA-48 5.4). rxvt ends
    // shifted keys with '$', which is an intermediate byte elsewhere.
    std::size_t i = 2;
    for (; i < bytes.size() && i < longest_sequence; ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '$' && i > 2)
            break;
        if (c >= 0x20 && c <= 0x3F)
            continue;
        if (c >= 0x40 && c <= 0x7E)
            break;
        return ignored(i); // not a control sequence after all: drop what came so far
    }
    if (i >= longest_sequence) {
        // No key sends this much: skip it to its final byte, so that its parameters are
        // not taken for typed text.
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x20 &&
               static_cast<unsigned char>(bytes[i]) <= 0x3F)
            ++i;
        if (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x40 &&
            static_cast<unsigned char>(bytes[i]) <= 0x7E)
            return ignored(i + 1);
        ParseStep step = ignored(i);
        step.rest_follows = i == bytes.size() && !at_end;
        return step;
    }
    if (i >= bytes.size())
        return at_end ? ignored(bytes.size()) : incomplete();

    const std::size_t consumed = i + 1;
    const char final = bytes[i];
    std::string_view body = bytes.substr(2, i - 2);
    if (!body.empty() && (body[0] == '?' || body[0] == '>' || body[0] == '=' || body[0] == '<'))
        return ignored(consumed); // a report the terminal sends about itself
    std::vector<int> params = parameters(body);
    Modifiers mods = modifiers_from_parameter(parameter(params, 1));

    switch (final) {
    case '~':
        if (parameter(params, 0) == 27) // modifyOtherKeys: CSI 27 ; modifiers ; code ~
            return key_step(consumed, key_from_code(unsigned(parameter(params, 2)), mods));
        return key_step(consumed, tilde_key(parameter(params, 0), mods));
    case '$':
        return key_step(consumed, tilde_key(parameter(params, 0), Modifiers{true, false, false}));
    case '^':
        return key_step(consumed, tilde_key(parameter(params, 0), Modifiers{false, true, false}));
    case '@':
        return key_step(consumed, tilde_key(parameter(params, 0), Modifiers{true, true, false}));
    case 'u': return key_step(consumed, key_from_code(unsigned(parameter(params, 0)), mods));
    default: return key_step(consumed, letter_key(final, mods));
    }
}

ParseStep parse_ss3(std::string_view bytes, bool at_end) {
    if (bytes.size() == 2)
        return at_end ? alt_introducer('O') : incomplete();
    // Some terminals put a modifier digit between SS3 and the final byte.
    std::size_t i = 2;
    int modifier = 0;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && i < 6) {
        modifier = modifier * 10 + (bytes[i] - '0');
        ++i;
    }
    if (i >= bytes.size())
        return at_end ? ignored(bytes.size()) : incomplete();
    const char final = bytes[i];
    const std::size_t consumed = i + 1;
    if (std::optional<KeyEvent> key = keypad_key(final))
        return event(consumed, *key);
    return key_step(consumed, letter_key(final, modifiers_from_parameter(modifier)));
}

} // namespace win16::display::tty::detail
