// The scripted user's runner: the next step at each idle, its failures, and the end of the
// program.
#include "win16/script/scripted_user.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "win16/user/environment.h"
#include "win16/user/inspection.h"
#include "win16/user/mnemonic.h"

namespace win16::user::script {

namespace {

bool is_mdi_client(const WindowView& w) {
    return strcasecmp(w.class_name.c_str(), "MDICLIENT") == 0;
}

bool is_mdi_client(System& system, HWND window) {
    std::optional<WindowView> w = window_view(system, window);
    return w && is_mdi_client(*w);
}

} // namespace

namespace {

// expect-not: holds at once when its condition does not, and fails when it holds.
StepResult as_asked(const Step& step, StepResult result) {
    if (!step.negated || result.outcome == StepResult::Outcome::failed)
        return result;
    return result.outcome == StepResult::Outcome::done
               ? StepResult::fail("it holds, and it must not")
               : StepResult::ok();
}

} // namespace

const StepRegistry::Entry* StepRegistry::entry(const Step& step) const {
    if (step.tokens.empty())
        return nullptr;
    if (step.tokens.size() >= 2 && step.tokens[1].kind == Token::Kind::word) {
        auto it = entries_.find(step.tokens[0].text + " " + step.tokens[1].text);
        if (it != entries_.end())
            return &it->second;
    }
    auto it = entries_.find(step.tokens[0].text);
    return it == entries_.end() ? nullptr : &it->second;
}

const StepHandler* StepRegistry::find(const Step& step) const {
    const Entry* e = entry(step);
    return e != nullptr ? &e->handler : nullptr;
}

bool StepRegistry::is_final(const Step& step) const {
    const Entry* e = entry(step);
    return e != nullptr && e->final;
}

ScriptedUser::ScriptedUser(System& system, std::vector<Step> steps)
    : system_(system), parts_(automation_parts(system)), steps_(std::move(steps)),
      clock_(parts_.clock.now()) {
    parts_.queue.set_automation(this);
    parts_.environment.add_observer(this);
}

ScriptedUser::~ScriptedUser() {
    if (parts_.queue.automation() == this)
        parts_.queue.set_automation(nullptr);
    parts_.environment.remove_observer(this);
}

std::vector<Step> ScriptedUser::parse(std::string_view text, std::string& errors,
                                      const ScriptLimits& limits) {
    std::vector<ParseError> mistakes;
    std::vector<Step> steps = parse_script(text, mistakes);
    const Step* final_step = nullptr;
    for (const Step& s : steps) {
        if (auto problem = all_steps().check(s, limits)) {
            mistakes.push_back(ParseError{s.line, *problem});
        } else if (all_steps().is_final(s)) {
            final_step = final_step != nullptr ? final_step : &s;
        } else if (final_step != nullptr) {
            mistakes.push_back(ParseError{s.line, "only expect exit may follow expect exit (line " +
                                                      std::to_string(final_step->line) + ")"});
        }
    }
    // The reader fixes a script from the top: the mistakes of lines that make no step and
    // of steps that cannot play come in one list, in line order.
    std::stable_sort(mistakes.begin(), mistakes.end(),
                     [](const ParseError& a, const ParseError& b) { return a.line < b.line; });
    for (const ParseError& e : mistakes)
        errors += "line " + std::to_string(e.line) + ": " + e.message + "\n";
    return steps;
}

bool ScriptedUser::on_idle() {
    if (failed_ || exit_code_)
        return false;
    if (index_ >= steps_.size()) {
        if (!closing_) {
            close_program();
            return true;
        }
        return false;
    }
    // A step whose own code opened a modal loop (a C++ check that sends a command which
    // shows a box) is still running: the steps after it act inside that loop.
    if (running_ && index_ == running_index_)
        ++index_;
    if (index_ >= steps_.size())
        return false;
    const Step& step = steps_[index_];
    const std::size_t at = index_;
    // A step that can only hold once the program has ended closes it.
    if (all_steps().is_final(step)) {
        if (!closing_) {
            close_program();
            return true;
        }
        return false;
    }
    const StepHandler* handler = all_steps().find(step);
    if (handler == nullptr) {
        fail(step, "no such step");
        return true;
    }
    bool outermost = !running_;
    if (outermost) {
        running_ = true;
        running_index_ = at;
    }
    StepResult result = (*handler)(*this, step);
    if (outermost)
        running_ = false;
    if (failed_)
        return true;
    result = as_asked(step, result);
    switch (result.outcome) {
    case StepResult::Outcome::done:
        if (index_ == at)
            ++index_;
        waiting_since_.reset();
        return true;
    case StepResult::Outcome::failed: fail(step, result.found); return true;
    case StepResult::Outcome::waiting: {
        auto now = std::chrono::steady_clock::now();
        if (!waiting_since_)
            waiting_since_ = now;
        // On a terminal or a window a person's keys and clicks can come at any moment.
        bool can_change = parts_.timers.pending() || parts_.queue.input_pending() ||
                          parts_.queue.posted_pending() || parts_.driver.takes_outside_input();
        if (!can_change || now - *waiting_since_ > budget_) {
            fail(step, result.found);
            return true;
        }
        // Input or messages already waiting can change things at once; only a timer needs
        // time to pass, so only then may the window system sleep.
        return parts_.queue.input_pending() || parts_.queue.posted_pending();
    }
    }
    return false;
}

void ScriptedUser::fail(const Step& step, const std::string& found) {
    failed_ = true;
    report_ +=
        "script step failed at line " + std::to_string(step.line) + ": " + step.source + "\n";
    if (!found.empty())
        report_ += "  found: " + found + "\n";
    report_ += "  screen:\n" + screen();
    parts_.queue.hang_up();
}

void ScriptedUser::close_program() {
    closing_ = true;
    // As the user would: close the program's main window from its system menu. Windows of
    // the environment's own classes (help windows, accessories) are not the program's and
    // may lie above it; when only they are left, the program has nothing to close.
    for (const WindowView& top : top_level_windows(system_)) {
        if (top.program_class && !(top.style & WS_POPUP) && top.owner == 0) {
            parts_.queue.post(top.handle, WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
    }
    parts_.queue.post_quit(0);
}

void ScriptedUser::finish(int exit_code) {
    exit_code_ = exit_code;
    write_transcript("exit " + std::to_string(exit_code));
    if (failed_)
        return;
    for (; index_ < steps_.size(); ++index_) {
        const Step& step = steps_[index_];
        if (!all_steps().is_final(step)) {
            failed_ = true;
            report_ += "script step failed at line " + std::to_string(step.line) + ": " +
                       step.source + "\n  found: the program had ended with code " +
                       std::to_string(exit_code) + "\n";
            return;
        }
        StepResult result = as_asked(step, (*all_steps().find(step))(*this, step));
        if (result.outcome != StepResult::Outcome::done) {
            failed_ = true;
            report_ += "script step failed at line " + std::to_string(step.line) + ": " +
                       step.source + "\n  found: " + result.found + "\n";
            return;
        }
    }
}

StepResult ScriptedUser::play_call(const Step& step) {
    auto call = step.tokens.size() == 2 ? calls_.find(step.tokens[1].text) : calls_.end();
    if (call == calls_.end())
        return StepResult::fail("no such step");
    return call->second(*this, step);
}

HWND ScriptedUser::input_target() {
    HWND input = input_window(system_);
    if (input == 0)
        return 0;
    // A modal window keeps the input; else the active MDI child of the active window.
    if (runs_modal_loop(system_, input))
        return input;
    std::optional<HWND> child = active_mdi_child(input);
    return child && *child != 0 ? *child : input;
}

std::optional<HWND> ScriptedUser::active_mdi_child(HWND top) {
    if (!window_view(system_, top))
        return std::nullopt;
    for (const WindowView& child : child_windows(system_, top)) {
        if (is_mdi_client(child)) {
            auto active =
                static_cast<HWND>(LOWORD(SendMessage(child.handle, WM_MDIGETACTIVE, 0, 0)));
            return window_view(system_, active) ? active : 0;
        }
    }
    return std::nullopt;
}

HWND ScriptedUser::target(const Step& step) {
    if (step.in_title)
        return find_window(*step.in_title);
    return input_target();
}

HWND ScriptedUser::find_window(std::string_view title) {
    for (const WindowView& top : top_level_windows(system_)) {
        if (top.text == title)
            return top.handle;
    }
    const std::vector<WindowView> windows = windows_in_paint_order(system_);
    for (const WindowView& w : windows) {
        if (w.text == title && w.parent != 0 && is_mdi_client(system_, w.parent))
            return w.handle;
    }
    for (const WindowView& w : windows) {
        if (w.text == title)
            return w.handle;
    }
    return 0;
}

HWND ScriptedUser::find_control(HWND parent, const Token& name) {
    std::vector<WindowView> children = child_windows(system_, parent);
    std::vector<WindowView> stack(std::make_move_iterator(children.rbegin()),
                                  std::make_move_iterator(children.rend()));
    std::string wanted = without_mnemonic(name.text);
    while (!stack.empty()) {
        WindowView w = std::move(stack.back());
        stack.pop_back();
        if (name.kind == Token::Kind::id) {
            if (same_control_id(w.id, name.id))
                return w.handle;
        } else if (w.text == name.text || without_mnemonic(w.text) == wanted) {
            return w.handle;
        }
        children = child_windows(system_, w.handle);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(std::move(*it));
    }
    return 0;
}

ScriptOutcome run_script(System& system, std::string_view script,
                         const std::function<int()>& program, std::chrono::milliseconds budget,
                         std::map<std::string, StepHandler> calls) {
    ScriptOutcome outcome;
    std::string errors;
    ScriptLimits limits;
    const AutomationParts parts = automation_parts(system);
    limits.largest_screen_side = parts.driver.largest_screen_side();
    limits.pixels = parts.driver.draws_pixels();
    for (const auto& call : calls)
        limits.calls.push_back(call.first);
    std::vector<Step> steps = ScriptedUser::parse(script, errors, limits);
    if (!errors.empty()) {
        outcome.status = 1;
        outcome.failed = true;
        outcome.report = errors;
        return outcome;
    }
    ScriptedUser user(system, std::move(steps));
    user.set_wait_budget(budget);
    user.set_calls(std::move(calls));
    outcome.exit_code = program();
    user.finish(outcome.exit_code);
    outcome.failed = user.failed();
    outcome.report = user.report();
    outcome.transcript = user.transcript();
    outcome.status = outcome.failed ? 1 : outcome.exit_code;
    return outcome;
}

} // namespace win16::user::script
