// The help window: a top-level window of the engine's own class that shows one help file
// as text in its topic pane, scrolled by the pane's scroll bar, the wheel and the keys; a
// link in the contents jumps to its topic. A bar of buttons over the pane goes to the
// contents, searches the topics' headings, goes back and lists the places shown.
#pragma once

#include <vector>

#include <windows.h>

#include "win16/help/help_engine.h"

namespace win16::user {
class System;
}

namespace win16::help {

inline constexpr const char* help_class_name = "HelpEngine";

// Opens a window on the content, or brings up the one already showing a file of that name
// with the content in place of what it showed, at its top.
HWND show_help_window(user::System& system, const HelpContent& content);

// The pane of a help window that shows its text, under the button bar; 0 for none.
HWND help_topic_pane(HWND help_window);

// The help windows that show a file of this name; all of them for an empty name.
std::vector<HWND> help_windows(user::System& system, std::string_view name);

} // namespace win16::help
