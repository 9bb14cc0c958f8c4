/*
 * Turns cells into terminal bytes by comparing each one with a copy of what the terminal already
 * shows. An update first fits that copy to the grid's size, then walks the damaged part of each
 * row, works out the glyph for a cell and appends bytes only where it differs from the copy. The
 * copy, the cursor position, the rendition and the line-drawing switch mirror the terminal's own
 * state, so code that appends bytes must update them in the same step. Bytes collect in one buffer
 * until a flush hands them to the sink.
 */
#include "win16/display/tty/tty_output.h"

#include <climits>
#include <cwchar>
#include <string_view>

#include "win16/text/utf8.h"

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
    // Corners, crossings and other box characters not in the table: U+250C gives '+'.
    if (ch >= 0x2500 && ch <= 0x257F)
        return U'+';
    return U'?';
}

} // namespace

char32_t shown_char(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F)
        return ch;
    // C0 controls, DEL and C1 controls would act on the terminal and throw off the tracked cursor,
    // so a blank takes their column.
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
    // Several characters share a letter, so the mapping cannot be reversed: both U+2500 and U+2550
    // give 'q'.
    static constexpr Letter letters[] = {
        {U"─━═", 'q'}, {U"│┃║", 'x'}, {U"┌╔", 'l'},   {U"┐╗", 'k'},  {U"└╚", 'm'}, {U"┘╝", 'j'},
        {U"├╠", 't'},  {U"┤╣", 'u'},  {U"┬╦", 'w'},   {U"┴╩", 'v'},  {U"┼╬", 'n'}, {U"▲↑", '-'},
        {U"▼↓", '.'},  {U"◄◀←", ','}, {U"►▶▸→", '+'}, {U"░▒▓", 'a'}, {U"█■", '0'}, {U"·•", '~'},
    };
    for (const Letter& l : letters) {
        if (l.characters.find(ch) != std::u32string_view::npos)
            return l.letter;
    }
    return 0;
}

bool shown_exactly_in_line_drawing(char32_t ch) {
    return std::u32string_view(U"─│┌┐└┘├┤┬┴┼").find(ch) != std::u32string_view::npos;
}

// Takes the letters that line_drawing_letter returns; a letter without a case of its own, such as
// 'l', becomes '+'.
char plain_line_drawing(char letter) {
    switch (letter) {
    case 'q': return '-';
    case 'x': return '|';
    case '-': return '^';
    case '.': return 'v';
    case ',': return '<';
    case '+': return '>';
    case 'a':
    case '0': return '#';
    case '~': return '.';
    default: return '+'; // the corners and crossings
    }
}

// Sends nothing. The size starts at 0 by 0, so the first grid of another size makes size_to ask
// for a clear.
CellWriter::CellWriter(TerminalLook terminal, Sink sink)
    : terminal_(std::move(terminal)), sink_(std::move(sink)) {}

namespace {

void append_number(std::string& out, int n) { out += std::to_string(n); }

// An SGR colour parameter: base 30 for the foreground, 40 for the background.
void append_colour(std::string& out, int colour, int base, ColourDepth depth) {
    // A negative colour is the terminal's default: 39 for the foreground, 49 for the background.
    if (colour < 0) {
        append_number(out, base + 9);
    } else if (colour < 8) {
        // Tested before the depth, so 0 to 7 go out as palette colours even in direct mode: 1
        // gives 31 or 41.
        append_number(out, base + colour);
    } else if (depth == ColourDepth::direct) {
        // The colour is packed as 0xRRGGBB: 0xFF8000 as a foreground gives 38;2;255;128;0.
        append_number(out, base + 8);
        out += ";2;";
        append_number(out, (colour >> 16) & 0xFF);
        out += ';';
        append_number(out, (colour >> 8) & 0xFF);
        out += ';';
        append_number(out, colour & 0xFF);
    } else if (colour < 16) {
        // The bright half of the sixteen colours: 9 gives 91 as a foreground and 101 as a
        // background.
        append_number(out, base + 60 + colour - 8);
    } else {
        append_number(out, base + 8);
        out += ";5;";
        append_number(out, colour);
    }
}

} // namespace

