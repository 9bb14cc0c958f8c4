// The window system's clock: message times, GetTickCount and the timers read it. A test may
// put a source of time of its own in place of the steady clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace win16::user {

class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Source = std::function<TimePoint()>;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Milliseconds since the window system started.
    std::uint32_t now() const;
    // The time timers are due by. It goes on without a jump when the source is replaced, so
    // a timer keeps what it had left to wait.
    TimePoint time() const { return source_() + offset_; }
    // The new source should not go back.
    void set_source(Source source);

private:
    Source source_ = [] { return std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::duration offset_{0};
    TimePoint start_ = time();
};

} // namespace win16::user
