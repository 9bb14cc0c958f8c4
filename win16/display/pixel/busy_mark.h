// The busy mark of a pixel display: a bar that turns in the caption of the window the user
// waits on while the wait cursor is set, as the terminal's spinner does. It is drawn over
// what the display presents, never into the canvas, so the windows' own pixels stay whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "win16/gdi/geometry.h"
#include "win16/user/style.h"

namespace win16::display {

class BusyMark {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds interval{100};
    static constexpr int side = 14;

    // The caption it turns in (empty: none, and the mark shows nowhere).
    void place_in(const gdi::Rect& caption);
    void show(Clock::time_point now);
    void hide() { visible_ = false; }
    bool visible() const { return visible_; }
    // Moves the bar on when the interval has passed; true if it moved.
    bool tick(Clock::time_point now);
    unsigned frame() const { return frame_; }
    // Where it shows: a square just right of the caption's system-menu box.
    const gdi::Rect& area() const { return area_; }

    // Draws the mark, where it is visible, over pixels (0x00RRGGBB) that hold the rectangle
    // `covers` of the screen row by row: the caption's colour under it, found at its corner,
    // and the bar in the text colour that goes with that caption.
    void draw(std::span<std::uint32_t> pixels, const gdi::Rect& covers,
              const user::Style& style) const;

private:
    gdi::Rect area_;
    bool visible_ = false;
    unsigned frame_ = 0;
    Clock::time_point last_{};
};

} // namespace win16::display
