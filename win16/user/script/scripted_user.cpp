/*
 * Plays a script of user actions and expectations against a running program and reports how it
 * went. run_script parses the steps, sets up a ScriptedUser as the system's automation and as an
 * observer of its environment, runs the program and then calls finish. While the program runs,
 * on_idle takes the step at index_, whose handler injects input or checks a condition, and moves
 * on once it is done. Input is stamped from clock_, which only moves forward between events.
 * Observer calls add lines to the transcript, and the first failure fills the report and ends the
 * program's loops.
 */
#include "win16/user/script/scripted_user.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "win16/kernel/environment.h"
#include "win16/user/mnemonic.h"

namespace win16::user::script {

namespace {

// Class names are compared without regard to case.
bool is_mdi_client(const Window* w) {
    return w != nullptr && w->cls != nullptr && strcasecmp(w->cls->name.c_str(), "MDICLIENT") == 0;
}

} // namespace

// A handler named by two words wins over one named by the first alone: `expect launch "x"` looks
// for "expect launch" and then for "expect". The second token counts only as a bare word, so
// quoted text cannot pick a handler. The pointer returned refers into the registry.
const StepHandler* StepRegistry::find(const Step& step) const {
    if (step.tokens.empty())
        return nullptr;
    if (step.tokens.size() >= 2 && step.tokens[1].kind == Token::Kind::word) {
        auto it = handlers_.find(step.tokens[0].text + " " + step.tokens[1].text);
        if (it != handlers_.end())
            return &it->second;
    }
    auto it = handlers_.find(step.tokens[0].text);
    return it == handlers_.end() ? nullptr : &it->second;
}

// The clock starts at the system's present time, so that the first input is not stamped earlier
// than what has already happened.
ScriptedUser::ScriptedUser(System& system, std::vector<Step> steps)
    : system_(system), steps_(std::move(steps)), clock_(system.now()) {
    system_.set_automation(this);
    system_.environment().add_observer(this);
}

ScriptedUser::~ScriptedUser() {
    // Another automation may have been set since, and that one has to stay.
    if (system_.automation() == this)
        system_.set_automation(nullptr);
    system_.environment().remove_observer(this);
}

// Appends to errors and still returns the steps, so a caller has to look at errors to know whether
// the script may run.
std::vector<Step> ScriptedUser::parse(std::string_view text, std::string& errors) {
    std::vector<ParseError> parse_errors;
    std::vector<Step> steps = parse_script(text, parse_errors);
    for (const ParseError& e : parse_errors)
        errors += "line " + std::to_string(e.line) + ": " + e.message + "\n";
    for (const Step& s : steps) {
        // The names a script may call are given to the user object after parsing, so a call passes
        // here and an unknown one fails when on_idle reaches it.
        bool call = s.tokens.size() == 2 && s.tokens[0].is_word("call");
        if (!call && all_steps().find(s) == nullptr)
            errors += "line " + std::to_string(s.line) + ": unknown step: " + s.source + "\n";
    }
    return steps;
}

// Takes at most one step. True means that it moved on, asked the program to close or failed; false
// means that it is waiting or has nothing more to do.
bool ScriptedUser::on_idle() {
    if (failed_ || exit_code_)
        return false;
    if (index_ >= steps_.size()) {
        // A script that runs out closes the program, once: closing_ keeps later idle calls from
        // posting the close again.
        if (!closing_) {
            close_program();
            return true;
        }
        return false;
    }
    const Step& step = steps_[index_];
    // `expect exit` can only hold once the program has ended.
    if (step.tokens.size() >= 2 && step.tokens[0].is_word("expect") && step.tokens[1].is_word("exit")) {
        // index_ stays on this step, so that finish finds it and compares the code.
        if (!closing_) {
            close_program();
            return true;
        }
        return false;
    }
    const StepHandler* handler = all_steps().find(step);
    // Calls come from the table handed to run_script and replace whatever the registry found.
    if (step.tokens.size() == 2 && step.tokens[0].is_word("call")) {
        auto call = calls_.find(step.tokens[1].text);
        handler = call == calls_.end() ? nullptr : &call->second;
    }
    if (handler == nullptr) {
        fail(step, "no such step");
        return true;
    }
    StepResult result = (*handler)(*this, step);
    // Negation turns done into a failure and waiting into success. An outcome of failed stays
    // failed, so a malformed step does not pass by being negated.
    if (step.negated && result.outcome != StepResult::Outcome::failed) {
        // expect-not holds at once when its condition does not.
        result = result.outcome == StepResult::Outcome::done
                     ? StepResult::fail("it holds, and it must not")
                     : StepResult::ok();
    }
    switch (result.outcome) {
    case StepResult::Outcome::done:
        ++index_;
        // Each step gets the whole waiting budget to itself.
        waiting_since_.reset();
        return true;
    case StepResult::Outcome::failed:
        fail(step, result.found);
        return true;
    case StepResult::Outcome::waiting: {
        auto now = std::chrono::steady_clock::now();
        if (!waiting_since_)
            waiting_since_ = now;
        // With no timer, input or posted message left, nothing is going to change the state the
        // step looks at, so it fails at once and does not sit out the budget.
        bool can_change = system_.timers_pending() || system_.input_pending() ||
                          system_.posted_pending();
        if (!can_change || now - *waiting_since_ > budget_) {
            fail(step, result.found);
            return true;
        }
        return false;
    }
    }
    return false;
}

void ScriptedUser::fail(const Step& step, const std::string& found) {
    failed_ = true;
    report_ += "script step failed at line " + std::to_string(step.line) + ": " + step.source + "\n";
    if (!found.empty())
        report_ += "  found: " + found + "\n";
    report_ += "  screen:\n" + screen();
    // Ending the loops lets the program return, so that run_script can go on to finish and hand
    // over the report.
    system_.end_all_loops();
}

void ScriptedUser::close_program() {
    closing_ = true;
    // As the user would: close the program's main window from its system menu.
    for (Window* top : system_.top_level_windows()) {
        // Popups and owned windows are passed over, as they are dialogs or helpers and not the
        // main window. When none is left to close, the quit is posted directly.
        if (!(top->style & WS_POPUP) && top->owner == nullptr) {
            system_.post(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
    }
    system_.post_quit(0);
}

// Called after the program has returned. Setting exit_code_ also stops on_idle. The steps still
// open may only be expectations about the exit code, since any other can no longer be carried out;
// an earlier failure keeps its own report.
void ScriptedUser::finish(int exit_code) {
    exit_code_ = exit_code;
    write_transcript("exit " + std::to_string(exit_code));
    if (failed_)
        return;
    for (; index_ < steps_.size(); ++index_) {
        const Step& step = steps_[index_];
        bool expect_exit = step.tokens.size() >= 3 && step.tokens[0].is_word("expect") &&
                           step.tokens[1].is_word("exit");
        if (!expect_exit) {
            failed_ = true;
            report_ += "script step failed at line " + std::to_string(step.line) + ": " +
                       step.source + "\n  found: the program had ended with code " +
                       std::to_string(exit_code) + "\n";
            return;
        }
        int wanted = std::atoi(step.tokens[2].text.c_str());
        // Fails when match and negation are equal: expecting 0 and getting 0 compares true with
        // false and holds, while the negated step compares true with true and fails.
        if ((wanted == exit_code) == step.negated) {
            failed_ = true;
            report_ += "script step failed at line " + std::to_string(step.line) + ": " +
                       step.source + "\n  found: exit code " + std::to_string(exit_code) + "\n";
            return;
        }
    }
}

HWND ScriptedUser::input_target() {
    HWND input = system_.input_window();
    Window* w = system_.window(input);
    if (w == nullptr)
        return 0;
    // A modal window keeps the input; else the active MDI child of the active window.
    for (const auto& loop : system_.modal_loops()) {
        // Checked before the MDI search, so that a dialog with the input gets the keys even if it
        // has an MDI client among its children.
        if (loop->window == input)
            return input;
    }
    for (Window* child : w->children) {
        if (is_mdi_client(child)) {
            // WM_MDIGETACTIVE returns the child's handle in the low word and its maximized state
            // in the high word.
            auto active = static_cast<HWND>(LOWORD(system_.send(child->handle, WM_MDIGETACTIVE, 0, 0)));
            if (system_.window(active) != nullptr)
                return active;
        }
    }
    return input;
}

HWND ScriptedUser::target(const Step& step) {
    if (step.in_title)
        return find_window(*step.in_title);
    return input_target();
}

// Three passes, from the most to the least likely meaning of a title: top-level windows, then MDI
// children, then any window but the desktop. A button that shares its text with a top-level window
// therefore does not get in the way. Returns 0 when nothing matches.
HWND ScriptedUser::find_window(std::string_view title) {
    for (Window* top : system_.top_level_windows()) {
        if (top->text == title)
            return top->handle;
    }
    for (Window* w : system_.windows_in_paint_order()) {
        if (w->text == title && w->parent != nullptr && is_mdi_client(w->parent))
            return w->handle;
    }
    for (Window* w : system_.windows_in_paint_order()) {
        if (w->text == title && w != &system_.desktop())
            return w->handle;
    }
    return 0;
}

HWND ScriptedUser::find_control(HWND parent, const Token& name) {
    Window* p = system_.window(parent);
    if (p == nullptr)
        return 0;
    // Depth first, each window before its children. Children are pushed in reverse because the
    // stack gives back the last one first, which keeps them in their own order and makes the first
    // match the topmost.
    std::vector<Window*> stack(p->children.rbegin(), p->children.rend());
    std::string wanted = without_mnemonic(name.text);
    while (!stack.empty()) {
        Window* w = stack.back();
        stack.pop_back();
        if (name.kind == Token::Kind::id) {
            // Read as signed 16 bits, so a control made with id -1, stored as 0xFFFF, is found by
            // -1.
            if (static_cast<int>(static_cast<std::int16_t>(w->id)) == name.id)
                return w->handle;
        } else if (w->text == name.text || without_mnemonic(w->text) == wanted) {
            return w->handle;
        }
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
            stack.push_back(*it);
    }
    return 0;
}

// Picks the middle one of the cells that start inside the rectangle, since a pointer on a
// character display lands on whole cells. With cells 8 wide and a rectangle from 10 to 50, cells 2
// to 6 start inside, the middle is (2 + 7 - 1) / 2 = 4, and the press goes to x = 32. If no cell
// starts inside, the first one at or after the left edge is taken.
Point ScriptedUser::press_point(const Rect& r) const {
    const Size cell = system_.metrics().cell;
    using gdi::ceil_div;
    int left = ceil_div(r.left, cell.width), right = ceil_div(r.right, cell.width);
    int top = ceil_div(r.top, cell.height), bottom = ceil_div(r.bottom, cell.height);
    int column = right > left ? (left + right - 1) / 2 : left;
    int row = bottom > top ? (top + bottom - 1) / 2 : top;
    return Point{column * cell.width, row * cell.height};
}

// Moves on by the gap but not behind the system's own time: at 500 with a gap of 10 the result is
// 510, or 900 if the system is already there.
std::uint32_t ScriptedUser::next_time(std::uint32_t gap) {
    clock_ = std::max(clock_ + gap, system_.now());
    return clock_;
}

void ScriptedUser::press(Point at, MouseButton button, int clicks) {
    // Separate steps never make one double click: each starts well after the last.
    std::uint32_t t = next_time(system_.metrics().double_click_ms + 100);
    system_.inject(InputEvent{MouseEvent{MouseEvent::Action::move, button, at, 0, {}}, t});
    // The clicks of one step follow within milliseconds, so two of them make a double click: after
    // a move at 1600 come presses at 1601 and 1603 and releases at 1602 and 1604.
    for (int i = 0; i < clicks; ++i) {
        system_.inject(InputEvent{MouseEvent{MouseEvent::Action::press, button, at, 0, {}}, t + 1});
        system_.inject(InputEvent{MouseEvent{MouseEvent::Action::release, button, at, 0, {}}, t + 2});
        t += 2;
    }
    clock_ = t;
}

void ScriptedUser::drag(Point from, Point to) {
    std::uint32_t t = next_time(system_.metrics().double_click_ms + 100);
    auto event = [&](MouseEvent::Action action, Point at) {
        system_.inject(InputEvent{MouseEvent{action, MouseButton::left, at, 0, {}}, t++});
    };
    // The pointer is at the start before the button goes down and at the target before it comes
    // up, as a window following the drag expects.
    event(MouseEvent::Action::move, from);
    event(MouseEvent::Action::press, from);
    event(MouseEvent::Action::move, to);
    event(MouseEvent::Action::release, to);
    clock_ = t;
}

void ScriptedUser::key(const KeyEvent& k) { system_.inject(InputEvent{k, next_time(10)}); }

void ScriptedUser::type(std::string_view text) {
    for (char c : text) {
        KeyEvent k;
        // The character functions are undefined for negative values, which a plain char above 127
        // can have.
        auto u = static_cast<unsigned char>(c);
        k.ch = c;
        if (std::isalpha(u)) {
            // Letter keys have one virtual key for both cases: "a" and "A" both give 0x41, and
            // only the shift state and the character tell them apart.
            k.vk = static_cast<UINT>(std::toupper(u));
            k.mods.shift = std::isupper(u) != 0;
        } else if (std::isdigit(u)) {
            k.vk = u;
        } else if (c == ' ') {
            k.vk = VK_SPACE;
        } else if (c == '\n') {
            k.vk = VK_RETURN;
            // The Enter key types a carriage return, whatever the script's text holds.
            k.ch = '\r';
        } else if (c == '\t') {
            k.vk = VK_TAB;
        } else {
            k.vk = 0xDF; // a key of the keyboard's own, typing this character
        }
        key(k);
    }
}

void ScriptedUser::resize(int columns, int rows) {
    // The driver changes first, because the event carries the size the driver then reports.
    system_.driver().resize_screen(columns, rows);
    system_.inject(InputEvent{ResizeEvent{system_.driver().screen_size()}, next_time(10)});
}

// Reads a name such as "Ctrl+Shift+Tab": modifiers in any order and case, then one key. Gives
// nothing for a name it does not know.
std::optional<KeyEvent> ScriptedUser::key_named(std::string_view name) {
    KeyEvent k;
    for (;;) {
        auto prefix = [&](std::string_view p) {
            // The name must be longer than the prefix, so a key always remains after it: "Ctrl++"
            // is Ctrl with the plus key.
            if (name.size() > p.size() && strncasecmp(name.data(), p.data(), p.size()) == 0) {
                name.remove_prefix(p.size());
                return true;
            }
            return false;
        };
        if (prefix("Alt+"))
            k.mods.alt = true;
        else if (prefix("Ctrl+"))
            k.mods.ctrl = true;
        else if (prefix("Shift+"))
            k.mods.shift = true;
        else
            break;
    }
    struct Named {
        const char* name;
        UINT vk;
        char ch;
    };
    static constexpr Named named[] = {
        {"Enter", VK_RETURN, '\r'},   {"Escape", VK_ESCAPE, 0x1B}, {"Tab", VK_TAB, '\t'},
        {"Space", VK_SPACE, ' '},     {"Up", VK_UP, 0},           {"Down", VK_DOWN, 0},
        {"Left", VK_LEFT, 0},         {"Right", VK_RIGHT, 0},     {"Home", VK_HOME, 0},
        {"End", VK_END, 0},           {"PageUp", VK_PRIOR, 0},    {"PageDown", VK_NEXT, 0},
        {"Delete", VK_DELETE, 0},     {"Backspace", VK_BACK, 0x08}, {"Insert", VK_INSERT, 0},
    };
    for (const Named& n : named) {
        if (strcasecmp(std::string(name).c_str(), n.name) == 0) {
            k.vk = n.vk;
            // With Ctrl or Alt held a named key types no character, except for Space: Ctrl+Enter
            // has none, Alt+Space keeps its blank.
            k.ch = (k.mods.ctrl || k.mods.alt) && n.vk != VK_SPACE ? 0 : n.ch;
            if (n.vk == VK_TAB && (k.mods.ctrl || k.mods.alt))
                k.ch = 0;
            return k;
        }
    }
    // The length check leaves a lone "F" to be read as a letter below. "F5" becomes VK_F1 + 4, and
    // "F13" is out of range and ends up unknown.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() >= 2 && name.size() <= 3) {
        int n = std::atoi(std::string(name.substr(1)).c_str());
        if (n >= 1 && n <= 12) {
            k.vk = static_cast<UINT>(VK_F1 + n - 1);
            return k;
        }
    }
    if (name.size() == 1) {
        auto u = static_cast<unsigned char>(name[0]);
        if (std::isalpha(u)) {
            k.vk = static_cast<UINT>(std::toupper(u));
            if (k.mods.ctrl)
                k.ch = static_cast<char>(std::toupper(u) & 0x1F);
            else
                k.ch = static_cast<char>(k.mods.shift ? std::toupper(u) : std::tolower(u));
            return k;
        }
        k.vk = std::isdigit(u) ? u : 0xDF;
        k.ch = k.mods.ctrl ? 0 : name[0];
        return k;
    }
    return std::nullopt;
}

std::string ScriptedUser::screen() const { return system_.driver().screen_text(); }

void ScriptedUser::write_transcript(const std::string& line) { transcript_ += line + "\n"; }

void ScriptedUser::on_beep(UINT type) { write_transcript("beep " + std::to_string(type)); }

// Written as one line with the owner's text, or "none" when the owner is no window.
void ScriptedUser::on_message_box(HWND owner, std::string_view text, std::string_view caption,
                                  UINT style) {
    Window* w = system_.window(owner);
    write_transcript("box " + quote(text) + " " + quote(caption) + " " + message_box_style_name(style) +
                     " owner=" + (w != nullptr ? quote(w->text) : std::string("none")));
}

void ScriptedUser::on_dialog(HWND, std::string_view caption) {
    write_transcript("dialog " + quote(caption));
}

void ScriptedUser::on_menu(std::string_view title) { write_transcript("menu " + quote(title)); }

void ScriptedUser::on_launch(std::string_view command_line, UINT show, UINT result) {
    // Kept whatever the result was, for the `expect launch` step to compare.
    last_launch_ = std::string(command_line);
    // Indexed by the show value itself, so the order has to follow the SW_ constants from 0 to 9;
    // anything higher is written as a number.
    static const char* const shows[] = {"SW_HIDE",     "SW_SHOWNORMAL",     "SW_SHOWMINIMIZED",
                                        "SW_SHOWMAXIMIZED", "SW_SHOWNOACTIVATE", "SW_SHOW",
                                        "SW_MINIMIZE", "SW_SHOWMINNOACTIVE", "SW_SHOWNA",
                                        "SW_RESTORE"};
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
    default: name = std::to_string(command); break;
    }
    write_transcript("help " + quote(file) + " " + name);
}

// Names a style in a fixed order: modality, icon, buttons, default button. The zero value of a
// group is left out, so MB_OK with MB_ICONHAND gives "MB_ICONHAND", and "MB_OK" appears only when
// nothing else was named. Scripts and transcripts thus see one spelling for one style.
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
    if (out.empty())
        out = "MB_OK";
    return out;
}

