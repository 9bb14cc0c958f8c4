/*
 * Turns the command line into an Options value, or into one message for the user at the first
 * mistake. A single pass over the arguments checks each option by itself and stores it. Rules that
 * involve two options wait until the pass is over, because options may come in any order: the
 * default display is chosen first, then the script, transcript and size are checked against it.
 * The help text is built separately and repeats by hand the limits enforced here.
 */
#include "win16/boot/options.h"

#include <cstdlib>

#include "win16/user/driver.h"

namespace win16::boot {

namespace {

// "COLSxROWS" (or pixels), both at least 1 and at most `most`.
bool parse_size(const std::string& text, int& columns, int& rows, long most) {
    // Splits at the first x and reads both sides in base 10. For "80x25" the x is at index 2, the
    // first number must end exactly there, and the second must end the string. The outputs are
    // written only after every check, so a refused text leaves the caller's defaults alone.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size())
        return false;
    char* end = nullptr;
    long c = std::strtol(text.c_str(), &end, 10);
    // Refuses anything between the first number and the x, as in "80 x25". Base 10 matters too:
    // "0x10" reads as 0 by 16 and fails the lower bound instead of being taken as hexadecimal.
    if (end != text.c_str() + x)
        return false;
    long r = std::strtol(text.c_str() + x + 1, &end, 10);
    // strtol returns the extreme long value on overflow, so a huge number fails the range test
    // here. The values are still long at this point, which makes the later narrowing to int
    // lossless as long as `most` fits an int.
    if (*end != '\0' || c < 1 || r < 1 || c > most || r > most)
        return false;
    columns = static_cast<int>(c);
    rows = static_cast<int>(r);
    return true;
}

} // namespace

// An empty name counts as character cells, so the default display has to be filled in before this
// is asked.
bool pixels_display(const std::string& display) {
    return display == "offscreen" || display == "window" || display == "auto";
}

// On an error the options hold only what was read before the mistake, and the display may still be
// empty, so the error has to be looked at first. When an option is repeated, the last value wins,
// except that drives and help folders add up.
ParsedOptions parse_options(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // This reference stays on the option itself even after value() has moved the index on to
        // the option's value.
        const std::string& a = arguments[i];
        // Options take their value as the next argument or after '='.
        auto value = [&](const char* name) -> std::optional<std::string> {
            // Only the first '=' separates name and value: "--drive=C:=/home/me" gives
            // "C:=/home/me". A bare "--script=" gives an empty string, not nullopt, which is why
            // callers that need text also test for empty.
            std::string prefix = std::string(name) + "=";
            if (a.rfind(prefix, 0) == 0)
                return a.substr(prefix.size());
            if (a == name) {
                if (i + 1 >= arguments.size())
                    return std::nullopt;
                // Advances the outer loop's index so that the value is not parsed as an option
                // next. Calling value() twice for one option in this form would therefore give a
                // different answer the second time.
                return arguments[++i];
            }
            return std::nullopt;
        };
        // Tests the name without consuming anything. Requiring the whole name or a following '='
        // keeps "--help-dir" apart from "--help" and makes "--sizes" an unknown option.
        auto is = [&](const char* name) {
            return a == name || a.rfind(std::string(name) + "=", 0) == 0;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (is("--drive")) {
            auto v = value("--drive");
            if (!v) {
                parsed.error = "--drive needs a value such as C:=/home/me";
                return parsed;
            }
            // Only the presence of a value is checked here, not its X:=DIR form.
            o.drives.push_back(*v);
        } else if (is("--display")) {
            auto v = value("--display");
            if (!v || (*v != "tty" && *v != "headless" && *v != "offscreen" && *v != "window" &&
                       *v != "auto")) {
                parsed.error = "--display takes tty, window, auto, headless or offscreen";
                return parsed;
            }
            o.display = *v;
        } else if (is("--script")) {
            auto v = value("--script");
            if (!v || v->empty()) {
                parsed.error = "--script needs a file";
                return parsed;
            }
            o.script = *v;
        } else if (is("--transcript")) {
            auto v = value("--transcript");
            if (!v || v->empty()) {
                parsed.error = "--transcript needs a file";
                return parsed;
            }
            o.transcript = *v;
        } else if (is("--windows")) {
            auto v = value("--windows");
            if (!v || v->empty()) {
                parsed.error = "--windows needs a DOS path such as C:\\WINDOWS";
                return parsed;
            }
            o.windows = *v;
        } else if (is("--help-dir")) {
            auto v = value("--help-dir");
            if (!v || v->empty()) {
                parsed.error = "--help-dir needs a folder";
                return parsed;
            }
            o.help_dirs.push_back(*v);
        } else if (is("--size")) {
            auto v = value("--size");
            // A later --display may still change the unit, so only the pixel limit can apply here;
            // the limit for cells is tested after the loop.
            if (!v || !parse_size(*v, o.columns, o.rows, user::max_screen_pixels)) {
                parsed.error = "--size takes COLSxROWS, such as 80x25 (pixels, such as 800x600, on "
                               "the window and offscreen displays)";
                return parsed;
            }
            // Lets a typed 80x25 be told from the same numbers standing as defaults.
            o.size_given = true;
        } else if (is("--scale")) {
            auto v = value("--scale");
            char* end = nullptr;
            long scale = v ? std::strtol(v->c_str(), &end, 10) : 0;
            // The test of v must come first: without a value strtol never ran and end is still
            // null. Trailing text such as "2x" leaves end on the x and is refused.
            if (!v || v->empty() || *end != '\0' || scale < 1 || scale > 8) {
                parsed.error = "--scale takes a whole number from 1 to 8";
                return parsed;
            }
            o.scale = static_cast<int>(scale);
        } else {
            parsed.error = "unknown option: " + a + " (see --help)";
            return parsed;
        }
    }
    // An empty display can only mean that none was given, since "--display=" is refused above.
    // Waiting until here lets --script come anywhere on the line.
    if (o.display.empty())
        o.display = o.script.empty() ? "tty" : "headless";
    // Asking for help or the version skips the combination checks below, but a malformed or
    // unknown option has already returned its error.
    if (o.help || o.version)
        return parsed;
    // An invisible screen with nobody to play on it would run for ever, showing nothing.
    if (o.script.empty() && (o.display == "headless" || o.display == "offscreen")) {
        parsed.error = "--display " + o.display +
                       " is an invisible screen that only a script can use: give --script FILE";
        return parsed;
    }
    if (o.script.empty() && !o.transcript.empty()) {
        parsed.error = "--transcript writes what a script saw: give --script FILE too";
        return parsed;
    }
    // The same rule as the script's resize step: each side from 1 to the display's largest.
    if (!pixels_display(o.display) &&
        (o.columns > user::max_screen_side || o.rows > user::max_screen_side)) {
        // The limit is spelled out in the message, so the text has to change along with
        // user::max_screen_side.
        parsed.error = "--size takes at most 1000x1000 character cells on this display";
        return parsed;
    }
    return parsed;
}

std::string usage(const std::string& program) {
    // The literals join into one string behind the program's name. Sizes, defaults and the scale
    // range are plain text here and must be kept in step with the parser and the defaults in
    // Options.
    return "Usage: " + program +
           " [options]\n"
           "\n"
           "Zelvan, a multiple-document file manager, on the folders of this machine.\n"
           "\n"
           "Options of the environment (the program itself takes none):\n"
           "  --drive X:=DIR        map drive X (A to Z) to the folder DIR; repeatable.\n"
           "                        Without any, C: is your home folder and Z: is /.\n"
           "                        A symbolic link is followed only where it leads into\n"
           "                        one of these folders (with Z: as /, every link);\n"
           "                        any other is listed as a system file, and opening,\n"
           "                        entering, copying, renaming or deleting through it\n"
           "                        is refused (access denied).\n"
           "  --windows X:\\DIR      the Windows directory (default C:\\WINDOWS, or WINDOWS\n"
           "                        on the first drive without a C:). Edit File opens files\n"
           "                        with its NOTEPAD.EXE and WRITE.EXE, Zelvan's own text\n"
           "                        viewers. Where no folder stands at that path it holds\n"
           "                        just those two; a real folder there must hold files\n"
           "                        of their names.\n"
           "  --display tty|window|auto|headless|offscreen\n"
           "                        show Zelvan in this terminal (the default), in a\n"
           "                        window of the desktop, in a window where a graphical\n"
           "                        session is (DISPLAY or WAYLAND_DISPLAY set and a window\n"
           "                        opens) and in the terminal otherwise, or on an\n"
           "                        invisible screen of character cells (headless) or of\n"
           "                        pixels (offscreen), which only a script can use: they\n"
           "                        need --script.\n"
           "  --size WxH            the screen's size, as for a script's resize step:\n"
           "                        1 to 1000 character cells each way for headless\n"
           "                        (default 80x25), 1 to 16384 pixels for window, auto\n"
           "                        and offscreen (default 800x600, or what fits the\n"
           "                        desktop). The terminal keeps its own size.\n"
           "  --scale N             show every pixel of the window display as NxN (1 to 8).\n"
           "  --script FILE         play the user steps of FILE (implies --display headless).\n"
           "  --transcript FILE     write what the script saw and heard to FILE (with\n"
           "                        --script only; a file other than the script).\n"
           "  --help-dir DIR        look for help files in DIR; repeatable. A help file\n"
           "                        of the name asked for in the start directory comes\n"
           "                        first, then these folders in order, then the folder\n"
           "                        help beside the binary (a build) and ../share/zelvan\n"
           "                        from it (an installed copy, such as /usr/share/zelvan).\n"
           "  --help, -h            show this text.\n"
           "  --version             show the version.\n"
           "Options take their value as the next argument or after '=' (--size=100x30).\n"
           "\n"
           "Keys: Ctrl+F4 or Ctrl+W closes a directory window, Ctrl+F6 or Ctrl+N (Shift+\n"
           "Ctrl+F6 back) moves between them, Alt+F4 closes Zelvan or the dialog that is\n"
           "up, Tab moves the focus, Space selects in the file list, Enter enters the\n"
           "subdirectory of the caret and, in the file list, runs the first selected\n"
           "program (with none selected, the caret's entry), as a double click does;\n"
           "in a dialog it chooses OK. Ctrl+C is a key like any other in the terminal:\n"
           "it does not end Zelvan.\n"
           "\n"
           "Exit status: 0 when Zelvan was closed; 1 when a step of a script failed or the\n"
           "script has mistakes (each one a line \"line N: what is wrong\", and nothing\n"
           "played); 2 when Zelvan could not start; 128 plus the signal's number when a\n"
           "SIGINT, SIGTERM or SIGHUP ended it. A script's run otherwise ends with the\n"
           "program's own exit code.\n"
           "\n"
           "The manual page zelvan(1) tells more: the keys, drives and names, files.\n";
}

} // namespace win16::boot
