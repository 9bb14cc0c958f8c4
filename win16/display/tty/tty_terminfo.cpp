#include "win16/display/tty/tty_terminfo.h"

#include <cstdlib>

#include "win16/display/tty/tty_curses.h"
// After curses.h: term.h names every capability as a macro (lines, columns, bell...), so
// it is kept to this file.
#include <term.h>

namespace win16::display::tty {

bool terminfo_knows(const char* type, int fd, std::string& error) {
    const char* name = type != nullptr ? type : std::getenv("TERM");
    if (name == nullptr || *name == '\0') {
        error = "TERM is not set: the terminal's type is unknown";
        return false;
    }
    int status = 0;
    if (setupterm(name, fd, &status) != OK) {
        error = status == -1
                    ? "no terminfo database was found"
                    : "the terminal type \"" + std::string(name) + "\" is not known to terminfo";
        return false;
    }
    del_curterm(cur_term);
    return true;
}

} // namespace win16::display::tty
