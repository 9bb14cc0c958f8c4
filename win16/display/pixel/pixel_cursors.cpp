/*
 * Turns rows of characters into pointer images: make() picks the drawing and hot spot for a shape,
 * from_rows() converts them to pixel codes, and cursor_image() builds the whole set on its first
 * call and hands out references to it. Nothing changes the images after that, so callers may keep
 * a reference while the program runs.
 */
#include "win16/display/pixel/pixel_cursors.h"

#include <array>
#include <string_view>

namespace win16::display {

namespace {

// Rows of '#' (black), 'o' (white) and '.' (nothing).
CursorImage from_rows(std::initializer_list<std::string_view> rows, gdi::Point hot) {
    // The longest row sets the width, so rows need not be equally long. The hot spot is taken as
    // given, counted from 0 at the top left, and is not checked against the size.
    CursorImage image;
    image.height = static_cast<int>(rows.size());
    for (std::string_view row : rows)
        image.width = std::max(image.width, static_cast<int>(row.size()));
    image.hot_spot = hot;
    // Zero is transparent, so whatever a shorter row does not reach stays see-through.
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0);
    int y = 0;
    for (std::string_view row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x)
            image.pixels[static_cast<std::size_t>(y * image.width) + x] = row[x] == '#'   ? 1
                                                                          : row[x] == 'o' ? 2
                                                                                          : 0;
        ++y;
    }
    return image;
}

// The hot spot belongs to the drawing next to it: if rows or columns are added above or to the
// left, it must move by as many, or clicks will seem to land beside the pointer.
CursorImage make(gdi::CursorShape shape) {
    using gdi::CursorShape;
    switch (shape) {
    case CursorShape::wait:
        // The hot spot is the neck of the glass: row 8 of 17, counted from 0.
        return from_rows({"################", "#oooooooooooooo#", "################",
                          ".#oooooooooooo#.", ".#oo########oo#.", "..#oo######oo#..",
                          "...#oo####oo#...", "....#oo##oo#....", ".....#oooo#.....",
                          "....#oo##oo#....", "...#oo#oo#oo#...", "..#oo#oooo#oo#..",
                          ".#oo##oooo##oo#.", ".#o##########o#.", "################",
                          "#oooooooooooooo#", "################"},
                         {8, 8});
    case CursorShape::ibeam:
        // Column 3 is the stem, so the hot spot lies on the line that stands between two
        // characters.
        return from_rows({"###.###", "...#...", "...#...", "...#...", "...#...", "...#...",
                          "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
                          "...#...", "...#...", "...#...", "###.###"},
                         {3, 8});
    case CursorShape::size_we:
        // The drawing is 19 by 9, so (9, 4) is its exact centre.
        return from_rows({"....#.........#....", "...##.........##...", "..#o#.........#o#..",
                          ".#oo#####o#####oo#.", "#ooooooooooooooooo#", ".#oo#####o#####oo#.",
                          "..#o#.........#o#..", "...##.........##...", "....#.........#...."},
                         {9, 4});
    case CursorShape::size_ns:
        return from_rows({"....#....", "...#o#...", "..#ooo#..", ".#ooooo#.", "####o####",
                          "...#o#...", "...#o#...", "...#o#...", "...#o#...", "...#o#...",
                          "...#o#...", "####o####", ".#ooooo#.", "..#ooo#..", "...#o#...",
                          "....#...."},
                         {4, 8});
    case CursorShape::size_nwse:
        return from_rows({"#######....", "#ooooo#....", "#oooo#.....", "#ooo#o#....", "#oo#.#o#...",
                          "#o#...#o#..", "##.....#o#.", ".......#oo#", "......#ooo#", ".....#oooo#",
                          "....#ooooo#", "....#######"},
                         {5, 5});
    case CursorShape::size_nesw:
        return from_rows({"....#######", "....#ooooo#", ".....#oooo#", "....#o#ooo#", "...#o#.#oo#",
                          "..#o#...#o#", ".#o#.....##", "#oo#.......", "#ooo#......", "#oooo#.....",
                          "#ooooo#....", "#######...."},
                         {5, 5});
    // Both shapes share one plain cross, with the hot spot where its lines meet.
    case CursorShape::size:
    case CursorShape::cross:
        return from_rows({".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....",
                          "###########", ".....#.....", ".....#.....", ".....#.....", ".....#.....",
                          ".....#....."},
                         {5, 5});
    case CursorShape::uparrow:
        // Here the hot spot is the tip, in the middle of the top row.
        return from_rows({"....#....", "...#o#...", "..#ooo#..", ".#ooooo#.", "####o####",
                          "...#o#...", "...#o#...", "...#o#...", "...#o#...", "...###..."},
                         {4, 0});
    case CursorShape::arrow:
    // These two leave the switch for the arrow below, as would a value without a case; its hot
    // spot is the tip at the top left.
    case CursorShape::icon: break;
    }
    return from_rows({"#...........", "##..........", "#o#.........", "#oo#........",
                      "#ooo#.......", "#oooo#......", "#ooooo#.....", "#oooooo#....",
                      "#ooooooo#...", "#oooooooo#..", "#ooooo#####.", "#oo#oo#.....",
                      "#o#.#oo#....", "##..#oo#....", "#....#oo#...", ".....#oo#...",
                      "......##...."},
                     {0, 0});
}

} // namespace

const CursorImage& cursor_image(gdi::CursorShape shape) {
    // A local static is built once, even when several threads make the first call. The array is
    // indexed by the enumerator's value, so the shapes must number from 0 to 10; a new one needs a
    // larger array here as well as a case in make().
    static const std::array<CursorImage, 11> images = [] {
        std::array<CursorImage, 11> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = make(static_cast<gdi::CursorShape>(i));
        return all;
    }();
    // The index is not checked, so shape has to be one of the enumerators.
    return images[static_cast<std::size_t>(shape)];
}

} // namespace win16::display
