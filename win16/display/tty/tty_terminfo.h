// Questions to the terminfo database that come before a screen exists.
#pragma once

#include <string>

namespace win16::display::tty {

// Whether terminfo describes the terminal type (nullptr: $TERM); if not, why, in error.
// Asked before ncurses's newterm, whose failure would leave memory behind.
bool terminfo_knows(const char* type, int fd, std::string& error);

} // namespace win16::display::tty
