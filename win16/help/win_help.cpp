// WinHelp: the program's way to the help engine. Every call is told to those who watch, the
// commands that show a file open or bring up a help window in the program's own message
// loop, and a quit closes that file's help windows.
#include <windows.h>

#include "win16/help/environment.h"
#include "win16/help/help_engine.h"

BOOL WinHelp(HWND hwnd, LPCSTR help_file, UINT command, DWORD) {
    win16::help::Environment& environment = win16::help::Environment::current();
    std::string_view file = help_file != nullptr ? std::string_view(help_file) : std::string_view();
    environment.notify([&](win16::EventObserver& o) { o.on_help(file, command); });
    win16::help::HelpEngine& engine = environment.help();
    switch (command) {
    case HELP_INDEX: // also HELP_CONTENTS
    case HELP_CONTEXT:
    case HELP_KEY:
    case HELP_MULTIKEY:
        // Topics are not looked up by number or keyword: the contents come up instead.
        return engine.show_contents(hwnd, file) ? TRUE : FALSE;
    case HELP_HELPONHELP: return engine.show_help_on_help() ? TRUE : FALSE;
    case HELP_QUIT: return engine.quit(file) ? TRUE : FALSE;
    case HELP_SETINDEX:
        // There is one contents per file.
        return TRUE;
    default: return FALSE;
    }
}
