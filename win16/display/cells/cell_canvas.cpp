/*
 * Turns drawing calls in pixels into writes to a grid of cells. Rectangles, clips and text origins
 * are converted to cells by rounding each coordinate up. Text and icons then pass through put,
 * which tests the clip for each cell, while fill intersects the two areas once and writes straight
 * to the grid. Text with CLR_NONE and the transparent parts of icons take their background from
 * the cell already there, so what lies behind must be drawn first.
 */
#include "win16/display/cells/cell_canvas.h"

#include <algorithm>
#include <array>

#include "win16/gdi/palette.h"

namespace win16::display {

using gdi::ceil_div;

CellRect CellRect::intersect(const CellRect& o) const {
    CellRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
    // Rectangles that do not meet give crossed edges, such as left 5 and right 3; these become the
    // zero rectangle, so width() and height() are never negative here.
    if (r.empty())
        return {};
    return r;
}

// With cells 8 pixels wide, x = 0 gives column 0, but x = 1 to 8 gives column 1.
int CellGeometry::column_of(int x) const { return ceil_div(x, cell_.width); }
int CellGeometry::row_of(int y) const { return ceil_div(y, cell_.height); }

CellRect CellGeometry::cells(const Rect& rect) const {
    // A rectangle with pixels in it can still cover no cell: left 1 and right 7 both round to
    // column 1.
    if (rect.empty())
        return {};
    return {column_of(rect.left), row_of(rect.top), column_of(rect.right), row_of(rect.bottom)};
}

// The edges are exact multiples of the cell size, so cells() turns the result back into the same
// cells when c is not empty.
Rect CellGeometry::pixels(const CellRect& c) const {
    return {c.left * cell_.width, c.top * cell_.height, c.right * cell_.width,
            c.bottom * cell_.height};
}

Size CellCanvas::size() const {
    Size cell = cell_size();
    return {grid_.columns() * cell.width, grid_.rows() * cell.height};
}

void CellCanvas::put(int column, int row, const Cell& cell, const Rect& clip) {
    if (!cells(clip).contains(column, row))
        return;
    grid_.set(column, row, cell);
}

// The pointer leads into the grid's own storage: a later set of that cell shows through it, and a
// resize makes it invalid.
const Cell* CellCanvas::cell_at(int column, int row) const {
    if (column < 0 || row < 0 || column >= grid_.columns() || row >= grid_.rows())
        return nullptr;
    return &grid_.at(column, row);
}

void CellCanvas::put_char(int column, int row, char32_t ch, COLORREF foreground,
                          COLORREF background, std::uint8_t attributes, const Rect& clip) {
    const Cell* under = cell_at(column, row);
    // A character off the grid stops here, even when its background is given and nothing needs to
    // be kept.
    if (under == nullptr)
        return;
    Cell cell{ch, foreground, background == gdi::CLR_NONE ? under->background : background,
              attributes};
    put(column, row, cell, clip);
}

int CellCanvas::put_text(int column, int row, std::string_view text, COLORREF foreground,
                         COLORREF background, std::uint8_t attributes, const Rect& clip) {
    for (char c : text) {
        put_char(column, row, ansi_to_unicode(static_cast<unsigned char>(c)), foreground,
                 background, attributes, clip);
        // The column advances for clipped and off-grid characters too, so the result depends only
        // on the start and the length of the text.
        ++column;
    }
    return column;
}

void CellCanvas::fill(const Rect& rect, COLORREF colour, const Rect& clip) {
    CellRect area = cells(rect).intersect(cells(clip));
    // The foreground is fixed, so filling an area twice with one colour writes equal cells and
    // adds no damage the second time.
    Cell blank{U' ', RGB(0, 0, 0), colour, 0};
    for (int r = area.top; r < area.bottom; ++r) {
        for (int c = area.left; c < area.right; ++c)
            grid_.set(c, r, blank);
    }
}

void CellCanvas::text(Point at, std::string_view text, COLORREF foreground, COLORREF background,
                      const Rect& clip) {
    put_text(column_of(at.x), row_of(at.y), text, foreground, background, 0, clip);
}

Size CellCanvas::text_extent(std::string_view text) const {
    Size cell = cell_size();
    return {static_cast<int>(text.size()) * cell.width, cell.height};
}

void CellCanvas::icon(const Rect& rect, const gdi::Icon& image, const Rect& clip) {
    // Each cell shows two pixels of a scaled-down image, one above the other, as an upper
    // half block: the foreground is the top pixel and the background the bottom one.
    CellRect area = cells(rect);
    if (area.empty() || image.width <= 0 || image.height <= 0)
        return;
    const auto& palette = gdi::standard_palette();
    // A 32x32 image over 4x2 cells gives 4 sample rows, so each half cell stands for a block of
    // 8x8 pixels.
    int sample_rows = area.height() * 2;
    auto sample = [&](int column, int half_row) -> int {
        int x0 = column * image.width / area.width();
        // At least one pixel is sampled when the image has fewer pixels than the area has cells: 2
        // pixels over 4 columns give column 0 the range 0 to 1, not an empty one.
        int x1 = std::max(x0 + 1, (column + 1) * image.width / area.width());
        int y0 = half_row * image.height / sample_rows;
        int y1 = std::max(y0 + 1, (half_row + 1) * image.height / sample_rows);
        std::array<int, 16> votes{};
        int transparent = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int p = image.at(x, y);
                if (p < 0)
                    ++transparent;
                else
                    ++votes[static_cast<std::size_t>(p)];
            }
        }
        // On a tie the lowest palette index wins, since max_element returns the first maximum.
        auto best = std::max_element(votes.begin(), votes.end());
        // In a block of 64 pixels, 21 of the best colour against 43 transparent ones count as
        // transparent (43 > 42), while 22 against 42 show the colour.
        if (*best == 0 || transparent > *best * 2)
            return -1;
        return static_cast<int>(best - votes.begin());
    };
    for (int r = 0; r < area.height(); ++r) {
        for (int c = 0; c < area.width(); ++c) {
            const Cell* under = cell_at(area.left + c, area.top + r);
            if (under == nullptr)
                continue;
            int top = sample(c, 2 * r);
            int bottom = sample(c, 2 * r + 1);
            COLORREF top_colour =
                top < 0 ? under->background : palette[static_cast<std::size_t>(top)];
            COLORREF bottom_colour =
                bottom < 0 ? under->background : palette[static_cast<std::size_t>(bottom)];
            // Writing the half block here would erase the character in a cell that the image
            // leaves wholly transparent.
            if (top < 0 && bottom < 0)
                continue;
            put(area.left + c, area.top + r, Cell{U'\u2580', top_colour, bottom_colour, 0}, clip);
        }
    }
}

} // namespace win16::display
