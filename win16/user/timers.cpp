/*
 * Holds the timers in a vector in the order they were first set and answers each question by a
 * linear scan. The clock is not read here: callers pass the time in, so all of it must come from
 * the same clock. A caller can sleep for what wait returns and then call take_due, which sets a
 * timer's next time as it hands the timer out.
 */
#include "win16/user/timers.h"

#include <algorithm>

namespace win16::user {

UINT Timers::set(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc, TimePoint now) {
    auto due = now + std::chrono::milliseconds(elapse_ms);
    // The id passed in is ignored for a windowless timer, so the call makes a new timer unless the
    // counter has wrapped to an id still in use.
    if (hwnd == 0)
        id = next_id_++;
    for (Timer& t : timers_) {
        if (t.hwnd == hwnd && t.id == id) {
            t.elapse = elapse_ms;
            t.proc = proc;
            t.due = due;
            // The timer is still stored under id 0, and kill needs that 0 to find it.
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

std::optional<Timers::Due> Timers::take_due(TimePoint now) {
    // The first due timer in the vector wins, not the one that has waited longest.
    for (Timer& t : timers_) {
        if (t.due > now)
            continue;
        // The period counts from now, so missed periods merge into one. A 100 ms timer due at 100
        // but taken at 350 comes once and is next due at 450.
        t.due = now + std::chrono::milliseconds(t.elapse);
        return Due{t.hwnd, t.id, t.proc};
    }
    return std::nullopt;
}

std::chrono::milliseconds Timers::wait(TimePoint now, std::chrono::milliseconds limit) const {
    for (const Timer& t : timers_) {
        auto until = std::chrono::duration_cast<std::chrono::milliseconds>(t.due - now);
        // With a limit of 50 and timers due in 30 and 5 ms ago, the limit goes to 30 and then to
        // 0, where it stays.
        limit = std::max(std::chrono::milliseconds(0), std::min(limit, until));
    }
    return limit;
}

void Timers::shift(std::chrono::steady_clock::duration by) {
    for (Timer& t : timers_)
        t.due += by;
}

} // namespace win16::user
