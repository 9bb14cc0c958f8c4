// What is open while a menu loop runs: the bar entry that is highlighted and the chain of
// open pop-ups. The menu loop keeps it; painting and the scripted user read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/user/menus/menu_bar.h"

namespace win16::user {

struct OpenPopup {
    HMENU menu = 0;
    HWND window = 0;   // the pop-up's window
    std::string title; // the text of the bar entry or item that opened it; "" for others
    // The window whose system menu this is (or lies under): its choices are system commands
    // for that window. 0 for ordinary menus.
    HWND system_of = 0;
    int position = -1; // the place of the item that opened it in the menu above, or -1
};

class MenuSession {
public:
    HWND owner = 0;      // hears WM_INITMENU and gets the command
    HWND bar_window = 0; // whose menu bar is being worked, or 0 for a pop-up alone
    std::optional<BarEntry> bar_selected;
    std::vector<OpenPopup> popups; // the outermost first

    // The innermost open pop-up, if any.
    const OpenPopup* innermost() const { return popups.empty() ? nullptr : &popups.back(); }
};

} // namespace win16::user
