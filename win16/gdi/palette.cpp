/*
 * Holds two constant colour tables, the standard palette and the default system scheme, and
 * matches a given colour to the palette by squared distance in red, green and blue. Scheme colours
 * are returned by value, so a caller that changes a system colour must keep its own copy.
 */
#include "win16/gdi/palette.h"

#include <climits>

namespace win16::gdi {

const std::array<COLORREF, 16>& standard_palette() {
    static constexpr std::array<COLORREF, 16> palette = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
    };
    return palette;
}

// For RGB(200, 0, 0), maroon is 72 * 72 = 5184 away and red 55 * 55 = 3025, so the result is 9,
// the index of red.
int nearest_standard_colour(COLORREF colour) {
    const auto& palette = standard_palette();
    int best = 0;
    long best_distance = LONG_MAX;
    for (int i = 0; i < 16; ++i) {
        long dr = long(GetRValue(colour)) - GetRValue(palette[i]);
        long dg = long(GetGValue(colour)) - GetGValue(palette[i]);
        long db = long(GetBValue(colour)) - GetBValue(palette[i]);
        long distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lower index on a tie: RGB(64, 0, 0) lies 64 from both
        // black and maroon and gives 0.
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    return best;
}

COLORREF default_system_colour(int index) {
    // The index is used directly, so the order must follow the COLOR_ numbers. An entry missing at
    // the end would silently become 0, which is black.
    static constexpr std::array<COLORREF, system_colour_count> scheme = {
        RGB(192, 192, 192), // COLOR_SCROLLBAR
        RGB(192, 192, 192), // COLOR_BACKGROUND
        RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
        RGB(255, 255, 255), // COLOR_INACTIVECAPTION
        RGB(255, 255, 255), // COLOR_MENU
        RGB(255, 255, 255), // COLOR_WINDOW
        RGB(0, 0, 0),       // COLOR_WINDOWFRAME
        RGB(0, 0, 0),       // COLOR_MENUTEXT
        RGB(0, 0, 0),       // COLOR_WINDOWTEXT
        RGB(255, 255, 255), // COLOR_CAPTIONTEXT
        RGB(192, 192, 192), // COLOR_ACTIVEBORDER
        RGB(192, 192, 192), // COLOR_INACTIVEBORDER
        RGB(255, 255, 255), // COLOR_APPWORKSPACE
        RGB(0, 0, 128),     // COLOR_HIGHLIGHT
        RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192), // COLOR_BTNFACE
        RGB(128, 128, 128), // COLOR_BTNSHADOW
        RGB(128, 128, 128), // COLOR_GRAYTEXT
        RGB(0, 0, 0),       // COLOR_BTNTEXT
        RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    };
    if (index < 0 || index >= system_colour_count)
        return RGB(0, 0, 0);
    return scheme[static_cast<std::size_t>(index)];
}

} // namespace win16::gdi
