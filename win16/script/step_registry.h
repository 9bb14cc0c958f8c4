// What each part of the window system adds to the scripted user: its steps, and the helpers
// those steps share.
#pragma once

#include "win16/script/scripted_user.h"
#include "win16/user/inspection.h"

namespace win16::user::script {

void register_input_steps(StepRegistry& registry);
void register_menu_steps(StepRegistry& registry);
void register_dialog_steps(StepRegistry& registry);
void register_expect_steps(StepRegistry& registry);

// Helpers for steps.
// The list entry's index, or -1.
int find_list_entry(System& system, HWND list, std::string_view entry);
std::vector<std::string> list_entries(HWND list);
std::string describe_list(const std::vector<std::string>& entries);
std::string window_text(HWND hwnd);
// Where a control or list entry shows on screen, scrolled into view first.
std::optional<Rect> control_rect(ScriptedUser& user, HWND control);
std::optional<Rect> list_entry_rect(ScriptedUser& user, HWND list, int index);
// The strings of a step from a given token on (its arguments).
std::vector<std::string> strings_from(const Step& step, std::size_t first);

// Menus, for the menu steps and the expectations of menu items' states.
struct BarMenu {
    WindowView frame;
    std::vector<MenuItemView> bar; // the bar's items
    int position = -1;             // the title's place on the bar
};
// The items' texts as a report writes them.
std::string describe_items(const std::vector<MenuItemView>& items);
// The index of the item with this text (with or without '&'), or -1.
int find_item(const std::vector<MenuItemView>& items, std::string_view text);
// The bar of the frame a step works and the title on it; a failure or wait when either is
// missing.
std::optional<StepResult> find_title(ScriptedUser& user, const Step& step, std::string_view title,
                                     BarMenu& out);

// Message boxes and dialogs, for answer and the expectations of boxes and dialogs.
// The message box that is up: the innermost modal window, when it is a box.
HWND box_up(ScriptedUser& user);
std::string describe_box(const MessageBoxView& box);
// What has the input, for the report of a step that waited for something else.
std::string describe_input(ScriptedUser& user);

} // namespace win16::user::script