// With no known state the leading 0 resets the terminal to a default Rendition, and the
// differences are then taken from that. Bold text in colour 1 from an unknown state gives "ESC [
// 0;1;31 m".
std::string CellWriter::sgr(const Rendition* from, const Rendition& to, ColourDepth depth) {
    const Rendition base = from != nullptr ? *from : Rendition{};
    std::string params;
    auto add = [&](auto&& write) {
        if (!params.empty())
            params += ';';
        write();
    };
    if (from == nullptr)
        add([&] { params += '0'; });
    std::uint8_t off = base.attributes & ~to.attributes;
    std::uint8_t on = to.attributes & ~base.attributes;
    // SGR has no code that ends only one of these two. Going from bold and dim to dim alone gives
    // "22;2".
    if (off & (cell_bold | cell_dim)) {
        add([&] { params += "22"; }); // both off; what stays on comes back below
        on |= to.attributes & (cell_bold | cell_dim);
    }
    if (off & cell_underline)
        add([&] { params += "24"; });
    if (off & cell_reverse)
        add([&] { params += "27"; });
    if (on & cell_bold)
        add([&] { params += '1'; });
    if (on & cell_dim)
        add([&] { params += '2'; });
    if (on & cell_underline)
        add([&] { params += '4'; });
    if (on & cell_reverse)
        add([&] { params += '7'; });
    if (to.foreground != base.foreground)
        add([&] { append_colour(params, to.foreground, 30, depth); });
    if (to.background != base.background)
        add([&] { append_colour(params, to.background, 40, depth); });
    // A sequence without parameters would count as a reset, so equal states must send nothing at
    // all.
    if (params.empty())
        return {};
    return "\x1b[" + params + "m";
}

CellWriter::Shown CellWriter::shown_for(const Cell& cell, bool two_cells, bool line_run) const {
    Shown g;
    g.known = true;
    const TerminalColours colours =
        terminal_colours(cell.foreground, cell.background, terminal_.depth);
    g.rendition.foreground = colours.foreground;
    g.rendition.background = colours.background;
    std::uint8_t a = cell.attributes & (cell_bold | cell_underline | cell_reverse | cell_dim);
    if (colours.bold)
        a |= cell_bold;
    // Reverse video can come from the cell or from the colour mapping, and the two cancel out. A
    // missing underline flips the result once more, so an underlined cell still stands out in
    // reversed text.
    bool reverse = bool(a & cell_reverse) != colours.reverse;
    if ((a & cell_underline) && !terminal_.underline) {
        a &= static_cast<std::uint8_t>(~cell_underline);
        reverse = !reverse;
    }
    a = reverse ? (a | cell_reverse) : (a & static_cast<std::uint8_t>(~cell_reverse));
    g.rendition.attributes = a;
    if (cell.ch == cell_wide_rest) {
        g.ch = U' '; // the rest of a character that could not go out two cells wide
        return g;
    }
    g.ch = two_cells ? cell.ch : shown_char(cell.ch);
    if ((!terminal_.unicode || line_run) && terminal_.line_drawing_char) {
        if (char letter = line_drawing_letter(cell.ch); letter != 0) {
            bool line_drawing = false;
            g.ch = static_cast<unsigned char>(terminal_.line_drawing_char(letter, line_drawing));
            g.line_drawing = line_drawing;
        }
    }
    return g;
}

// A change of size discards all knowledge of the screen and forces a clear; the same size leaves
// the copy untouched.
void CellWriter::size_to(int columns, int rows) {
    if (columns == columns_ && rows == rows_)
        return;
    columns_ = columns;
    rows_ = rows;
    shown_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(std::max(rows, 0)),
                  Shown{});
    clear_ = true;
}

void CellWriter::move_to(int column, int row) {
    if (cursor_row_ == row && cursor_column_ == column)
        return;
    // Three characters are shorter than the shortest column move, "ESC [ 5 G" with its four bytes.
    // The rewrite must leave the screen unchanged, so each skipped cell has to be known, ASCII,
    // and in the rendition and character set now in force.
    if (cursor_row_ == row && cursor_column_ >= 0 && column > cursor_column_ &&
        column - cursor_column_ <= 3) {
        // A few cells on: writing them again as they are is shorter than a move.
        bool same = true;
        for (int c = cursor_column_; c < column && same; ++c) {
            const Shown& s = at(c, row);
            same = s.known && s.rendition == rendition_ && rendition_known_ &&
                   s.line_drawing == in_line_drawing_ && s.ch < 0x80 && s.ch >= 0x20;
        }
        if (same) {
            for (int c = cursor_column_; c < column; ++c)
                out_ += static_cast<char>(at(c, row).ch);
            cursor_column_ = column;
            return;
        }
    }
    if (cursor_row_ == row && column == cursor_column_ - 1) {
        out_ += '\b';
        cursor_column_ = column;
        return;
    }
    out_ += "\x1b[";
    // Within a known row the column alone is enough. Terminal positions count from 1, so column 9
    // gives "ESC [ 10 G".
    if (cursor_row_ == row && cursor_column_ >= 0) {
        append_number(out_, column + 1);
        out_ += 'G';
    } else {
        // Parameters left out default to 1: the top left corner is "ESC [ H", column 0 of row 4 is
        // "ESC [ 5 H", and column 3 of row 0 is "ESC [ 1;4 H".
        if (row > 0 || column > 0)
            append_number(out_, row + 1);
        if (column > 0) {
            out_ += ';';
            append_number(out_, column + 1);
        }
        out_ += 'H';
    }
    cursor_column_ = column;
    cursor_row_ = row;
}

