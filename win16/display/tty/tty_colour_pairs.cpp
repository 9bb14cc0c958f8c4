/*
 * Hands out ncurses pair numbers, defining each colour combination once and finding it again by a
 * key of both colours.
 */
#include "win16/display/tty/tty_colour_pairs.h"

#include "win16/display/tty/tty_curses.h"

namespace win16::display::tty {

int ColourPairs::pair(int foreground, int background) {
    if (foreground < 0 && background < 0)
        return 0;
    const std::uint64_t key =
        (std::uint64_t(std::uint32_t(foreground)) << 32) | std::uint32_t(background);
    if (auto found = pairs_.find(key); found != pairs_.end())
        return found->second;
    // A failed definition is not stored, so a later call tries again.
    if (next_ >= limit_ || init_extended_pair(next_, foreground, background) == ERR)
        return 0;
    pairs_.emplace(key, next_);
    return next_++;
}

} // namespace win16::display::tty
