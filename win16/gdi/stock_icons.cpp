// The platform's own icons: the message boxes' four, drawn as that desktop drew them, in
// outlined shapes of solid colours, and the default application icon.
#include <cstddef>

#include "win16/gdi/icon.h"

namespace win16::gdi {

namespace {

// clang-format off
// A red stop sign, ringed in white, with a raised white hand.
constexpr LPCSTR hand_rows[32] = {
    ".........00000000000000.........",
    "........0999999999999990........",
    ".......099FFFFFFFFFFFF990.......",
    "......099F999999999999F990......",
    ".....099F99999999999999F990.....",
    "....099F9999999999999999F990....",
    "...099F999999999999999999F990...",
    "..099F99999990099999999999F990..",
    ".099F999990090F090099999999F990.",
    "099F999990FF00F00FF099999999F990",
    "09F9999990FF0FF0FFF0009999999F90",
    "09F9999990FF0FF0FFF0FF0999999F90",
    "09F9999990FF0FF0FFF0FF0999999F90",
    "09F9999990FF0FF0FFF0FF0999999F90",
    "09F9999990FF0FF0FFF0FF0999999F90",
    "09F9999990FF0FF0FFF0FF0999999F90",
    "09F9999990FFFFFFFFFFFF0999999F90",
    "09F9999990FFFFFFFFFFFF0900999F90",
    "09F9999990FFFFFFFFFFFF00F0999F90",
    "09F9999990FFFFFFFFFFFFFF09999F90",
    "09F9999990FFFFFFFFFFFFF099999F90",
    "09F99999990FFFFFFFFFFF0999999F90",
    "099F99999990FFFFFFFFF0999999F990",
    ".099F99999990FFFFFFFF099999F990.",
    "..099F9999990FFFFFFFF09999F990..",
    "...099F999990000000000999F990...",
    "....099F9999999999999999F990....",
    ".....099F99999999999999F990.....",
    "......099F999999999999F990......",
    ".......099FFFFFFFFFFFF990.......",
    "........0999999999999990........",
    ".........00000000000000.........",
};

// A navy question mark on a white disc.
constexpr LPCSTR question_rows[32] = {
    "................................",
    "...........0000000000...........",
    ".........00FFFFFFFFFF00.........",
    ".......00FFFFFFFFFFFFFF00.......",
    "......0FFFFFFFFFFFFFFFFFF0......",
    ".....0FFFFFFFFFFFFFFFFFFFF0.....",
    "....0FFFFFFFFFFFFFFFFFFFFFF0....",
    "...0FFFFFFFFFFFFFFFFFFFFFFFF0...",
    "...0FFFFFFFFF4444444FFFFFFFF0...",
    "..0FFFFFFFF44444444444FFFFFFF0..",
    "..0FFFFFFF44444FFF44444FFFFFF0..",
    ".0FFFFFFFF4444FFFFF4444FFFFFFF0.",
    ".0FFFFFFFF4444FFFFF4444FFFFFFF0.",
    ".0FFFFFFFFF44FFFFFF4444FFFFFFF0.",
    ".0FFFFFFFFFFFFFFFFF4444FFFFFFF0.",
    ".0FFFFFFFFFFFFFFF44444FFFFFFFF0.",
    ".0FFFFFFFFFFFFF44444FFFFFFFFFF0.",
    ".0FFFFFFFFFFFF4444FFFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF4444FFFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF4444FFFFFFFFFFFF0.",
    ".0FFFFFFFFFFFFFFFFFFFFFFFFFFFF0.",
    "..0FFFFFFFFFFF4444FFFFFFFFFFF0..",
    "..0FFFFFFFFFFF4444FFFFFFFFFFF0..",
    "...0FFFFFFFFFF4444FFFFFFFFFF0...",
    "...0FFFFFFFFFFFFFFFFFFFFFFFF0...",
    "....0FFFFFFFFFFFFFFFFFFFFFF0....",
    ".....0FFFFFFFFFFFFFFFFFFFF0.....",
    "......0FFFFFFFFFFFFFFFFFF0......",
    ".......00FFFFFFFFFFFFFF00.......",
    ".........00FFFFFFFFFF00.........",
    "...........0000000000...........",
    "................................",
};

// A black exclamation mark on a yellow disc.
constexpr LPCSTR exclamation_rows[32] = {
    "................................",
    "...........0000000000...........",
    ".........00BBBBBBBBBB00.........",
    ".......00BBBBBBBBBBBBBB00.......",
    "......0BBBBBBBBBBBBBBBBBB0......",
    ".....0BBBBBBBBBBBBBBBBBBBB0.....",
    "....0BBBBBBBBBBBBBBBBBBBBBB0....",
    "...0BBBBBBBBBBBBBBBBBBBBBBBB0...",
    "...0BBBBBBBBBBBBBBBBBBBBBBBB0...",
    "..0BBBBBBBBBBB0000BBBBBBBBBBB0..",
    "..0BBBBBBBBBB000000BBBBBBBBBB0..",
    ".0BBBBBBBBBBB000000BBBBBBBBBBB0.",
    ".0BBBBBBBBBBB000000BBBBBBBBBBB0.",
    ".0BBBBBBBBBBB000000BBBBBBBBBBB0.",
    ".0BBBBBBBBBBBB0000BBBBBBBBBBBB0.",
    ".0BBBBBBBBBBBB0000BBBBBBBBBBBB0.",
    ".0BBBBBBBBBBBB0000BBBBBBBBBBBB0.",
    ".0BBBBBBBBBBBB0000BBBBBBBBBBBB0.",
    ".0BBBBBBBBBBBBB00BBBBBBBBBBBBB0.",
    ".0BBBBBBBBBBBBB00BBBBBBBBBBBBB0.",
    ".0BBBBBBBBBBBBBBBBBBBBBBBBBBBB0.",
    "..0BBBBBBBBBBB0000BBBBBBBBBBB0..",
    "..0BBBBBBBBBB000000BBBBBBBBBB0..",
    "...0BBBBBBBBBB0000BBBBBBBBBB0...",
    "...0BBBBBBBBBBBBBBBBBBBBBBBB0...",
    "....0BBBBBBBBBBBBBBBBBBBBBB0....",
    ".....0BBBBBBBBBBBBBBBBBBBB0.....",
    "......0BBBBBBBBBBBBBBBBBB0......",
    ".......00BBBBBBBBBBBBBB00.......",
    ".........00BBBBBBBBBB00.........",
    "...........0000000000...........",
    "................................",
};

// A navy letter i, for information, on a white disc.
constexpr LPCSTR information_rows[32] = {
    "................................",
    "...........0000000000...........",
    ".........00FFFFFFFFFF00.........",
    ".......00FFFFFFFFFFFFFF00.......",
    "......0FFFFFFFFFFFFFFFFFF0......",
    ".....0FFFFFFFFFFFFFFFFFFFF0.....",
    "....0FFFFFFFFFFFFFFFFFFFFFF0....",
    "...0FFFFFFFFFFFFFFFFFFFFFFFF0...",
    "...0FFFFFFFFFFF444FFFFFFFFFF0...",
    "..0FFFFFFFFFFF44444FFFFFFFFFF0..",
    "..0FFFFFFFFFFF44444FFFFFFFFFF0..",
    ".0FFFFFFFFFFFFF444FFFFFFFFFFFF0.",
    ".0FFFFFFFFFFFFFFFFFFFFFFFFFFFF0.",
    ".0FFFFFFFFFF4444444FFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF44444FFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF44444FFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF44444FFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF44444FFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF44444FFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF44444FFFFFFFFFFF0.",
    ".0FFFFFFFFFFFF44444FFFFFFFFFFF0.",
    "..0FFFFFFFFF444444444FFFFFFFF0..",
    "..0FFFFFFFFFFFFFFFFFFFFFFFFFF0..",
    "...0FFFFFFFFFFFFFFFFFFFFFFFF0...",
    "...0FFFFFFFFFFFFFFFFFFFFFFFF0...",
    "....0FFFFFFFFFFFFFFFFFFFFFF0....",
    ".....0FFFFFFFFFFFFFFFFFFFF0.....",
    "......0FFFFFFFFFFFFFFFFFF0......",
    ".......00FFFFFFFFFFFFFF00.......",
    ".........00FFFFFFFFFF00.........",
    "...........0000000000...........",
    "................................",
};
// clang-format on

Icon from_rows(const LPCSTR (&rows)[32]) {
    // The parameter's type fixes the table at 32 rows, so an array of another length does not
    // compile. The span only views the table, which is a constant that outlives the call.
    ICONRESOURCE resource{nullptr, 32, 32, std::span<const LPCSTR>(rows)};
    // The result is dereferenced without a test, so each table must be one that icon_from_resource
    // accepts: 32 rows, none left out, each at least 32 characters long and made of '.' and
    // hexadecimal digits only. The compiler does not check the characters or the lengths, and a
    // row left out of the initialiser would be a null pointer. Keep to this when editing a
    // drawing.
    return *icon_from_resource(resource);
}

// A grey disc holding a window's outline, for a window class without an icon of its own.
Icon application_icon() {
    // An 8x8 sketch in which each character stands for a block of 4x4 pixels, so the outline's
    // strokes are four pixels thick. The empty border keeps the mark within pixels 4 to 27 in both
    // directions.
    static const char* const mark[8] = {"........", ".######.", ".#....#.", ".######.",
                                        ".#....#.", ".#....#.", ".######.", "........"};
    Icon icon;
    icon.width = 32;
    icon.height = 32;
    // Every pixel starts transparent, so those the loop skips need no further work. The vector
    // also gets its full size here, because the loop stores by index instead of appending.
    icon.pixels.assign(32 * 32, -1);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The centre of a 32-pixel square lies between two pixels, at 15.5. Doubling the
            // coordinates keeps the arithmetic in whole numbers: x from 0 to 31 gives odd values
            // of dx from -31 to 31.
            int dx = 2 * x - 31;
            int dy = 2 * y - 31;
            // The radius is 31 in doubled units, or 15.5 pixels. Since dx and dy are odd and never
            // 0, the outermost rows and columns stay transparent: at (15, 0) the sum is 1 + 961 =
            // 962, just over 961. In row 1, dy * dy is 841, which leaves dx between -9 and 9, so x
            // runs from 11 to 20.
            if (dx * dx + dy * dy > 31 * 31)
                continue;
            // Integer division finds the sketch's block: pixel (10, 6) reads mark[1][2], a '#',
            // and pixel (12, 8) reads mark[2][3], a '.'. The disc test has already run, so it also
            // trims the mark's corners: (4, 4) gives 529 + 529 = 1058 and stays transparent, while
            // (5, 5) gives 882 and is painted.
            bool marked = mark[y / 4][x / 4] == '#';
            // The values index the standard palette: 4 is navy for the mark and 7 is silver for
            // the disc around it.
            icon.pixels[static_cast<std::size_t>(y * 32 + x)] =
                static_cast<std::int8_t>(marked ? 4 : 7);
        }
    }
    return icon;
}

} // namespace

// Builds a new image on each call, by decoding a table or by drawing the application icon, and
// hands it over by value. A caller that needs the same picture often should keep the result.
Icon stock_icon(StockIcon which) {
    switch (which) {
    case StockIcon::application: return application_icon();
    case StockIcon::hand: return from_rows(hand_rows);
    case StockIcon::question: return from_rows(question_rows);
    case StockIcon::exclamation: return from_rows(exclamation_rows);
    // The asterisk icon is drawn as the letter i, so the table's name differs from the
    // enumerator's.
    case StockIcon::asterisk: return from_rows(information_rows);
    }
    // Reached only when which holds a value outside the five enumerators, for instance after a
    // cast from a number; the application icon then stands in, so the function returns an image
    // for any value.
    return application_icon();
}

} // namespace win16::gdi
