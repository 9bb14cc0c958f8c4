// What the scripted user writes down: the transcript lines, and the names of message box
// styles as scripts write them.
#include "win16/script/scripted_user.h"
#include "win16/script/window_dump.h"
#include "win16/user/inspection.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

namespace win16::user::script {

// The driver's own text is preferred; a driver that has no text screen gets a dump of the windows
// instead. fail puts the result at the end of its report.
std::string ScriptedUser::screen() const {
    if (TextScreen* text = parts_.driver.text_screen())
        return text->screen_text();
    return window_dump(system_);
}

// With no sink the lines gather in transcript_; with one, each line goes straight to it and is not
// kept here.
void ScriptedUser::write_transcript(const std::string& line) {
    if (!sink_) {
        transcript_ += line + "\n";
        return;
    }
    std::string error;
    if (sink_(line + "\n", error))
        return;
    sink_ = nullptr; // nothing more is written where nothing could be
    // A transcript that cannot be written fails the run just as a step does: on_idle plays no
    // further steps once this is set, and finish skips its checks. Lines that still come, such as
    // the exit line, go to transcript_ because the sink has been dropped.
    failed_ = true;
    report_ += error + "\n";
    parts_.queue.hang_up();
}

void ScriptedUser::on_beep(UINT type) { write_transcript("beep " + std::to_string(type)); }

// Writes, for example, box "Save?" "Notes" MB_ICONQUESTION|MB_YESNO owner="Notes". An owner
// without a window view is written as none without quotes, which keeps it apart from a window
// whose title is none.
void ScriptedUser::on_message_box(HWND owner, std::string_view text, std::string_view caption,
                                  UINT style) {
    std::optional<WindowView> w = window_view(system_, owner);
    write_transcript("box " + quote(text) + " " + quote(caption) + " " +
                     message_box_style_name(style) +
                     " owner=" + (w ? quote(w->text) : std::string("none")));
}

void ScriptedUser::on_dialog(HWND, std::string_view caption) {
    write_transcript("dialog " + quote(caption));
}

void ScriptedUser::on_menu(std::string_view title) { write_transcript("menu " + quote(title)); }

void ScriptedUser::on_launch(std::string_view command_line, UINT show, UINT result) {
    last_launch_ = std::string(command_line);
    // Indexed by the show value itself, so the order must stay that of the SW_ numbers 0 to 9: 3
    // gives SW_SHOWMAXIMIZED. Larger values are written as plain numbers.
    static const char* const shows[] = {
        "SW_HIDE", "SW_SHOWNORMAL", "SW_SHOWMINIMIZED",   "SW_SHOWMAXIMIZED", "SW_SHOWNOACTIVATE",
        "SW_SHOW", "SW_MINIMIZE",   "SW_SHOWMINNOACTIVE", "SW_SHOWNA",        "SW_RESTORE"};
    std::string show_name = show < 10 ? shows[show] : std::to_string(show);
    write_transcript("launch " + quote(command_line) + " " + show_name +
                     " result=" + std::to_string(result));
}

void ScriptedUser::on_help(std::string_view file, UINT command) {
    std::string name;
    switch (command) {
    case HELP_CONTEXT: name = "HELP_CONTEXT"; break;
    case HELP_QUIT: name = "HELP_QUIT"; break;
    case HELP_INDEX: name = "HELP_INDEX"; break;
    case HELP_HELPONHELP: name = "HELP_HELPONHELP"; break;
    case HELP_SETINDEX: name = "HELP_SETINDEX"; break;
    case HELP_KEY: name = "HELP_KEY"; break;
    // A command with no name here still leaves a usable line, with its decimal number.
    default: name = std::to_string(command); break;
    }
    write_transcript("help " + quote(file) + " " + name);
}

// Each masked field holds one number rather than separate flags, hence a switch per field:
// MB_ICONEXCLAMATION (0x30) has the bits of both MB_ICONHAND (0x10) and MB_ICONQUESTION (0x20).
// The fields are written in a fixed order, so equal styles give equal text: 0x124 becomes
// MB_ICONQUESTION|MB_YESNO|MB_DEFBUTTON2. Zero fields, values without a case and bits outside the
// four masks add nothing.
std::string message_box_style_name(UINT style) {
    std::string out;
    auto add = [&](const char* name) {
        if (!out.empty())
            out += "|";
        out += name;
    };
    switch (style & MB_MODEMASK) {
    case MB_SYSTEMMODAL: add("MB_SYSTEMMODAL"); break;
    case MB_TASKMODAL: add("MB_TASKMODAL"); break;
    default: break;
    }
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: add("MB_ICONHAND"); break;
    case MB_ICONQUESTION: add("MB_ICONQUESTION"); break;
    case MB_ICONEXCLAMATION: add("MB_ICONEXCLAMATION"); break;
    case MB_ICONASTERISK: add("MB_ICONASTERISK"); break;
    default: break;
    }
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: add("MB_OKCANCEL"); break;
    case MB_ABORTRETRYIGNORE: add("MB_ABORTRETRYIGNORE"); break;
    case MB_YESNOCANCEL: add("MB_YESNOCANCEL"); break;
    case MB_YESNO: add("MB_YESNO"); break;
    case MB_RETRYCANCEL: add("MB_RETRYCANCEL"); break;
    default: break;
    }
    switch (style & MB_DEFMASK) {
    case MB_DEFBUTTON2: add("MB_DEFBUTTON2"); break;
    case MB_DEFBUTTON3: add("MB_DEFBUTTON3"); break;
    default: break;
    }
    // MB_OK stands only for a style that gave no other name; an OK box with a hand icon is written
    // as MB_ICONHAND alone.
    if (out.empty())
        out = "MB_OK";
    return out;
}

