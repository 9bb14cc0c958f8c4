/*
 * Maps cursor shapes to pointer names, wraps a name in the escape sequence that sets a terminal's
 * pointer, and judges by terminal name whether such a sequence may be sent. These functions keep
 * no state, so the sender has to ask takes_pointer_shapes first. The spinner's character comes
 * from the frame count kept by the timing base class.
 */
#include "win16/display/tty/tty_cursor.h"

#include <array>

namespace win16::display::tty {

std::string_view pointer_name(gdi::CursorShape shape) {
    using gdi::CursorShape;
    switch (shape) {
    case CursorShape::arrow: return "left_ptr";
    case CursorShape::ibeam: return "xterm";
    case CursorShape::wait: return "watch";
    case CursorShape::cross: return "crosshair";
    case CursorShape::uparrow: return "sb_up_arrow";
    case CursorShape::size: return "fleur";
    case CursorShape::size_nwse: return "bottom_right_corner";
    case CursorShape::size_nesw: return "bottom_left_corner";
    case CursorShape::size_we: return "sb_h_double_arrow";
    case CursorShape::size_ns: return "sb_v_double_arrow";
    case CursorShape::icon: return "icon";
    }
    // A value outside the cases falls back to the arrow.
    return "left_ptr";
}

std::string pointer_sequence(std::string_view name) {
    std::string out = "\x1b]22;";
    out += name;
    out += '\a';
    return out;
}

bool takes_pointer_shapes(std::string_view terminal_name) {
    // Terminals that parse OSC strings whole: those that know OSC 22 (xterm, kitty, foot,
    // WezTerm, Ghostty...) and those that drop it (VTE, Konsole, tmux, screen, rxvt...).
    static constexpr std::array<std::string_view, 14> families = {
        "xterm", "kitty", "foot",    "wezterm", "ghostty", "alacritty", "contour",
        "vte",   "gnome", "konsole", "tmux",    "screen",  "rxvt",      "st-"};
    // Matching by prefix lets variants through: "xterm-256color" passes as "xterm".
    for (std::string_view family : families) {
        if (terminal_name.starts_with(family))
            return true;
    }
    // The bare name is compared whole, since "st" as a prefix would accept unrelated names.
    return terminal_name == "st";
}

char32_t BusyMark::glyph() const {
    static constexpr std::array<char32_t, 4> frames = {U'|', U'/', U'-', U'\\'};
    // The frame number wraps over the four characters: frame 5 gives index 1, '/'.
    return frames[frame() % frames.size()];
}

} // namespace win16::display::tty
