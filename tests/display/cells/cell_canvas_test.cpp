#include <gtest/gtest.h>

#include "win16/display/cells/cell_canvas.h"

namespace win16::display {
namespace {

// A cell belongs to a rectangle when its top-left pixel lies inside it, for drawing and for
// hit testing alike: the cells of pixel rectangles, by table.
TEST(CellCanvas, RectanglesSnapToTheCellsWhoseCornerTheyHold) {
    CellGrid grid(80, 25);
    CellCanvas canvas(grid, Size{8, 16});
    struct Case {
        Rect pixels;
        CellRect cells;
    };
    const Case cases[] = {
        {{0, 0, 8, 16}, {0, 0, 1, 1}},
        {{10, 5, 50, 25}, {2, 1, 7, 2}}, // a drive button: one row, five columns
        {{70, 5, 110, 25}, {9, 1, 14, 2}},
        {{0, 30, 150, 300}, {0, 2, 19, 19}},
        {{151, 30, 600, 300}, {19, 2, 75, 19}}, // no gap and no overlap beside the one above
    };
    for (const Case& c : cases) {
        CellRect got = canvas.cells(c.pixels);
        EXPECT_EQ(got.left, c.cells.left);
        EXPECT_EQ(got.top, c.cells.top);
        EXPECT_EQ(got.right, c.cells.right);
        EXPECT_EQ(got.bottom, c.cells.bottom);
    }
    EXPECT_TRUE(canvas.cells(Rect{4, 4, 7, 12}).empty()) << "it holds no cell's corner";
}

TEST(CellGrid, SettingWhatACellHoldsDamagesNothing) {
    CellGrid grid(10, 3);
    grid.clear_damage();
    grid.set(4, 1, grid.at(4, 1));
    EXPECT_FALSE(grid.damaged());
    grid.set(4, 1, Cell{U'x', RGB(0, 0, 0), RGB(255, 255, 255), 0});
    grid.set(7, 1, Cell{U'y', RGB(0, 0, 0), RGB(255, 255, 255), 0});
    ASSERT_TRUE(grid.damaged());
    EXPECT_EQ(grid.damage()[1].first, 4);
    EXPECT_EQ(grid.damage()[1].last, 8);
    EXPECT_TRUE(grid.damage()[0].empty());
    EXPECT_EQ(grid.row_text(1), "    x  y  ");
}

TEST(CellCanvas, TextIsClippedAndAnsiCharactersShow) {
    CellGrid grid(10, 2);
    CellCanvas canvas(grid, Size{8, 16});
    canvas.text(Point{8, 0}, "abc\xE9xyz", RGB(0, 0, 0), RGB(255, 255, 255), Rect{0, 0, 48, 16});
    EXPECT_EQ(grid.row_text(0), " abc\u00E9x    ");
}

} // namespace
} // namespace win16::display
