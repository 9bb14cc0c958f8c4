/*
 * Gives time in milliseconds since the clock was made, and keeps it continuous when its source is
 * replaced.
 */
#include "win16/user/clock.h"

namespace win16::user {

std::uint32_t Clock::now() const {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(time() - start_).count());
}

void Clock::set_source(Source source) {
    // Must be read through the old source and offset: if it says 5000 and the new source 200, the
    // offset becomes 4800.
    TimePoint was = time();
    source_ = std::move(source);
    offset_ = was - source_();
}

} // namespace win16::user
