// The colour pairs of an ncurses screen, defined as the cells ask for them and kept.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace win16::display::tty {

class ColourPairs {
public:
    // available: how many pairs the terminal has (ncurses's COLOR_PAIRS).
    explicit ColourPairs(int available) : limit_(available) {}

    // The pair that shows these terminal colours, defined on first use. Pair 0 (the
    // terminal's own colours) when both are the default or every pair is taken; a screen
    // of the window system uses a few dozen combinations, fewer than even an
    // eight-colour terminal's 63 pairs.
    int pair(int foreground, int background);

private:
    std::unordered_map<std::uint64_t, int> pairs_;
    int next_ = 1;
    int limit_;
};

} // namespace win16::display::tty
