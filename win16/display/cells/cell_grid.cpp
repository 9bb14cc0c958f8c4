/*
 * Holds the cells row by row in one vector, with one span of changed columns for each row. Writes
 * go through set, which widens the span of its row only when the cell really changes; a resize
 * marks everything, and clear_damage starts afresh once the changes have been used. The free
 * functions convert between ANSI bytes, code points and UTF-8, and the text dump is built from
 * them.
 */
#include "win16/display/cells/cell_grid.h"

#include <algorithm>
#include <array>

namespace win16::display {

// The size starts at zero so that resize finds no old cells to copy.
CellGrid::CellGrid(int columns, int rows) : columns_(0), rows_(0) { resize(columns, rows); }

void CellGrid::resize(int columns, int rows) {
    // The grid has at least one cell, whatever size is asked for.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    std::vector<Cell> cells(static_cast<std::size_t>(columns * rows));
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        // at() still indexes with the old columns_, while the target index uses the new width, so
        // the members may change only after this loop.
        for (int c = 0; c < std::min(columns, columns_); ++c)
            cells[static_cast<std::size_t>(r * columns + c)] = at(c, r);
    }
    cells_ = std::move(cells);
    columns_ = columns;
    rows_ = rows;
    // Needs the new rows_ and columns_, because it also gives damage_ its new length.
    damage_all();
}

void CellGrid::set(int column, int row, const Cell& cell) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return;
    Cell& slot = cells_[static_cast<std::size_t>(row * columns_ + column)];
    if (slot == cell)
        return;
    slot = cell;
    RowDamage& d = damage_[static_cast<std::size_t>(row)];
    if (d.empty()) {
        d.first = column;
        d.last = column + 1;
    } else {
        // One span covers all changes in a row: setting columns 2 and 10 gives [2, 11), including
        // the untouched cells between.
        d.first = std::min(d.first, column);
        d.last = std::max(d.last, column + 1);
    }
    any_damage_ = true;
}

void CellGrid::clear_damage() {
    damage_.assign(static_cast<std::size_t>(rows_), RowDamage{});
    any_damage_ = false;
}

void CellGrid::damage_all() {
    damage_.assign(static_cast<std::size_t>(rows_), RowDamage{0, columns_});
    any_damage_ = true;
}

std::string CellGrid::row_text(int row) const {
    std::string out;
    for (int c = 0; c < columns_; ++c) {
        // The second cell of a wide character is skipped, so a row may yield fewer characters than
        // it has columns.
        if (at(c, row).ch != cell_wide_rest)
            append_utf8(out, at(c, row).ch);
    }
    return out;
}

// Both ends of a range belong to it; a character outside the table counts as one cell wide.
bool is_wide(char32_t ch) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range ranges[] = {
        {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
        {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    for (const Range& r : ranges) {
        if (ch >= r.first && ch <= r.last)
            return true;
    }
    return false;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // Bytes 0x80 to 0xC1 and those from 0xF5 up cannot begin a character in UTF-8 and get
        // length 0.
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
        char32_t ch = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        // A sequence cut off by the end of the text is not whole, and the loop below then reads
        // nothing past the end.
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            ch = (ch << 6) | (next & 0x3F);
        }
        // Only the lead byte is consumed on failure, so the bytes after it are tried again as
        // leads: 0xE9 0x74 gives U+00E9 and then "t".
        if (!whole || ch > 0x10FFFF) {
            out += ansi_to_unicode(lead);
            ++i;
            continue;
        }
        out += ch;
        i += length;
    }
    return out;
}

std::string CellGrid::to_text() const {
    std::string out;
    for (int r = 0; r < rows_; ++r) {
        out += row_text(r);
        out += '\n';
    }
    return out;
}

// Each byte after the first carries six bits: U+20AC becomes 0xE2 0x82 0xAC. The shortest form is
// chosen by the size of ch.
void append_utf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

char32_t ansi_to_unicode(unsigned char byte) {
    // Windows-1252 differs from Latin-1 only in 0x80-0x9F.
    static constexpr std::array<char32_t, 32> high = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (byte >= 0x80 && byte < 0xA0)
        return high[byte - 0x80];
    // Control bytes become blanks and so still take a cell each; in put_text this keeps one column
    // per byte.
    if (byte < 0x20)
        return U' ';
    return byte;
}

} // namespace win16::display
