#include "win16/user/screen_follow.h"

#include <algorithm>

namespace win16::user {

namespace {

// One direction: [first, last) in a screen that ran over [old_start, old_end) and now runs
// over [start, end).
void follow(int& first, int& last, int old_start, int old_end, int start, int end, int minimum,
            int grid) {
    const int extent = std::max(end - start, 0);
    const int old_extent = std::max(old_end - old_start, 1);
    int length = last - first;
    if (last == old_end && first == old_start) {
        length = extent; // it spanned the screen: it still does
    } else if (last == old_end) {
        // Kept against the far edge, taking the same share of the screen as before.
        long scaled = static_cast<long>(length) * extent / old_extent;
        length = static_cast<int>((scaled + grid / 2) / grid * grid);
        first = end - length;
    }
    length = std::min(std::max(length, std::min(minimum, extent)), extent);
    first = std::clamp(first, start, std::max(start, end - length));
    last = first + length;
}

} // namespace

gdi::Rect follow_screen(const gdi::Rect& window, const gdi::Rect& old_screen,
                        const gdi::Rect& screen, gdi::Size minimum, gdi::Size grid) {
    gdi::Rect out = window;
    follow(out.left, out.right, old_screen.left, old_screen.right, screen.left, screen.right,
           minimum.width, std::max(grid.width, 1));
    follow(out.top, out.bottom, old_screen.top, old_screen.bottom, screen.top, screen.bottom,
           minimum.height, std::max(grid.height, 1));
    return out;
}

} // namespace win16::user