// The way back from names to a style, also taking aliases such as MB_ICONSTOP and the names of
// zero values. Parts are split at a bar or comma and trimmed of blanks; one unknown part rejects
// the whole.
std::optional<UINT> parse_message_box_style(std::string_view names) {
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
    // Runs up to and including the end, so that an empty last part is seen: "MB_OK|" is rejected,
    // as is an empty string.
    while (start <= names.size()) {
        std::size_t end = names.find_first_of("|,", start);
        std::string_view part = names.substr(start, end == std::string_view::npos ? end : end - start);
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

ScriptOutcome run_script(System& system, std::string_view script, const std::function<int()>& program,
                         std::chrono::milliseconds budget, std::map<std::string, StepHandler> calls) {
    ScriptOutcome outcome;
    std::string errors;
    std::vector<Step> steps = ScriptedUser::parse(script, errors);
    // A script with errors does not start the program at all; the report then holds the parse
    // errors.
    if (!errors.empty()) {
        outcome.status = 1;
        outcome.failed = true;
        outcome.report = errors;
        return outcome;
    }
    // Lives until the function returns, so it is in place as automation and observer for the whole
    // run. The budget and calls must be set before the program starts, as its first idle moment
    // may already need them.
    ScriptedUser user(system, std::move(steps));
    user.set_wait_budget(budget);
    user.set_calls(std::move(calls));
    outcome.exit_code = program();
    user.finish(outcome.exit_code);
    outcome.failed = user.failed();
    outcome.report = user.report();
    outcome.transcript = user.transcript();
    // A failed script gives 1 even if the program ended with 0; otherwise the program's own code
    // is passed on.
    outcome.status = outcome.failed ? 1 : outcome.exit_code;
    return outcome;
}

} // namespace win16::user::script
