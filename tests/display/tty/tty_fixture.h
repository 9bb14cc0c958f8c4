// A terminal display on a pseudo terminal that records what it writes, for the tests of
// tests/display. Tests skip where the system gives no pseudo terminal.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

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

// Whether some SGR sequence (ESC [ ... m) of the output sets these parameters together,
// in this order: sets(out, "1") for bold, sets(out, "48;5;24") for a background.
inline bool sets(std::string_view out, std::string_view params) {
    auto split = [](std::string_view list) {
        std::vector<std::string_view> parts;
        while (true) {
            std::size_t semicolon = list.find(';');
            parts.push_back(list.substr(0, semicolon));
            if (semicolon == std::string_view::npos)
                return parts;
            list.remove_prefix(semicolon + 1);
        }
    };
    const std::vector<std::string_view> wanted = split(params);
    for (std::size_t at = out.find("\x1b["); at != std::string_view::npos;
         at = out.find("\x1b[", at + 1)) {
        std::size_t end = out.find_first_not_of("0123456789;", at + 2);
        if (end == std::string_view::npos || out[end] != 'm')
            continue;
        std::string_view list = out.substr(at + 2, end - at - 2);
        std::vector<std::string_view> got = split(list.empty() ? "0" : list);
        if (std::search(got.begin(), got.end(), wanted.begin(), wanted.end()) != got.end())
            return true;
    }
    return false;
}

} // namespace tty_test