void CellWriter::set_rendition(const Rendition& r) {
    if (rendition_known_ && r == rendition_)
        return;
    out_ += sgr(rendition_known_ ? &rendition_ : nullptr, r, terminal_.depth);
    rendition_ = r;
    rendition_known_ = true;
}

// Moves first, so that any cells move_to rewrites are checked against the rendition and character
// set still in force. Then it switches both, writes the character and records it in the copy.
void CellWriter::emit(int column, int row, const Shown& glyph, int width) {
    move_to(column, row);
    set_rendition(glyph.rendition);
    if (glyph.line_drawing != in_line_drawing_) {
        out_ += glyph.line_drawing ? terminal_.enter_line_drawing : terminal_.leave_line_drawing;
        in_line_drawing_ = glyph.line_drawing;
    }
    if (terminal_.unicode || glyph.line_drawing || glyph.ch < 0x80) {
        if (terminal_.unicode)
            text::append_utf8(out_, glyph.ch);
        else
            out_ += static_cast<char>(glyph.ch);
    } else {
        // In the locale's own character set; what it cannot say is a question mark.
        char bytes[MB_LEN_MAX];
        // A fresh conversion state for each character, so none depends on the one before it.
        std::mbstate_t state{};
        std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(glyph.ch), &state);
        if (n == static_cast<std::size_t>(-1))
            out_ += '?';
        else
            out_.append(bytes, n);
    }
    at(column, row) = glyph;
    // Marks the second half in the copy, so that an ordinary character put there later compares as
    // different and is sent.
    if (width == 2 && column + 1 < columns_)
        at(column + 1, row) = Shown{cell_wide_rest, glyph.rendition, false, true};
    cursor_column_ = column + width;
    // With 80 columns, writing column 79 ends here, and the next move_to has to send a full
    // position.
    if (cursor_column_ >= columns_)
        cursor_column_ = cursor_row_ = -1; // where the cursor stands at the margin varies
}

void CellWriter::emit_last_cell(const Shown& glyph) {
    const int row = rows_ - 1, before = columns_ - 2;
    if (before < 0 || terminal_.insert_before.empty())
        return;
    // Has to be a copy, because the first emit below overwrites this entry. In 80 columns the
    // glyph goes out at column 78, is pushed to 79, and this cell returns to 78.
    const Shown left = at(before, row);
    if (!left.known || left.ch == cell_wide_rest)
        return; // half of a wide character cannot go out again on its own
    // The cell goes out where the one before it stands, a blank is inserted there, which
    // pushes it into the last column, and the cell before it goes out again.
    emit(before, row, glyph, 1);
    move_to(before, row);
    out_ += terminal_.insert_before;
    emit(before, row, left, 1);
    out_ += terminal_.insert_after;
    // The insertion moved the glyph without emit knowing, so the copy is corrected by hand.
    at(before + 1, row) = glyph;
}

void CellWriter::put_damage(const CellGrid& grid) {
    size_to(grid.columns(), grid.rows());
    if (clear_) {
        Rendition plain;
        // An erase may fill with the current background, so the default rendition has to be in
        // force before the screen is cleared.
        set_rendition(plain);
        if (in_line_drawing_) {
            out_ += terminal_.leave_line_drawing;
            in_line_drawing_ = false;
        }
        out_ += "\x1b[H\x1b[2J";
        cursor_column_ = cursor_row_ = 0;
        // Known blanks, unlike the unknown cells size_to leaves, let put_row skip the empty parts
        // of the grid.
        std::fill(shown_.begin(), shown_.end(), Shown{U' ', plain, false, true});
        clear_ = false;
        // Every cell that is not a blank in the terminal's own colours still has to go.
        for (int row = 0; row < rows_; ++row)
            put_row(grid, row, 0, columns_);
        return;
    }
    // Holds one entry per row; d.last is one past the last damaged column.
    const auto& damage = grid.damage();
    for (int row = 0; row < grid.rows(); ++row) {
        const CellGrid::RowDamage& d = damage[static_cast<std::size_t>(row)];
        if (!d.empty())
            put_row(grid, row, d.first, d.last);
    }
}

