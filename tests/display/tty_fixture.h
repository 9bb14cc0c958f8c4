// A terminal display on a pseudo terminal that records what it writes, for the tests of
// tests/display. Tests skip where the system gives no pseudo terminal.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include <termios.h>

#include "win16/display/tty/tty_recorder.h"

namespace tty_test {

using win16::display::RecordedTty;
using win16::display::TtyOptions;

// Opens a display or skips the test, with the reason.
#define OPEN_TTY_OR_SKIP(tty, columns, rows, ...)                                                  \
    std::string tty##_error;                                                                       \
    RecordedTty tty = RecordedTty::open(columns, rows, tty##_error __VA_OPT__(, ) __VA_ARGS__);    \
    if (!tty.pty)                                                                                  \
        GTEST_SKIP() << "no pseudo terminal: " << tty##_error;                                     \
    ASSERT_TRUE(tty.driver) << tty##_error

// The modes of a terminal that a display changes and must give back.
inline bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag &&
           std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

inline bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace tty_test
