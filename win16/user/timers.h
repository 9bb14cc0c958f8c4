// The window system's timers (SetTimer): each comes again a period after it last came, as
// WM_TIMER when the queue has nothing else. Times are of the window system's clock.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <windows.h>

namespace win16::user {

class Timers {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // A timer of a window, or of no window (hwnd 0: the id is made here). Setting one that
    // is there already starts its period again. Returns the id (1 for id 0 of a window).
    UINT set(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc, TimePoint now);
    bool kill(HWND hwnd, UINT id);
    // A destroyed window's timers go with it.
    void forget(HWND hwnd);
    bool pending() const { return !timers_.empty(); }

    // The first timer that is due, its next time set a period on; none when none is due.
    struct Due {
        HWND hwnd;
        UINT id;
        TIMERPROC proc;
    };
    std::optional<Due> take_due(TimePoint now);
    // How long until the next timer is due, at most the limit (0 when one is due).
    std::chrono::milliseconds wait(TimePoint now, std::chrono::milliseconds limit) const;
    // Moves every due time by the same amount: the clock has been replaced.
    void shift(std::chrono::steady_clock::duration by);

private:
    struct Timer {
        HWND hwnd;
        UINT id;
        UINT elapse;
        TIMERPROC proc;
        TimePoint due;
    };
    std::vector<Timer> timers_;
    UINT next_id_ = 1;
};

} // namespace win16::user
