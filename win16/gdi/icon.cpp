/*
 * Turns icon resources, which are rows of text with one character per pixel, into images of
 * palette indices, and supplies the stock icons and the shapes of predefined cursors. Reading a
 * resource gives a whole image or nothing. Stock icons are computed on each call from small
 * patterns stretched over a disc. The functions share no changing state and return their results
 * by value, so keeping an image is up to the caller.
 */
#include "win16/gdi/icon.h"

#include <cstring>

namespace win16::gdi {

std::optional<Icon> icon_from_resource(const ICONRESOURCE& resource) {
    // The row count is checked before a row is indexed. Rows beyond the height are allowed and
    // ignored.
    if (resource.width <= 0 || resource.height <= 0 ||
        resource.rows.size() < static_cast<std::size_t>(resource.height))
        return std::nullopt;
    Icon icon;
    icon.width = resource.width;
    icon.height = resource.height;
    icon.pixels.reserve(static_cast<std::size_t>(icon.width * icon.height));
    for (int y = 0; y < icon.height; ++y) {
        const char* row = resource.rows[static_cast<std::size_t>(y)];
        // Characters past the width are ignored, but a shorter row would be read beyond its end.
        if (row == nullptr || std::strlen(row) < static_cast<std::size_t>(icon.width))
            return std::nullopt;
        for (int x = 0; x < icon.width; ++x) {
            char c = row[x];
            // Digits count in either case, so 'B' and 'b' both give 11, and '.' gives the
            // transparent -1.
            if (c == '.')
                icon.pixels.push_back(-1);
            else if (c >= '0' && c <= '9')
                icon.pixels.push_back(static_cast<std::int8_t>(c - '0'));
            else if (c >= 'A' && c <= 'F')
                icon.pixels.push_back(static_cast<std::int8_t>(c - 'A' + 10));
            else if (c >= 'a' && c <= 'f')
                icon.pixels.push_back(static_cast<std::int8_t>(c - 'a' + 10));
            else
                return std::nullopt;
        }
    }
    return icon;
}

namespace {

// A 32x32 disc of one colour with a mark of another drawn by a small 8x8 pattern scaled
// up by four: enough for the display to tell the stock icons apart.
Icon disc_with_mark(int disc, int mark, const char* const pattern[8]) {
    Icon icon;
    icon.width = 32;
    icon.height = 32;
    // Pixels that the loop skips as outside the disc keep this -1 and stay transparent.
    icon.pixels.assign(32 * 32, -1);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Doubling the coordinates puts the centre between pixels 15 and 16 without fractions,
            // so dx runs from -31 to 31 in steps of 2. In row 0, dy * dy is already 961 and dx *
            // dx at least 1, so that row stays clear; in row 1 the disc covers x from 11 to 20.
            int dx = 2 * x - 31;
            int dy = 2 * y - 31;
            if (dx * dx + dy * dy > 31 * 31)
                continue;
            // Each pattern cell covers 4x4 pixels: x = 5, y = 9 reads pattern[2][1]. The disc test
            // has already run, so it can cut a corner off a marked cell, as at (4, 4), where the
            // sum is 1058.
            bool marked = pattern[y / 4][x / 4] == '#';
            icon.pixels[static_cast<std::size_t>(y * 32 + x)] =
                static_cast<std::int8_t>(marked ? mark : disc);
        }
    }
    return icon;
}

} // namespace

Icon stock_icon(StockIcon which) {
    static const char* const window_mark[8] = {"........", ".######.", ".#....#.", ".######.",
                                               ".#....#.", ".#....#.", ".######.", "........"};
    static const char* const hand_mark[8] = {"........", ".#....#.", "..#..#..", "...##...",
                                             "...##...", "..#..#..", ".#....#.", "........"};
    static const char* const question_mark[8] = {"........", "..####..", ".#....#.", ".....#..",
                                                 "....#...", "........", "....#...", "........"};
    static const char* const exclamation_mark[8] = {"........", "...##...", "...##...", "...##...",
                                                    "...##...", "........", "...##...", "........"};
    static const char* const asterisk_mark[8] = {"........", "...##...", "........", "..###...",
                                                 "...##...", "...##...", "..####..", "........"};
    // The numbers are standard palette indices, disc first: the hand icon is a white (15) mark on
    // red (9).
    switch (which) {
    case StockIcon::application: return disc_with_mark(7, 4, window_mark);
    case StockIcon::hand: return disc_with_mark(9, 15, hand_mark);
    case StockIcon::question: return disc_with_mark(15, 4, question_mark);
    case StockIcon::exclamation: return disc_with_mark(11, 0, exclamation_mark);
    case StockIcon::asterisk: return disc_with_mark(15, 12, asterisk_mark);
    }
    // Reached only by a value outside the enumeration, which gets the application icon.
    return disc_with_mark(7, 4, window_mark);
}

std::optional<CursorShape> stock_cursor_shape(LPCSTR name) {
    // A name is either a pointer to text or a number in the low 16 bits. Without this test, the
    // cast below could cut a real pointer down to a number that happens to match.
    if (!IS_INTRESOURCE(name))
        return std::nullopt;
    switch (static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name))) {
    case 32512: return CursorShape::arrow;
    case 32513: return CursorShape::ibeam;
    case 32514: return CursorShape::wait;
    case 32515: return CursorShape::cross;
    case 32516: return CursorShape::uparrow;
    case 32640: return CursorShape::size;
    case 32641: return CursorShape::icon;
    case 32642: return CursorShape::size_nwse;
    case 32643: return CursorShape::size_nesw;
    case 32644: return CursorShape::size_we;
    case 32645: return CursorShape::size_ns;
    default: return std::nullopt;
    }
}

} // namespace win16::gdi
