// When a display's busy mark shows and how it turns, the same on every display: it shows
// while the wait cursor is set, from its first frame each time, and moves on one frame once
// its interval has passed since the last move. Each display draws the frame its own way.
#pragma once

#include <chrono>

#include "win16/gdi/icon.h"

namespace win16::user {

class BusyTiming {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds interval{100};

    // Follows the pointer's shape: shows when it becomes the wait cursor, hides when it
    // becomes another. True if it showed or hid.
    bool follow(gdi::CursorShape shape, Clock::time_point now);
    void show(Clock::time_point now);
    void hide() { visible_ = false; }
    bool visible() const { return visible_; }
    // Moves on when the interval has passed; true if it moved. Cheap enough for a byte loop.
    bool tick(Clock::time_point now);
    // The frames moved since it last showed.
    unsigned frame() const { return frame_; }

private:
    bool visible_ = false;
    unsigned frame_ = 0;
    Clock::time_point last_{};
};

} // namespace win16::user
