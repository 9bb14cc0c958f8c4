// The mouse pointer on a terminal: its shape by xterm's OSC 22 ("ESC ] 22 ; name BEL",
// the X cursor font's names; see "Operating System Commands" in
// https://invisible-island.net/xterm/ctlseqs/ctlseqs.html), and the busy mark that stands
// for the wait cursor where the pointer cannot show it.
#pragma once

#include <string>
#include <string_view>

#include "win16/gdi/icon.h"
#include "win16/user/busy_timing.h"

namespace win16::display::tty {

// The X cursor font's name for a shape.
std::string_view pointer_name(gdi::CursorShape shape);
// The sequence that sets the terminal's pointer to a shape's name.
std::string pointer_sequence(std::string_view name);
// What a terminal shows over its text when no program has set the pointer.
constexpr std::string_view default_pointer_name = "xterm";

// Whether a terminal, by its terminfo name, takes OSC 22 or at least passes over it
// unseen. The Linux console and others print an unknown OSC's text on the screen.
bool takes_pointer_shapes(std::string_view terminal_name);

// A spinner: one character that turns at the pace every display's busy mark keeps.
class BusyMark : public user::BusyTiming {
public:
    char32_t glyph() const;
};

} // namespace win16::display::tty
