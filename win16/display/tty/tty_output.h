// Cells onto the terminal: the writer keeps what the terminal shows and sends, for the
// cells that changed, the shortest sequences an ECMA-48 terminal takes: one SGR with only
// the attributes and colours that change (the sixteen standard colours by their short
// numbers), a cursor move only where the next cell is not where the cursor stands, runs of
// blanks erased rather than written, and each character in the locale's character set or
// the terminal's line-drawing set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/display/cells/cell_grid.h"
#include "win16/display/tty/tty_colours.h"

namespace win16::display::tty {

// What the writer needs to know of the terminal.
struct TerminalLook {
    ColourDepth depth = ColourDepth::indexed;
    // Whether underlined text shows; without it (the Linux console cannot underline
    // coloured text) underlined cells, the mnemonics, show in reverse video instead.
    bool underline = true;
    // Whether the locale's character set is UTF-8; without it lines and boxes go out in
    // the line-drawing set, and the rest as the locale has it, or as plain stand-ins.
    bool unicode = true;
    // Whether an erase fills with the current background (terminfo's bce).
    bool erase_in_colour = true;
    // Whether the cell at the bottom right may be written (the automatic margin is off),
    // which would otherwise scroll the screen.
    bool last_cell = true;
    // Where it may not: what inserts one blank at the cursor (terminfo's ich1, ich, or
    // smir before and rmir after the character), so that the cell goes out one place to
    // the left and is pushed into place; none, and the cell stays blank.
    std::string insert_before;
    std::string insert_after;
    // Whether the line-drawing set works with UTF-8 too (not where terminfo says U8#1, as
    // for the Linux console, screen and tmux): long lines then go out one byte a cell.
    bool line_drawing_with_unicode = false;
    // The switches to and from the line-drawing set (terminfo's smacs and rmacs).
    std::string enter_line_drawing = "\x1b(0";
    std::string leave_line_drawing = "\x1b(B";
    // The character the line-drawing set shows for a letter of the VT100 set (acsc), or
    // a plain one with line_drawing false where the terminal has none for it.
    std::function<char(char letter, bool& line_drawing)> line_drawing_char;
};

class CellWriter {
public:
    using Sink = std::function<void(std::string_view)>;
    CellWriter(TerminalLook terminal, Sink sink);

    // Puts the damaged cells of the grid; the caller clears the damage.
    void put_damage(const CellGrid& grid);
    // Puts one cell over what the grid holds there (a busy mark).
    void put(const CellGrid& grid, int column, int row, const Cell& cell);
    // Sends what has been put to the terminal.
    void flush();
    // Makes the next update clear the terminal and send every cell.
    void repaint_all();

    // The attributes and colours of an SGR state.
    struct Rendition {
        int foreground = -1; // -1: the terminal's default
        int background = -1;
        std::uint8_t attributes = 0; // cell_bold, cell_underline, cell_reverse, cell_dim
        friend bool operator==(const Rendition&, const Rendition&) = default;
    };
    // The shortest SGR sequence from one state to another ("" when they are the same);
    // from an unknown state it starts with a reset.
    static std::string sgr(const Rendition* from, const Rendition& to, ColourDepth depth);

private:
    struct Shown {
        char32_t ch = U' ';
        Rendition rendition;
        bool line_drawing = false;
        bool known = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    // line_run: the cell is part of a run of lines that goes out in the line-drawing set.
    Shown shown_for(const Cell& cell, bool two_cells, bool line_run = false) const;
    // How many cells from this one on are lines of one rendition that the line-drawing set
    // has; 0 where a UTF-8 terminal is better off with the characters themselves.
    int line_run(const CellGrid& grid, int row, int column, int last) const;
    void size_to(int columns, int rows);
    void put_row(const CellGrid& grid, int row, int first, int last);
    void emit(int column, int row, const Shown& glyph, int width);
    void emit_last_cell(const Shown& glyph);
    void move_to(int column, int row);
    void set_rendition(const Rendition& r);
    Shown& at(int column, int row) {
        return shown_[static_cast<std::size_t>(row * columns_ + column)];
    }

    TerminalLook terminal_;
    Sink sink_;
    std::string out_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Shown> shown_;
    bool clear_ = false;
    int cursor_column_ = -1; // -1: not known
    int cursor_row_ = -1;
    Rendition rendition_;
    bool rendition_known_ = false;
    bool in_line_drawing_ = false;
};

// The character to send for a cell's character: itself when the terminal's character set
// shows it in one column, else a plain stand-in ('+' '-' '|' for box drawing, '?' for the
// rest). Control characters become spaces.
char32_t shown_char(char32_t ch);

// The letter of the VT100 line-drawing set (terminfo's acsc) that stands for a line, box,
// arrow or shade character, or 0 when the set has none for it. Double lines become single.
char line_drawing_letter(char32_t ch);
// Whether that set shows the character itself (a single line or corner), not a stand-in.
bool shown_exactly_in_line_drawing(char32_t ch);
// A plain character for a letter of that set, for a terminal that lacks it.
char plain_line_drawing(char letter);

} // namespace win16::display::tty
