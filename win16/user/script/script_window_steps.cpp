// The waiting steps about windows and controls: expect window, active, list, list-has,
// selected, text.
#include <algorithm>

#include "win16/user/script/step_registry.h"

namespace win16::user::script {

namespace {

StepResult expect_window(ScriptedUser& user, const Step& step) {
    // The count includes both keywords: `expect window "Notes"` has three tokens, and the title is
    // tokens[2].
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which window?");
    const std::string& title = step.tokens[2].text;
    return StepResult::check(user.find_window(title) != 0, "no window " + quote(title));
}

StepResult expect_active(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which window?");
    const std::string& title = step.tokens[2].text;
    HWND top = user.system().active();
    // value_or keeps a 0 from active_mdi_child. A window without an MDI client stands for itself,
    // but an MDI frame with no active child counts as no active window, not as the frame.
    HWND active = user.active_mdi_child(top).value_or(top);
    std::string found = active != 0 ? "the active window is " + quote(window_text(active))
                                    : std::string("no window is active");
    return StepResult::check(active != 0 && window_text(active) == title, found);
}

// The list named by the step's third token, in the step's target window.
HWND step_list(ScriptedUser& user, const Step& step, std::string& missing) {
    // The search starts in the window named by `in`, or else in the one with the input. Either way
    // a 0 result comes with its reason in missing. The lookup is not limited to lists: expect text
    // uses it too.
    HWND parent = user.target(step);
    if (parent == 0) {
        missing = "no window to look in";
        return 0;
    }
    HWND list = user.find_control(parent, step.tokens[2]);
    if (list == 0)
        missing = "no control " + step.tokens[2].text + " in " + quote(window_text(parent));
    return list;
}

// A step about a control named by its third token: too few tokens fail it, a control not
// there yet makes it wait, and otherwise the check runs on the control.
using ControlCheck = StepResult (*)(ScriptedUser& user, const Step& step, HWND control);

// The returned handler keeps its own copies of the arguments, but question is only a pointer and
// must outlive it, as a string literal does. tokens counts the two keywords and must be at least
// 3, because step_list reads tokens[2]; a check that reads tokens[3] needs 4.
StepHandler control_step(std::size_t tokens, const char* question, ControlCheck check) {
    return [tokens, question, check](ScriptedUser& user, const Step& step) {
        if (step.tokens.size() < tokens)
            return StepResult::fail(question);
        std::string missing;
        HWND control = step_list(user, step, missing);
        if (control == 0)
            return StepResult::wait(missing);
        return check(user, step, control);
    };
}

StepResult expect_list(ScriptedUser&, const Step& step, HWND list) {
    std::vector<std::string> entries = list_entries(list);
    // The vectors are compared whole, so order and number must agree as well as the strings.
    return StepResult::check(entries == strings_from(step, 3), describe_list(entries));
}

StepResult expect_list_has(ScriptedUser&, const Step& step, HWND list) {
    std::vector<std::string> entries = list_entries(list);
    // An entry must equal the string from end to end; a part of it is not enough.
    bool has = std::find(entries.begin(), entries.end(), step.tokens[3].text) != entries.end();
    return StepResult::check(has, describe_list(entries));
}

StepResult expect_selected(ScriptedUser& user, const Step& step, HWND list) {
    std::vector<std::string> entries = list_entries(list);
    std::vector<std::string> selected;
    Window* w = user.system().window(list);
    // LB_GETCURSEL does not give the set of selected entries in a multiple-selection list, so each
    // entry is asked in turn. LB_GETSEL answers above zero for a selected one; an error is
    // negative and does not count.
    if (w != nullptr && (w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (user.system().send(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0)
                selected.push_back(entries[i]);
        }
    } else {
        LRESULT current = user.system().send(list, LB_GETCURSEL, 0, 0);
        // With nothing selected the answer is LB_ERR, -1. The sign is tested before the cast,
        // which would turn it into a huge index.
        if (current >= 0 && static_cast<std::size_t>(current) < entries.size())
            selected.push_back(entries[static_cast<std::size_t>(current)]);
    }
    return StepResult::check(selected == strings_from(step, 3),
                             "selected " + describe_list(selected));
}

StepResult expect_text(ScriptedUser&, const Step& step, HWND control) {
    std::string text = window_text(control);
    // Compared exactly, unlike the lookup of the control, which also accepts a name without its
    // mnemonic mark.
    return StepResult::check(text == step.tokens[3].text, "the text is " + quote(text));
}

} // namespace

// The keys with two words match how StepRegistry::entry joins a step's first two tokens.
void register_window_steps(StepRegistry& r) {
    r.add("expect window", expect_window);
    r.add("expect active", expect_active);
    r.add("expect list", control_step(3, "expect which list?", expect_list));
    r.add("expect list-has", control_step(4, "expect which entry?", expect_list_has));
    r.add("expect selected", control_step(3, "expect which list?", expect_selected));
    r.add("expect text", control_step(4, "expect which text?", expect_text));
    // Checked by the scripted user itself once the program has ended.
    r.add("expect exit", [](ScriptedUser&, const Step&) {
        return StepResult::wait("the program is still running");
    });
}

} // namespace win16::user::script
