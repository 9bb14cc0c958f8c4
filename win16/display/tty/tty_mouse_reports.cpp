// Mouse reports: the SGR form (mode 1006), "CSI < b ; column ; row M" for a press or a
// motion and "... m" for a release, which has no limit on the column; and the older X10
// form "CSI M b column row" with each value as one byte offset by 32, for terminals that
// do not take mode 1006. See xterm's "Mouse Tracking" in
// https://invisible-island.net/xterm/ctlseqs/ctlseqs.html.
#include <algorithm>

#include "win16/display/tty/tty_input_sequences.h"

namespace win16::display::tty::detail {

using user::MouseButton;
using user::MouseEvent;

namespace {

constexpr std::size_t longest_report = 32;

// The low two bits of the button code.
MouseButton button_of(int code) {
    switch (code & 3) {
    case 1: return MouseButton::middle;
    case 2: return MouseButton::right;
    default: return MouseButton::left;
    }
}

// The event of a report; column and row count from 0. Pre: sgr_release is only set by
// the SGR form, which names the released button.
std::optional<MouseEvent> mouse_event(int code, int column, int row, bool sgr_release,
                                      gdi::Size cell, MouseState& state) {
    if (code & 128) // buttons 8 to 11
        return std::nullopt;
    MouseEvent e;
    e.mods = user::Modifiers{(code & 4) != 0, (code & 16) != 0, (code & 8) != 0};
    e.at = gdi::Point{std::max(column, 0) * cell.width, std::max(row, 0) * cell.height};
    const int low = code & 3;
    if (code & 64) { // the wheel; 66 and 67 are the horizontal wheel
        if (sgr_release || low > 1)
            return std::nullopt;
        e.action = MouseEvent::Action::wheel;
        e.wheel = low == 0 ? 1 : -1;
        return e;
    }
    if (code & 32) {
        e.action = MouseEvent::Action::move;
        e.button = low == 3 ? state.pressed : button_of(low);
        return e;
    }
    if (sgr_release) {
        e.action = MouseEvent::Action::release;
        e.button = button_of(low);
    } else if (low == 3) { // the X10 form's release, which does not say of which button
        e.action = MouseEvent::Action::release;
        e.button = state.pressed;
    } else {
        e.action = MouseEvent::Action::press;
        e.button = button_of(low);
        state.pressed = e.button;
    }
    return e;
}

ParseStep mouse_step(std::size_t consumed, std::optional<MouseEvent> e) {
    return e ? event(consumed, *e) : ignored(consumed);
}

} // namespace

ParseStep parse_sgr_mouse(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse) {
    int values[3] = {0, 0, 0};
    int count = 0;
    bool digits = false;
    for (std::size_t i = 3; i < bytes.size(); ++i) {
        if (i >= longest_report)
            return ignored(i);
        char c = bytes[i];
        if (c >= '0' && c <= '9') {
            if (count < 3 && values[count] < 100000)
                values[count] = values[count] * 10 + (c - '0');
            digits = true;
        } else if (c == ';') {
            ++count;
            digits = false;
        } else if (c == 'M' || c == 'm') {
            if (count != 2 || !digits)
                return ignored(i + 1);
            return mouse_step(
                i + 1, mouse_event(values[0], values[1] - 1, values[2] - 1, c == 'm', cell, mouse));
        } else {
            return ignored(i);
        }
    }
    return at_end ? ignored(bytes.size()) : incomplete();
}

ParseStep parse_x10_mouse(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse) {
    constexpr std::size_t length = 6;
    if (bytes.size() < length)
        return at_end ? ignored(bytes.size()) : incomplete();
    auto value = [&](std::size_t i) { return int(static_cast<unsigned char>(bytes[i])) - 32; };
    if (value(3) < 0 || value(4) < 1 || value(5) < 1)
        return ignored(length);
    return mouse_step(length,
                      mouse_event(value(3), value(4) - 1, value(5) - 1, false, cell, mouse));
}

} // namespace win16::display::tty::detail
