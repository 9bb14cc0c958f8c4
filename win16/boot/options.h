// The environment's command-line options. The program itself ignores its command line;
// these choose the drives, the display and a script to play.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace win16::boot {

struct Options {
    std::vector<std::string> drives;    // "C:=DIR", in the order given
    std::string display;                // "tty", "headless", "offscreen", "window" or "auto"
                                        // (the window where a desktop is, else tty); empty: tty,
                                        // or headless for a script
    std::string script;                 // a user script to play
    std::string transcript;             // where the script's transcript goes
    std::string windows;                // the Windows directory, a DOS path; empty: the default
    std::vector<std::string> help_dirs; // folders the help engine searches first
    int columns = 80;                   // the headless screen
    int rows = 25;
    bool size_given = false; // --size was given: pixels on a pixel display
    int scale = 1;           // host pixels per pixel of the window display
    bool help = false;
    bool version = false;
};

// Whether the display's size is pixels (character cells otherwise). The auto display is
// counted as the window it opens where it can.
bool pixels_display(const std::string& display);

// Parses argv; on a mistake the error says what was wrong, for the user.
struct ParsedOptions {
    Options options;
    std::optional<std::string> error;
};
ParsedOptions parse_options(const std::vector<std::string>& arguments);

// The text of --help.
std::string usage(const std::string& program);

} // namespace win16::boot
