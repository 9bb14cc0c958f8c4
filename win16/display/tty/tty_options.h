// How a terminal display is opened.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include <unistd.h>

namespace win16::display {

struct TtyOptions {
    // The terminal to read from and write to; both are usually the same terminal. The
    // descriptors stay the caller's: the display neither closes them nor changes their
    // flags, only the terminal's modes while it is open.
    int input_fd = STDIN_FILENO;
    int output_fd = STDOUT_FILENO;
    // The terminfo name of the terminal; empty for $TERM.
    std::string terminal_type;
    // The locale whose character set the terminal takes ("C.UTF-8"); empty for the
    // environment's (LC_ALL, LC_CTYPE, LANG). Where it is not UTF-8, lines and boxes go out
    // in the terminal's line-drawing set and other characters it lacks as plain ones.
    std::string character_type;
    // The environment's clock, in milliseconds, that stamps input events. Empty: a
    // steady clock that counts from the opening of the display.
    std::function<std::uint32_t()> clock;
    // How long a lone Escape waits for the rest of a sequence before it counts as the
    // Escape key. Terminals send a sequence in one write, so a short delay is enough.
    std::chrono::milliseconds escape_delay{25};

    enum class Use : std::uint8_t { automatic, always, never };
    // Mouse reports: automatic asks for them when terminfo knows the terminal's mouse.
    Use mouse = Use::automatic;
    // Pointer shapes by OSC 22: automatic sends them to terminals known to take them or
    // to pass over them unseen.
    Use pointer_shapes = Use::automatic;
};

} // namespace win16::display
