/*
 * Resizes a square icon of palette indices without blending, so every output pixel is an index the
 * source already holds, or -1 for clear. icon_at_size tries three cases in order: a whole
 * multiple, exact half, then the largest multiple that fits inside a clear margin. Only the half
 * case has to choose between pixels, and it leaves that to halved_pixel, which counts votes and
 * settles ties by lightness.
 */
#include "tools/icon_sizes.h"

#include <array>

#include <windows.h>

#include "win16/gdi/palette.h"

namespace zelvan_tools {

namespace {

// Weighted brightness in thousandths, from 0 for black to 255000 for white. The index must not be
// negative, so better() deals with clear pixels first.
int lightness(int index) {
    COLORREF c = win16::gdi::standard_palette()[static_cast<std::size_t>(index)];
    return 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c);
}

// Whether a is the better of two equally frequent pixels.
bool better(int a, int b) {
    if ((a < 0) != (b < 0))
        return b < 0;
    if (a < 0)
        return false;
    return lightness(a) < lightness(b);
}

} // namespace

// For 7, 7, 0, -1 the two 7s win. For -1, -1, 0, 0 the counts tie and colour 0 replaces clear. A
// repeat of the current best ties with itself and changes nothing.
int halved_pixel(int a, int b, int c, int d) {
    const std::array<int, 4> block{a, b, c, d};
    int best = a, best_count = 0;
    for (int candidate : block) {
        int count = 0;
        for (int other : block)
            count += other == candidate;
        if (count > best_count || (count == best_count && better(candidate, best))) {
            best = candidate;
            best_count = count;
        }
    }
    return best;
}

std::optional<win16::gdi::Icon> icon_at_size(const win16::gdi::Icon& icon, int size) {
    if (icon.width <= 0 || icon.width != icon.height || size <= 0)
        return std::nullopt;
    win16::gdi::Icon out;
    out.width = out.height = size;
    // Everything starts clear, so the margin case writes only the icon's own pixels.
    out.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), -1);
    auto set = [&](int x, int y, int index) {
        out.pixels[static_cast<std::size_t>(y * size + x)] = static_cast<std::int8_t>(index);
    };
    const int n = icon.width;
    if (size % n == 0) {
        const int k = size / n;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                set(x, y, icon.at(x / k, y / k));
        return out;
    }
    if (2 * size == n) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                set(x, y,
                    halved_pixel(icon.at(2 * x, 2 * y), icon.at(2 * x + 1, 2 * y),
                                 icon.at(2 * x, 2 * y + 1), icon.at(2 * x + 1, 2 * y + 1)));
        return out;
    }
    // Between two multiples: the largest multiple that fits, centred.
    const int k = size / n;
    // A size below the icon's that is not its half gives k = 0, which would divide by zero below.
    if (k < 1)
        return std::nullopt;
    // For a 32 pixel icon at 48, k is 1, shown 32 and the margin 8. An odd remainder leaves its
    // extra pixel at the right and bottom.
    const int shown = k * n, margin = (size - shown) / 2;
    for (int y = 0; y < shown; ++y)
        for (int x = 0; x < shown; ++x)
            set(margin + x, margin + y, icon.at(x / k, y / k));
    return out;
}

} // namespace zelvan_tools
