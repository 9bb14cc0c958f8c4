// The waiting steps, each an `expect` (or, turned round, `expect-not`): expect box,
// dialog, window, active, list, list-has, selected, text, grey, enabled, launch and exit.
#include <algorithm>
#include <cstdlib>

#include "win16/script/step_registry.h"

namespace win16::user::script {

namespace {

// Token 0 is "expect" and token 1 "box", so the text is token 2, the caption token 3 and the
// optional style token 4. Text and caption must match in full, case included; a style left out
// accepts a box of whatever style.
StepResult expect_box(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 4)
        return StepResult::fail("expect which box? (text and caption)");
    std::optional<UINT> style;
    if (step.tokens.size() >= 5) {
        // Parsed before the box is looked for, so a misspelt style fails the step at once instead
        // of waiting for a box that could never match it.
        style = parse_message_box_style(step.tokens[4].text);
        if (!style)
            return StepResult::fail("not a message box style: " + step.tokens[4].text);
    }
    HWND box = box_up(user);
    if (box == 0)
        return StepResult::wait("no message box is up; " + describe_input(user));
    const std::optional<MessageBoxView> d = message_box_view(user.system(), box);
    bool holds = d->text == step.tokens[2].text && d->caption == step.tokens[3].text &&
                 (!style || d->style == *style);
    return StepResult::check(holds, describe_box(*d));
}

// Only the window that has the input counts: a dialog of the right caption with another window in
// front of it, such as a message box, does not hold.
StepResult expect_dialog(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which dialog?");
    System& s = user.system();
    std::optional<WindowView> w = window_view(s, input_window(s));
    bool holds = w && is_dialog_box(s, w->handle) && w->text == step.tokens[2].text;
    return StepResult::check(holds, describe_input(user));
}

StepResult expect_window(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which window?");
    const std::string& title = step.tokens[2].text;
    return StepResult::check(user.find_window(title) != 0, "no window " + quote(title));
}

StepResult expect_active(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which window?");
    const std::string& title = step.tokens[2].text;
    HWND top = GetActiveWindow();
    // An active MDI child stands in for its frame. With the child "Notes" active in the frame
    // "Editor", the step holds for "Notes" and not for "Editor"; without a child the top window's
    // own title is compared.
    HWND active = user.active_mdi_child(top).value_or(top);
    std::string found = active != 0 ? "the active window is " + quote(window_text(active))
                                    : std::string("no window is active");
    // The test for 0 is needed because window_text gives an empty string for no window, which
    // would otherwise equal an empty title.
    return StepResult::check(active != 0 && window_text(active) == title, found);
}

// The list named by the step's third token, in the step's target window.
HWND step_list(ScriptedUser& user, const Step& step, std::string& missing) {
    // Reads token 2 without a check, so the caller must have made sure of three tokens. `missing`
    // is set just when the result is 0, and becomes the report of the waiting step.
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

// `tokens` counts the two words of the step's name too: 4 means "expect", "list-has", the target
// and one argument, which lets the check read token 3 freely. The handler outlives this call, so
// it captures by value; `question` is kept as a bare pointer and must be a string literal or live
// as long.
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
    // The whole list is compared: same entries, same order, same number. With no entry written in
    // the script, strings_from gives an empty vector and the step expects an empty list.
    return StepResult::check(entries == strings_from(step, 3), describe_list(entries));
}

StepResult expect_list_has(ScriptedUser& user, const Step& step, HWND list) {
    // Stops at the first match without copying the list. The full list is read only on a miss, for
    // the report.
    if (find_list_entry(user.system(), list, step.tokens[3].text) >= 0)
        return StepResult::ok();
    return StepResult::wait(describe_list(list_entries(list)));
}

StepResult expect_selected(ScriptedUser& user, const Step& step, HWND list) {
    std::vector<std::string> entries = list_entries(list);
    std::vector<std::string> selected;
    std::optional<WindowView> w = window_view(user.system(), list);
    // The style decides which message to ask. In a list of multiple selection LB_GETCURSEL tells
    // the item with the focus, selected or not, so each item is asked by LB_GETSEL; the result
    // comes in list order, whatever order the user selected in.
    if (w && (w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0)
                selected.push_back(entries[i]);
        }
    } else {
        LRESULT current = SendMessage(list, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives a negative value when nothing is selected. `selected` then stays
        // empty, which matches a step written with no entries.
        if (current >= 0 && static_cast<std::size_t>(current) < entries.size())
            selected.push_back(entries[static_cast<std::size_t>(current)]);
    }
    return StepResult::check(selected == strings_from(step, 3),
                             "selected " + describe_list(selected));
}

StepResult expect_text(ScriptedUser&, const Step& step, HWND control) {
    std::string text = window_text(control);
    return StepResult::check(text == step.tokens[3].text, "the text is " + quote(text));
}

// The state of an item as the user would see it on opening its menu: while that pop-up is
// open, what it shows; else what the owner makes of it in WM_INITMENU and WM_INITMENUPOPUP,
// sent exactly as opening the menu sends them.
StepResult expect_state(ScriptedUser& user, const Step& step, bool want_grey) {
    if (step.tokens.size() < 4)
        return StepResult::fail("expect the state of which menu item?");
    System& s = user.system();
    const std::string& title = step.tokens[2].text;
    BarMenu bar;
    // A failed lookup of the title is turned into a wait with the same words, since the menu may
    // still appear; other outcomes pass through unchanged.
    if (auto problem = find_title(user, step, title, bar))
        return problem->outcome == StepResult::Outcome::failed ? StepResult::wait(problem->found)
                                                               : *problem;
    HMENU bar_menu = bar.frame.menu;
    // With a menu already open the owner is not asked again: the items are read as they stand.
    if (!open_menus(s)) {
        HWND frame = bar.frame.handle;
        SendMessage(frame, WM_INITMENU, bar_menu, 0);
        // Fetched after WM_INITMENU, since the owner may change the bar while handling it. A title
        // that is a plain command has no pop-up, and then the second message is not sent.
        HMENU popup = GetSubMenu(bar_menu, bar.position);
        if (popup != 0)
            SendMessage(frame, WM_INITMENUPOPUP, popup, MAKELPARAM(bar.position, 0));
        // SendMessage runs the owner's own code, which may destroy the window or its menu, so both
        // are looked up afresh before anything is read from them.
        std::optional<WindowView> now = window_view(s, frame);
        if (!now || !menu_items(s, bar_menu))
            return StepResult::wait("the window has gone");
        // The owner may have given the window another bar while it made the menu ready.
        bar_menu = now->menu;
    }
    // Looked up again from the bar now in force; `popup` above may belong to a bar that the owner
    // has replaced.
    HMENU current = GetSubMenu(bar_menu, bar.position);
    std::string where = quote(title);
    std::optional<MenuItemView> item;
    // Each further token goes one level down. For "File" "Print" "Setup", the first round finds
    // "Print" in the pop-up of "File" and moves to the pop-up of "Print", where the second finds
    // "Setup". The last item needs no pop-up of its own. Four tokens at least mean the loop runs
    // and sets `item`.
    for (std::size_t k = 3; k < step.tokens.size(); ++k) {
        std::optional<std::vector<MenuItemView>> menu = menu_items(s, current);
        if (!menu)
            return StepResult::wait(where + " opens no pop-up");
        int index = find_item(*menu, step.tokens[k].text);
        if (index < 0)
            return StepResult::wait("no item " + quote(step.tokens[k].text) + " in " + where +
                                    ": " + describe_items(*menu));
        item = (*menu)[static_cast<std::size_t>(index)];
        current = item->popup;
        where = quote(step.tokens[k].text);
    }
    // There are three states, not two: an item that is inactive without being greyed is
    // "disabled", and satisfies neither expect grey nor expect enabled.
    bool grey = item && item->grayed;
    bool enabled = item && !item->inactive;
    std::string found = where + " is " + (grey ? "greyed" : enabled ? "enabled" : "disabled");
    return StepResult::check(want_grey ? grey : enabled, found);
}

// The last call of WinExec, whatever became of it, had this command line.
StepResult expect_launch(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which command line?");
    const std::string& wanted = step.tokens[2].text;
    const std::optional<std::string>& last = user.last_launch();
    std::string found =
        last ? "the last launch was " + quote(*last) : std::string("nothing was launched");
    // The command line must match exactly, arguments and case included. An earlier launch does not
    // count once another has followed it.
    return StepResult::check(last && *last == wanted, found);
}

// The program has ended with this code. The scripted user closes the program on reaching
// the step and plays it once more after the end.
StepResult expect_exit(ScriptedUser& user, const Step& step) {
    const std::optional<int>& code = user.exit_code();
    // Tested before the code is compared, as there is nothing to compare while the program runs.
    if (!code)
        return StepResult::wait("the program is still running");
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which exit code?");
    // The code is a whole number: the script's check refused any other before it played.
    long wanted = std::strtol(step.tokens[2].text.c_str(), nullptr, 10);
    return StepResult::check(wanted == *code, "exit code " + std::to_string(*code));
}

} // namespace

