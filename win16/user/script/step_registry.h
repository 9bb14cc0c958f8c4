// What each part of the window system adds to the scripted user: its steps, and the helpers
// those steps share.
#pragma once

#include "win16/user/script/scripted_user.h"

namespace win16::user::script {

void register_input_steps(StepRegistry& registry);
void register_window_steps(StepRegistry& registry);
void register_menu_steps(StepRegistry& registry);
void register_dialog_steps(StepRegistry& registry);
void register_launch_steps(StepRegistry& registry);

// Helpers for steps.
// The list entry's index, or -1.
int find_list_entry(HWND list, std::string_view entry);
std::vector<std::string> list_entries(HWND list);
std::string describe_list(const std::vector<std::string>& entries);
std::string window_text(HWND hwnd);
// Where a control or list entry shows on screen, scrolled into view first.
std::optional<Rect> control_rect(ScriptedUser& user, HWND control);
std::optional<Rect> list_entry_rect(ScriptedUser& user, HWND list, int index);
// The strings of a step from a given token on (its arguments).
std::vector<std::string> strings_from(const Step& step, std::size_t first);

} // namespace win16::user::script
