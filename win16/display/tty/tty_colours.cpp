/*
 * Turns the RGB colours of a cell into colour numbers and attributes for a terminal.
 * colour_depth() sorts the terminal into one of five depths, and terminal_colours() uses that
 * depth to choose between reverse video, the standard palette, xterm's 256 colours and plain RGB
 * numbers. Nothing is kept between calls.
 */
#include "win16/display/tty/tty_colours.h"

#include <algorithm>
#include <array>

#include "win16/gdi/palette.h"

namespace win16::display::tty {

namespace {

constexpr std::array<int, 6> cube_levels = {0, 95, 135, 175, 215, 255};

int cube_index(int value) {
    // Midpoints between the levels: 47, 115, 155, 195, 235.
    if (value < 48)
        return 0;
    if (value < 115)
        return 1;
    // From 95 up the levels are 40 apart: 154 gives 119 / 40 = 2, level 135, and 155 gives 3,
    // level 175.
    return (value - 35) / 40;
}

// Squared, since it is only compared with other distances.
int distance(int r, int g, int b, COLORREF colour) {
    int dr = r - GetRValue(colour);
    int dg = g - GetGValue(colour);
    int db = b - GetBValue(colour);
    return dr * dr + dg * dg + db * db;
}

// The index of a colour that is exactly one of the sixteen standard ones, or -1. Those go
// out as the short ANSI forms (ESC [ 3 4 m rather than ESC [ 3 8 ; 5 ; 1 8 m).
int standard_index(COLORREF colour) {
    const auto& palette = gdi::standard_palette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (palette[i] == colour)
            return static_cast<int>(i);
    }
    return -1;
}

// The weights add up to 1000, so the result runs to 255000 and serves only for comparing.
int luminance(COLORREF c) { return 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c); }

} // namespace

// Tested from the largest down. The RGB flag alone is not enough: with fewer than 2^24 colours it
// falls through to the counts below.
ColourDepth colour_depth(int colours, bool direct_rgb) {
    if (direct_rgb && colours >= 0x1000000)
        return ColourDepth::direct;
    if (colours >= 256)
        return ColourDepth::indexed;
    if (colours >= 16)
        return ColourDepth::sixteen;
    if (colours >= 8)
        return ColourDepth::eight;
    return ColourDepth::monochrome;
}

// Takes the nearer of the best cube colour and the best grey; a tie goes to the cube. For 128,
// 128, 128 the cube offers level 135 at a distance of 147, while grey step 12 is exactly 128, so
// the result is 244.
int xterm256_colour(COLORREF colour) {
    const int r = cube_index(GetRValue(colour));
    const int g = cube_index(GetGValue(colour));
    const int b = cube_index(GetBValue(colour));
    const int cube = 16 + 36 * r + 6 * g + b;
    const int cube_distance = distance(cube_levels[r], cube_levels[g], cube_levels[b], colour);

    const int average = (GetRValue(colour) + GetGValue(colour) + GetBValue(colour)) / 3;
    const int grey = average < 8 ? 0 : std::min((average - 3) / 10, 23);
    const int level = 8 + 10 * grey;
    if (distance(level, level, level, colour) < cube_distance)
        return 232 + grey;
    return cube;
}

TerminalColours terminal_colours(COLORREF foreground, COLORREF background, ColourDepth depth) {
    TerminalColours out;
    switch (depth) {
    case ColourDepth::monochrome:
        // Equal luminance leaves the cell unreversed.
        out.reverse = luminance(background) > luminance(foreground);
        break;
    case ColourDepth::eight: {
        int fg = gdi::nearest_standard_colour(foreground);
        // Colour 12 becomes 4 with bold. A background has no such attribute, so a bright one falls
        // to its dark counterpart.
        out.foreground = fg & 7;
        out.bold = fg >= 8;
        out.background = gdi::nearest_standard_colour(background) & 7;
        break;
    }
    case ColourDepth::sixteen:
        out.foreground = gdi::nearest_standard_colour(foreground);
        out.background = gdi::nearest_standard_colour(background);
        break;
    case ColourDepth::indexed: {
        auto indexed = [](COLORREF c) {
            int standard = standard_index(c);
            return standard >= 0 ? standard : xterm256_colour(c);
        };
        out.foreground = indexed(foreground);
        out.background = indexed(background);
        break;
    }
    case ColourDepth::direct: {
        // Numbers below 8 still name the ANSI colours, so those go out in the short form;
        // the nearly black ones lose nothing by becoming black.
        auto rgb = [](COLORREF c) {
            if (int standard = standard_index(c); standard >= 0 && standard < 8)
                return standard;
            // A COLORREF holds red in its low byte, while the terminal's number has it on top.
            int n = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            return n < 8 ? 0 : n;
        };
        out.foreground = rgb(foreground);
        out.background = rgb(background);
        break;
    }
    }
    return out;
}

} // namespace win16::display::tty
