// The colours a terminal can show for the RGB colours of the cells. Pure functions.
#pragma once

#include <cstdint>

#include <windows.h>

namespace win16::display::tty {

enum class ColourDepth : std::uint8_t {
    monochrome, // no colours: dark on light and light on dark by reverse video
    eight,      // the eight ANSI colours; bright foregrounds by bold
    sixteen,    // the sixteen ANSI colours, which are the standard palette in its order
    indexed,    // xterm's 256 colours: the 6x6x6 cube and the grey ramp
    direct,     // 24-bit colour numbers (terminfo's RGB flag)
};

// The depth of a terminal with this many colours (ncurses's COLORS).
ColourDepth colour_depth(int colours, bool direct_rgb);

// The nearest of xterm's colours 16..255: the cube (levels 0, 95, 135, 175, 215, 255)
// and the grey ramp (8, 18, ... 238). The first sixteen are left out: terminals let the
// user change them, and the cells want the colours they name.
int xterm256_colour(COLORREF colour);

// What a cell's colours become on a terminal: colour numbers, and the attributes that
// stand in for colours the terminal lacks.
struct TerminalColours {
    int foreground = -1; // -1: the terminal's default
    int background = -1;
    bool bold = false;    // a bright foreground on an eight-colour terminal
    bool reverse = false; // a dark-on-light cell on a monochrome terminal
    friend bool operator==(const TerminalColours&, const TerminalColours&) = default;
};

TerminalColours terminal_colours(COLORREF foreground, COLORREF background, ColourDepth depth);

} // namespace win16::display::tty
