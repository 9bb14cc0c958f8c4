/*
 * Turns pointer shapes and clock readings into a frame count: follow starts or ends a run, and
 * tick advances it only while the mark is visible.
 */
#include "win16/user/busy_timing.h"

namespace win16::user {

bool BusyTiming::follow(gdi::CursorShape shape, Clock::time_point now) {
    const bool wait = shape == gdi::CursorShape::wait;
    if (wait == visible_)
        return false;
    if (wait)
        show(now);
    else
        hide();
    return true;
}

void BusyTiming::show(Clock::time_point now) {
    visible_ = true;
    frame_ = 0;
    last_ = now;
}

bool BusyTiming::tick(Clock::time_point now) {
    if (!visible_ || now - last_ < interval)
        return false;
    // Counted from now, not from when the move was due: after 350 ms the mark moves one frame, not
    // three.
    last_ = now;
    ++frame_;
    return true;
}

} // namespace win16::user
