// The window system's timers (SetTimer): each comes again a period after it last came, as
// WM_TIMER when the queue has nothing else. Times are of the window system's clock.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <windows.h>

#include "win16/user/clock.h"

namespace win16::user {

class WindowTree;

class Timers {
public:
    using TimePoint = Clock::TimePoint;

    Timers(const WindowTree& tree, const Clock& clock) : tree_(tree), clock_(clock) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // A timer of a window, or of no window (hwnd 0: the id is made here). Setting one that
    // is there already starts its period again. Returns the id (1 for id 0 of a window), or
    // 0 when the window is not there.
    UINT set(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc);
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
    std::optional<Due> take_due();
    // How long until the next timer is due, at most the limit (0 when one is due).
    std::chrono::milliseconds wait(std::chrono::milliseconds limit) const;

private:
    struct Timer {
        HWND hwnd;
        UINT id;
        UINT elapse;
        TIMERPROC proc;
        TimePoint due;
    };
    const WindowTree& tree_;
    const Clock& clock_;
    std::vector<Timer> timers_;
    UINT next_id_ = 1;
};

} // namespace win16::user