// Reads names joined by | or a comma, in any order, with spaces around them allowed. Names must
// match in full and in case; one unknown or empty part makes the whole result nullopt, so a
// misspelt name is never dropped silently.
std::optional<UINT> parse_message_box_style(std::string_view names) {
    // MB_ICONSTOP and MB_ICONINFORMATION are second names for values also listed as MB_ICONHAND
    // and MB_ICONASTERISK; message_box_style_name writes only the latter two. The names of zero
    // values are accepted though they add no bits.
    static const std::pair<const char*, UINT> known[] = {
        {"MB_OK", MB_OK},
        {"MB_OKCANCEL", MB_OKCANCEL},
        {"MB_ABORTRETRYIGNORE", MB_ABORTRETRYIGNORE},
        {"MB_YESNOCANCEL", MB_YESNOCANCEL},
        {"MB_YESNO", MB_YESNO},
        {"MB_RETRYCANCEL", MB_RETRYCANCEL},
        {"MB_ICONHAND", MB_ICONHAND},
        {"MB_ICONSTOP", MB_ICONHAND},
        {"MB_ICONQUESTION", MB_ICONQUESTION},
        {"MB_ICONEXCLAMATION", MB_ICONEXCLAMATION},
        {"MB_ICONASTERISK", MB_ICONASTERISK},
        {"MB_ICONINFORMATION", MB_ICONASTERISK},
        {"MB_DEFBUTTON1", MB_DEFBUTTON1},
        {"MB_DEFBUTTON2", MB_DEFBUTTON2},
        {"MB_DEFBUTTON3", MB_DEFBUTTON3},
        {"MB_APPLMODAL", MB_APPLMODAL},
        {"MB_SYSTEMMODAL", MB_SYSTEMMODAL},
        {"MB_TASKMODAL", MB_TASKMODAL},
    };
    UINT style = 0;
    std::size_t start = 0;
    // Equality matters for a separator at the very end: "MB_OK|" leaves an empty last part, which
    // matches nothing and is refused. An empty text is refused in the same way.
    while (start <= names.size()) {
        std::size_t end = names.find_first_of("|,", start);
        std::string_view part =
            names.substr(start, end == std::string_view::npos ? end : end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        bool matched = false;
        for (const auto& [name, value] : known) {
            if (part == name) {
                style |= value;
                matched = true;
            }
        }
        if (!matched)
            return std::nullopt;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return style;
}

} // namespace win16::user::script