int CellWriter::line_run(const CellGrid& grid, int row, int column, int last) const {
    if (!terminal_.unicode || !terminal_.line_drawing_with_unicode || !terminal_.line_drawing_char)
        return 0;
    const Cell& first = grid.at(column, row);
    int end = column;
    for (; end < last; ++end) {
        const Cell& cell = grid.at(end, row);
        // Only where the set shows the very character: it has no double or heavy lines and
        // its shade is darker, so a run of them would not match the same cells elsewhere.
        char letter = shown_exactly_in_line_drawing(cell.ch) ? line_drawing_letter(cell.ch) : 0;
        // Only the flag matters here; the character itself is looked up again in shown_for.
        bool in_set = false;
        if (letter != 0)
            terminal_.line_drawing_char(letter, in_set);
        if (!in_set || cell.foreground != first.foreground || cell.background != first.background ||
            cell.attributes != first.attributes)
            break;
    }
    // Three bytes a cell in UTF-8 against one, and the two switches.
    constexpr int shortest = 4;
    // With the default switches of three bytes each, four cells cost 10 bytes instead of 12, while
    // three cells would cost 9 either way.
    return end - column >= shortest ? end - column : 0;
}

void CellWriter::put_row(const CellGrid& grid, int row, int first, int last) {
    // A character two cells wide goes out once, over both cells, where the character set
    // has it at that width; else each cell goes out as one.
    auto shows_wide = [&](int column) {
        // The bounds test must come first, as it guards the look at the next column.
        return column + 1 < columns_ && grid.at(column + 1, row).ch == cell_wide_rest &&
               ::wcwidth(static_cast<wchar_t>(grid.at(column, row).ch)) == 2;
    };
    // Damage that begins on the second half of a wide character is widened to the left, since the
    // character can only be sent whole.
    if (first > 0 && grid.at(first, row).ch == cell_wide_rest && shows_wide(first - 1))
        --first;
    int run_end = first;
    for (int column = first; column < last; ++column) {
        const Cell& cell = grid.at(column, row);
        // Reached when the wide character itself was unchanged and skipped; after sending one, the
        // loop steps over this half itself.
        if (cell.ch == cell_wide_rest && column > 0 && shows_wide(column - 1))
            continue;
        // Measured only once the previous run has ended. Measured again at each cell, the last
        // three cells of a run would count as too short and drop out of the line-drawing set.
        if (column >= run_end)
            run_end = column + line_run(grid, row, column, last);
        const bool wide = shows_wide(column);
        Shown glyph = shown_for(cell, wide, column < run_end);
        if (glyph == at(column, row))
            continue;
        if (!terminal_.last_cell && row == rows_ - 1 && column == columns_ - 1) {
            emit_last_cell(glyph); // written in place, it would scroll the screen
            break;
        }
        // A run of blanks in one rendition is erased rather than written, where the erase
        // keeps the colours.
        if (glyph.ch == U' ' && !glyph.line_drawing &&
            !(glyph.rendition.attributes & (cell_reverse | cell_underline)) &&
            (terminal_.erase_in_colour || glyph.rendition.background < 0)) {
            // An erase leaves neither underline nor reverse video behind, and without
            // erase_in_colour only the default background, hence the conditions above. The run may
            // take in the bottom right cell, because erasing does not advance the cursor.
            int end = column;
            while (end < last && end < columns_ && grid.at(end, row).ch == U' ' &&
                   shown_for(grid.at(end, row), false) == glyph)
                ++end;
            if (end - column >= 8) {
                move_to(column, row);
                set_rendition(glyph.rendition);
                out_ += "\x1b[";
                append_number(out_, end - column);
                // Erasing leaves the cursor at the start of the run, so the tracked position stays
                // as it is.
                out_ += 'X';
                for (int c = column; c < end; ++c)
                    at(c, row) = glyph;
                // The loop's own increment then goes on at end.
                column = end - 1;
                continue;
            }
        }
        emit(column, row, glyph, wide ? 2 : 1);
        if (wide)
            ++column;
    }
}

// The copy then holds this cell and not the grid's, so the grid's cell returns once an update
// whose damage covers it finds the difference.
void CellWriter::put(const CellGrid& grid, int column, int row, const Cell& cell) {
    size_to(grid.columns(), grid.rows());
    // A pending clear has to go first, or it would later wipe out the cell put here.
    if (clear_)
        put_damage(grid);
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return;
    if (!terminal_.last_cell && row == rows_ - 1 && column == columns_ - 1)
        return;
    Shown glyph = shown_for(cell, false);
    if (glyph != at(column, row))
        emit(column, row, glyph, 1);
}

// The cursor and the rendition carry over to the next update, which relies on the terminal still
// having them.
void CellWriter::flush() {
    if (in_line_drawing_) {
        out_ += terminal_.leave_line_drawing; // what others send finds the plain set
        in_line_drawing_ = false;
    }
    if (out_.empty())
        return;
    // The sink gets a view of the buffer, valid only until the clear that follows the call.
    sink_(out_);
    out_.clear();
}

// Sends nothing by itself; the next put_damage or put clears the screen and goes through the whole
// grid, whatever its damage says.
void CellWriter::repaint_all() { clear_ = true; }

} // namespace win16::display::tty
