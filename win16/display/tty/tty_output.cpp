#include "win16/display/tty/tty_output.h"

#include <cwchar>
#include <string_view>

#include "win16/display/tty/tty_curses.h"

namespace win16::display::tty {

namespace {

// For a locale whose character set lacks the box-drawing and geometric characters.
char32_t stand_in(char32_t ch) {
    struct StandIn {
        std::u32string_view characters;
        char32_t plain;
    };
    static constexpr StandIn stand_ins[] = {
        {U"─━═▀▄▬", U'-'}, {U"│┃║", U'|'}, {U"▲↑", U'^'},    {U"▼↓", U'v'}, {U"◄◀←", U'<'},
        {U"►▶▸→", U'>'},   {U"↕", U'|'},   {U"█▓▒░■", U'#'}, {U"·•", U'.'}, {U"√", U'v'},
    };
    for (const StandIn& s : stand_ins) {
        if (s.characters.find(ch) != std::u32string_view::npos)
            return s.plain;
    }
    if (ch >= 0x2500 && ch <= 0x257F)
        return U'+';
    return U'?';
}

} // namespace

char32_t shown_char(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F)
        return ch;
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0))
        return U' ';
    if (ch <= 0x10FFFF && ::wcwidth(static_cast<wchar_t>(ch)) == 1)
        return ch;
    return stand_in(ch);
}

char line_drawing_letter(char32_t ch) {
    struct Letter {
        std::u32string_view characters;
        char letter;
    };
    static constexpr Letter letters[] = {
        {U"─━═", 'q'}, {U"│┃║", 'x'}, {U"┌╔", 'l'}, {U"┐╗", 'k'}, {U"└╚", 'm'},
        {U"┘╝", 'j'},  {U"├╠", 't'},  {U"┤╣", 'u'}, {U"┬╦", 'w'}, {U"┴╩", 'v'},
        {U"┼╬", 'n'},  {U"▲↑", '-'},  {U"▼↓", '.'}, {U"◄◀←", ','}, {U"►▶▸→", '+'},
        {U"░▒▓", 'a'}, {U"█■", '0'},  {U"·•", '~'},
    };
    for (const Letter& l : letters) {
        if (l.characters.find(ch) != std::u32string_view::npos)
            return l.letter;
    }
    return 0;
}

const CellWriter::Look& CellWriter::look(COLORREF foreground, COLORREF background) {
    if (!have_last_ || foreground != last_foreground_ || background != last_background_) {
        last_.colours = terminal_colours(foreground, background, depth_);
        last_.pair = pairs_.pair(last_.colours.foreground, last_.colours.background);
        last_foreground_ = foreground;
        last_background_ = background;
        have_last_ = true;
    }
    return last_;
}

void CellWriter::put(int column, int row, const Cell& cell) {
    put(column, row, cell, false);
}

void CellWriter::put(int column, int row, const Cell& cell, bool two_cells) {
    const Look& l = look(cell.foreground, cell.background);
    attr_t attrs = A_NORMAL;
    if ((cell.attributes & cell_bold) || l.colours.bold)
        attrs |= A_BOLD;
    bool reverse = bool(cell.attributes & cell_reverse) != l.colours.reverse;
    if (cell.attributes & cell_underline) {
        if (underline_)
            attrs |= A_UNDERLINE;
        else
            reverse = !reverse;
    }
    if (cell.attributes & cell_dim)
        attrs |= A_DIM;
    if (reverse)
        attrs |= A_REVERSE;
    char32_t ch = two_cells ? cell.ch : shown_char(cell.ch);
    if (cell.ch == cell_wide_rest)
        ch = U' '; // the rest of a character that could not go out two cells wide
    wchar_t text[2] = {static_cast<wchar_t>(ch), L'\0'};
    if (!unicode_) {
        if (char letter = line_drawing_letter(cell.ch); letter != 0) {
            // ncurses's map gives the terminal's character under the alternate set, or a
            // plain stand-in where the terminal has no line drawing.
            chtype acs = NCURSES_ACS(letter);
            text[0] = static_cast<wchar_t>(acs & A_CHARTEXT);
            attrs |= acs & A_ATTRIBUTES;
        }
    }
    int pair = l.pair;
    cchar_t shown;
    setcchar(&shown, text, attrs, 0, &pair);
    // The bottom-right cell reports an error (the cursor cannot move past it) yet is put.
    mvwadd_wch(stdscr, row, column, &shown);
}

void CellWriter::put_damage(const CellGrid& grid) {
    const auto& damage = grid.damage();
    // A character two cells wide goes out once, over both cells, where the character set
    // has it at that width; else each cell goes out as one.
    auto shows_wide = [&](int column, int row) {
        return column + 1 < grid.columns() && grid.at(column + 1, row).ch == cell_wide_rest &&
               ::wcwidth(static_cast<wchar_t>(grid.at(column, row).ch)) == 2;
    };
    for (int row = 0; row < grid.rows(); ++row) {
        const CellGrid::RowDamage& d = damage[static_cast<std::size_t>(row)];
        for (int column = d.first; column < d.last; ++column) {
            const Cell& cell = grid.at(column, row);
            if (cell.ch == cell_wide_rest && column > 0 && shows_wide(column - 1, row)) {
                if (column == d.first)
                    put(column - 1, row, grid.at(column - 1, row), true);
                continue;
            }
            put(column, row, cell, shows_wide(column, row));
        }
    }
}

void CellWriter::flush() {
    wnoutrefresh(stdscr);
    doupdate();
}

void CellWriter::repaint_all() {
    clearok(curscr, TRUE);
}

} // namespace win16::display::tty
