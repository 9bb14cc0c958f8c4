// The window system's clock, which message times and timers read, and the timers of windows
// set on it.
#include "win16/user/system.h"

namespace win16::user {

std::uint32_t System::now() const {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - start_).count());
}

void System::set_clock(Clock clock) {
    std::chrono::milliseconds elapsed(now());
    clock_ = std::move(clock);
    // Timers keep what they had left to wait.
    auto before = start_ + elapsed;
    start_ = clock_() - elapsed;
    timers_.shift(start_ + elapsed - before);
}

UINT System::set_timer(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc) {
    if (hwnd != 0 && tree_.window(hwnd) == nullptr)
        return 0;
    return timers_.set(hwnd, id, elapse_ms, proc, clock_());
}

} // namespace win16::user
