// ncursesw, with its wide-character calls and without its function-like macros (which
// would take over names such as timeout, clear and refresh). Included by the sources that
// talk to ncurses, never by a header that others include.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#include <curses.h>
