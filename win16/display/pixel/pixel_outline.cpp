// The tracking outline of a pixel canvas: a grey frame inverted over the screen while a
// window is moved or sized, kept out of the windows' own drawing.
#include <algorithm>

#include "win16/display/pixel/pixel_canvas.h"

namespace win16::display {

void PixelCanvas::set_outline(const Rect& rect, int thickness, const Rect& clip) {
    if (outline_shown_)
        invert_outline();
    outline_ = rect;
    outline_thickness_ = std::max(1, thickness);
    outline_clip_ = clip;
    show_outline();
}

void PixelCanvas::invert_outline() {
    Rect area = bounded(outline_, outline_clip_);
    Rect inside = outline_.inset(outline_thickness_, outline_thickness_, outline_thickness_,
                                 outline_thickness_);
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* line =
            pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width);
        bool in_band = y < inside.top || y >= inside.bottom;
        for (int x = area.left; x < area.right; ++x) {
            if (!in_band && x >= inside.left && x < inside.right) {
                x = inside.right - 1;
                continue;
            }
            // The halftone of the platform's grey brush: every other pixel, row by row.
            if (((x + y) & 1) == 0)
                line[x] ^= 0x00FFFFFF;
        }
    }
    outline_shown_ = !outline_shown_;
    damage_.add(area);
}

} // namespace win16::display
