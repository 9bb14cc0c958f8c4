/*
 * Keeps the timers in one unsorted list, keyed by window and id, and compares their due times with
 * the window system's clock. Nothing fires by itself: a caller asks how long it may wait, then
 * takes one due timer at a time.
 */
#include "win16/user/timers.h"

#include <algorithm>

#include "win16/user/window_tree.h"

namespace win16::user {

UINT Timers::set(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc) {
    if (hwnd != 0 && tree_.window(hwnd) == nullptr)
        return 0;
    auto due = clock_.time() + std::chrono::milliseconds(elapse_ms);
    // The caller's id is ignored without a window; the fresh one makes a new entry instead of
    // restarting an old one.
    if (hwnd == 0)
        id = next_id_++;
    for (Timer& t : timers_) {
        if (t.hwnd == hwnd && t.id == id) {
            t.elapse = elapse_ms;
            t.proc = proc;
            t.due = due;
            return id == 0 ? 1 : id;
        }
    }
    timers_.push_back(Timer{hwnd, id, elapse_ms, proc, due});
    return id == 0 ? 1 : id;
}

bool Timers::kill(HWND hwnd, UINT id) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers_.end())
        return false;
    timers_.erase(it);
    return true;
}

void Timers::forget(HWND hwnd) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.hwnd == hwnd; }),
                  timers_.end());
}

std::optional<Timers::Due> Timers::take_due() {
    TimePoint now = clock_.time();
    for (Timer& t : timers_) {
        if (t.due > now)
            continue;
        // The next time counts from now, not from the missed one: with a period of 100 due at 1000
        // and taken at 1250, it is 1350, so late periods are not made up.
        t.due = now + std::chrono::milliseconds(t.elapse);
        return Due{t.hwnd, t.id, t.proc};
    }
    return std::nullopt;
}

std::chrono::milliseconds Timers::wait(std::chrono::milliseconds limit) const {
    TimePoint now = clock_.time();
    for (const Timer& t : timers_) {
        auto until = std::chrono::duration_cast<std::chrono::milliseconds>(t.due - now);
        // With a limit of 100 and timers due in 40 and 5 ms ago, the limit goes to 40, then 0.
        limit = std::max(std::chrono::milliseconds(0), std::min(limit, until));
    }
    return limit;
}

} // namespace win16::user
