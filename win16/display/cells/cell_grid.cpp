/*
 * Holds the screen as one row-major vector of cells and, beside it, one span of changed columns
 * per row. A write compares the new cell with the stored one and widens the row's span only when
 * they differ, so repainting the same content costs no output. Resizing rebuilds both vectors
 * together, which keeps one damage entry for each row. The text dump walks the same cells and
 * leaves out the second half of wide characters.
 */
#include "win16/display/cells/cell_grid.h"

#include <algorithm>

#include "win16/text/ansi.h"
#include "win16/text/utf8.h"

namespace win16::display {

CellGrid::CellGrid(int columns, int rows) : columns_(0), rows_(0) { resize(columns, rows); }

void CellGrid::resize(int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    std::vector<Cell> cells(static_cast<std::size_t>(columns * rows));
    // columns_ and rows_ still hold the old size here, so at() reads the old layout while the new
    // vector is indexed by the new width. From the constructor both are 0 and nothing is copied.
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(columns, columns_); ++c)
            cells[static_cast<std::size_t>(r * columns + c)] = at(c, r);
    }
    cells_ = std::move(cells);
    columns_ = columns;
    rows_ = rows;
    // Comes after the new size is stored, because the damage vector and its spans are built from
    // rows_ and columns_.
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
    // One span covers all changes in the row, with the unchanged cells between them: columns 10
    // and then 2 give [2, 11).
    if (d.empty()) {
        d.first = column;
        d.last = column + 1;
    } else {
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
        if (at(c, row).ch != cell_wide_rest)
            text::append_utf8(out, at(c, row).ch);
    }
    return out;
}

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
        // Both ends are inclusive: 0xFF60 is wide, 0xFF61 is not.
        if (ch >= r.first && ch <= r.last)
            return true;
    }
    return false;
}

std::string CellGrid::to_text() const {
    std::string out;
    for (int r = 0; r < rows_; ++r) {
        out += row_text(r);
        out += '\n';
    }
    return out;
}

char32_t ansi_to_unicode(unsigned char byte) {
    if (byte < 0x20)
        return U' ';
    return text::unicode_from_ansi(byte);
}

} // namespace win16::display
