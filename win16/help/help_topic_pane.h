// The topic pane of a help window: the child under the button bar that shows the page,
// scrolled by its own scroll bar, the wheel and the keys; a click on a link jumps to its
// topic. The help window keeps the view; the pane shows it and turns input into its moves.
#pragma once

#include <windows.h>

#include "win16/help/help_view.h"
#include "win16/user/window.h"

namespace win16::user {
class System;
}

namespace win16::help {

// What a help window keeps: the view of its file, and its pane and buttons.
struct HelpWindowData final : user::WindowData {
    explicit HelpWindowData(HelpContent content) : view(std::move(content)) {}
    HelpView view;
    HWND pane = 0;
    HWND back_button = 0;
};

inline constexpr const char* help_topic_class_name = "HelpTopic";

// The buttons of the bar over the pane, left to right; Alt and the letter after the '&'
// presses one from the pane.
enum : UINT { id_contents = 101, id_search = 102, id_back = 103, id_history = 104 };
struct BarButton {
    UINT id;
    const char* text;
};
inline constexpr BarButton bar_buttons[] = {{id_contents, "&Contents"},
                                            {id_search, "&Search"},
                                            {id_back, "&Back"},
                                            {id_history, "His&tory"}};

void register_topic_pane_class(user::System& system);

// Lays the view out for the pane as it is now and shows where it stands on the scroll bar.
void fit_pane(user::System& system, HWND pane);
// After the view moved (changed): the scroll bar and the text follow.
void pane_moved(user::System& system, HWND pane, bool changed);

} // namespace win16::help
