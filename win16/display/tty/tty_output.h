// Cells onto the terminal through ncurses: the damaged cells of a grid go into ncurses's
// screen, whose own comparison with what the terminal shows then sends only the changes.
#pragma once

#include "win16/display/cells/cell_grid.h"
#include "win16/display/tty/tty_colour_pairs.h"
#include "win16/display/tty/tty_colours.h"

namespace win16::display::tty {

class CellWriter {
public:
    // Pre: an ncurses screen is current, with colours started when depth is not monochrome.
    // Without underline (the Linux console cannot underline coloured text) underlined cells,
    // the menus' and buttons' mnemonics, show in reverse video instead, so they still stand
    // out from the letters beside them.
    // Without a Unicode character set, lines and boxes go out in the terminal's
    // line-drawing set.
    CellWriter(ColourDepth depth, int colour_pairs, bool underline = true, bool unicode = true)
        : depth_(depth), pairs_(colour_pairs), underline_(underline), unicode_(unicode) {}

    // Puts the damaged cells of the grid; the caller clears the damage.
    void put_damage(const CellGrid& grid);
    void put(int column, int row, const Cell& cell);
    // Sends what has been put to the terminal.
    void flush();
    // Makes the next flush clear the terminal and send every cell.
    void repaint_all();

private:
    struct Look {
        TerminalColours colours;
        int pair = 0;
    };
    const Look& look(COLORREF foreground, COLORREF background);
    // two_cells: the character goes out as it is, over this cell and the next.
    void put(int column, int row, const Cell& cell, bool two_cells);

    ColourDepth depth_;
    ColourPairs pairs_;
    bool underline_;
    bool unicode_;
    // A screen holds long runs of one colour: the last colours asked for, and their look.
    COLORREF last_foreground_ = 0;
    COLORREF last_background_ = 0;
    bool have_last_ = false;
    Look last_;
};

// The character to send for a cell's character: itself when the terminal's character set
// shows it in one column, else a plain stand-in ('+' '-' '|' for box drawing, '?' for the
// rest). Control characters become spaces.
char32_t shown_char(char32_t ch);

// The letter of the VT100 line-drawing set (terminfo's acsc) that stands for a line, box,
// arrow or shade character, or 0 when the set has none for it. Double lines become single.
char line_drawing_letter(char32_t ch);

} // namespace win16::display::tty
