// The busy mark of a pixel display: a bar that turns in the caption of the window the user
// waits on, at the pace every display's busy mark keeps. It is drawn over what the display
// presents, never into the canvas, so the windows' own pixels stay whole.
#pragma once

#include <cstdint>
#include <span>

#include "win16/gdi/geometry.h"
#include "win16/user/busy_timing.h"
#include "win16/user/style.h"

namespace win16::display {

class BusyMark : public user::BusyTiming {
public:
    static constexpr int side = 14;

    // The caption it turns in (empty: none, and the mark shows nowhere).
    void place_in(const gdi::Rect& caption);
    // Where it shows: a square just right of the caption's system-menu box.
    const gdi::Rect& area() const { return area_; }

    // Draws the mark, where it is visible, over pixels (0x00RRGGBB) that hold the rectangle
    // `covers` of the screen row by row: the caption's colour under it, found at its corner,
    // and the bar in the text colour that goes with that caption.
    void draw(std::span<std::uint32_t> pixels, const gdi::Rect& covers,
              const user::Style& style) const;

private:
    gdi::Rect area_;
};

} // namespace win16::display
