// The step that answers message boxes, and the lookups of boxes and dialogs it shares with
// expect box and expect dialog.
#include <strings.h>

#include "win16/script/step_registry.h"
#include "win16/user/mnemonic.h"

namespace win16::user::script {

// The message box that is up: the innermost modal window, when it is a box.
HWND box_up(ScriptedUser& user) {
    std::optional<MessageBoxView> box = message_box_up(user.system());
    return box ? box->window : 0;
}

std::string describe_box(const MessageBoxView& d) {
    return "box " + quote(d.text) + " " + quote(d.caption) + " " + message_box_style_name(d.style);
}

// What has the input, for the report of a step that waited for something else.
std::string describe_input(ScriptedUser& user) {
    System& s = user.system();
    std::optional<WindowView> w = window_view(s, input_window(s));
    if (!w)
        return "nothing has the input";
    if (std::optional<MessageBoxView> box = message_box_view(s, w->handle))
        return "the input is with " + describe_box(*box);
    if (is_dialog_box(s, w->handle))
        return "the input is with the dialog " + quote(w->text);
    return "the input is with " + quote(w->text) + ", no dialog is up";
}

namespace {

// A button named as scripts name it: by #ID, or by its text with or without its '&'.
bool names_button(const WindowView& button, const Token& name) {
    if (name.kind == Token::Kind::id)
        return same_control_id(button.id, name.id);
    return button.text == name.text || without_mnemonic(button.text) == without_mnemonic(name.text);
}

StepResult answer(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 2)
        return StepResult::fail("answer with which button?");
    HWND box = box_up(user);
    if (box == 0)
        return StepResult::wait("no message box is up; " + describe_input(user));
    HWND button = 0;
    std::string buttons;
    for (const WindowView& c : child_windows(user.system(), box)) {
        if (strcasecmp(c.class_name.c_str(), "button") != 0)
            continue;
        buttons += (buttons.empty() ? "" : ", ") + quote(c.text);
        if (button == 0 && names_button(c, step.tokens[1]))
            button = c.handle;
    }
    if (button == 0)
        return StepResult::fail("the box has no button " + quote(step.tokens[1].text) +
                                "; it has " + buttons);
    auto where = control_rect(user, button);
    if (!where)
        return StepResult::wait("the button " + quote(step.tokens[1].text) + " is not on screen");
    user.press(user.press_point(*where));
    return StepResult::ok();
}

} // namespace

void register_dialog_steps(StepRegistry& r) {
    r.add("answer", {"answer BUTTON", {Arg::control}}, answer);
}

} // namespace win16::user::script
