// The canvas of a character-cell screen. Pixels map to cells of the display's cell size: a
// cell belongs to a rectangle when its top-left pixel lies inside it, so rectangles snap
// to cells the same way for drawing and for hit testing.
#pragma once

#include <string_view>

#include "win16/display/cells/cell_grid.h"
#include "win16/gdi/canvas.h"

namespace win16::display {

using gdi::Point;
using gdi::Rect;
using gdi::Size;

// Cells as columns and rows, half-open like pixel rectangles.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int column, int row) const {
        return column >= left && column < right && row >= top && row < bottom;
    }
    CellRect intersect(const CellRect& o) const;
};

// Which cells a pixel rectangle covers, and the pixels of cells, for a cell size.
class CellGeometry {
public:
    explicit CellGeometry(Size cell) : cell_(cell) {}

    CellRect cells(const Rect& rect) const;
    int column_of(int x) const;
    int row_of(int y) const;
    Rect pixels(const CellRect& cells) const;
    Size cell_size() const { return cell_; }

private:
    Size cell_;
};

class CellCanvas final : public gdi::Canvas {
public:
    CellCanvas(CellGrid& grid, Size cell) : grid_(grid), geometry_(cell) {}

    Size size() const override;
    void fill(const Rect& rect, COLORREF colour, const Rect& clip) override;
    void text(Point at, std::string_view text, COLORREF foreground, COLORREF background,
              const Rect& clip) override;
    void icon(const Rect& rect, const gdi::Icon& icon, const Rect& clip) override;
    Size text_extent(std::string_view text) const override;

    // Cell-level drawing for the style.
    const CellGeometry& geometry() const { return geometry_; }
    CellRect cells(const Rect& rect) const { return geometry_.cells(rect); }
    int column_of(int x) const { return geometry_.column_of(x); }
    int row_of(int y) const { return geometry_.row_of(y); }
    Rect pixels(const CellRect& cells) const { return geometry_.pixels(cells); }
    Size cell_size() const { return geometry_.cell_size(); }
    // Puts one cell if it lies inside the clip (in pixels).
    void put(int column, int row, const Cell& cell, const Rect& clip);
    // Puts one character, keeping the background of the cell when background is CLR_NONE.
    void put_char(int column, int row, char32_t ch, COLORREF foreground, COLORREF background,
                  std::uint8_t attributes, const Rect& clip);
    // Writes ANSI text from a cell, one cell per character; returns the column after it.
    int put_text(int column, int row, std::string_view text, COLORREF foreground,
                 COLORREF background, std::uint8_t attributes, const Rect& clip);
    const Cell* cell_at(int column, int row) const;
    CellGrid& grid() { return grid_; }

private:
    CellGrid& grid_;
    CellGeometry geometry_;
};

} // namespace win16::display