// Each signature must agree with its handler's token count: the arguments start at token 2, so two
// required ones go with a minimum of 4. A step that takes a list of entries or items has the last
// flag set, matching the "..." of its usage text.
void register_expect_steps(StepRegistry& r) {
    // The title and at least one item, the four tokens that expect_state asks for; deeper items
    // are the repeated part.
    const std::vector<Arg> menu_item = {Arg::text, Arg::text};
    r.add("expect box",
          {"expect box \"text\" \"caption\" [STYLE]", {Arg::text, Arg::text}, {Arg::style}},
          expect_box);
    r.add("expect dialog", {"expect dialog \"caption\"", {Arg::text}}, expect_dialog);
    r.add("expect window", {"expect window \"title\"", {Arg::text}}, expect_window);
    r.add("expect active", {"expect active \"title\"", {Arg::text}}, expect_active);
    r.add("expect list", {"expect list TARGET \"entry\" ...", {Arg::control}, {}, true},
          control_step(3, "expect which list?", expect_list));
    r.add("expect list-has", {"expect list-has TARGET \"entry\"", {Arg::control, Arg::text}},
          control_step(4, "expect which entry?", expect_list_has));
    r.add("expect selected", {"expect selected TARGET \"entry\" ...", {Arg::control}, {}, true},
          control_step(3, "expect which list?", expect_selected));
    r.add("expect text", {"expect text TARGET \"text\"", {Arg::control, Arg::text}},
          control_step(4, "expect which text?", expect_text));
    r.add("expect grey", {"expect grey \"TITLE\" \"ITEM\" ...", menu_item, {}, true},
          [](ScriptedUser& user, const Step& step) { return expect_state(user, step, true); });
    r.add("expect enabled", {"expect enabled \"TITLE\" \"ITEM\" ...", menu_item, {}, true},
          [](ScriptedUser& user, const Step& step) { return expect_state(user, step, false); });
    r.add("expect launch", {"expect launch \"command line\"", {Arg::text}}, expect_launch);
    // Registered by add_final, unlike the others, because this step can hold only after the
    // program has ended.
    r.add_final("expect exit", {"expect exit CODE", {Arg::exit_code}}, expect_exit);
}

} // namespace win16::user::script
