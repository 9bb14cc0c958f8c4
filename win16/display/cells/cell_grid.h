// A screen of character cells with damage tracking: a cell set to what it already holds
// is not damaged, so a flush sends only what really changed. The headless display dumps
// it as text; the terminal flushes its damage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace win16::display {

enum CellAttribute : std::uint8_t {
    cell_bold = 1,
    cell_underline = 2,
    cell_reverse = 4,
    cell_dim = 8,
};

struct Cell {
    char32_t ch = U' ';
    COLORREF foreground = RGB(0, 0, 0);
    COLORREF background = RGB(255, 255, 255);
    std::uint8_t attributes = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

class CellGrid {
public:
    // The columns of one row that changed since the damage was last cleared: [first, last).
    struct RowDamage {
        int first = 0;
        int last = 0;
        bool empty() const { return last <= first; }
    };

    CellGrid(int columns = 80, int rows = 25);

    // Resizing keeps what fits and damages everything.
    void resize(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    const Cell& at(int column, int row) const {
        return cells_[static_cast<std::size_t>(row * columns_ + column)];
    }
    void set(int column, int row, const Cell& cell);

    const std::vector<RowDamage>& damage() const { return damage_; }
    bool damaged() const { return any_damage_; }
    void clear_damage();
    void damage_all();

    // The characters, one line per row, in UTF-8, trailing blanks kept.
    std::string to_text() const;
    std::string row_text(int row) const;

private:
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
    std::vector<RowDamage> damage_;
    bool any_damage_ = true;
};

// A character that takes two cells (CJK ideographs, Hangul, full-width forms) sits in the
// first; the second holds this, and shows nothing of its own.
constexpr char32_t cell_wide_rest = 0x10FFFF + 1;
bool is_wide(char32_t ch);
// The character a cell shows for an ANSI (Windows-1252) byte: a control byte shows blank.
char32_t ansi_to_unicode(unsigned char byte);

} // namespace win16::display
