// The window that shows an open pop-up menu: a topmost pop-up of the environment's menu
// class that never takes the activation, painted by the display's style.
#pragma once

#include <optional>
#include <vector>

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;
class ClassRegistry;

inline constexpr const char* menu_popup_class_name = "#32768";

struct PopupWindowData final : WindowData {
    HMENU menu = 0;
    int selected = -1; // the highlighted item, or -1
};

// Where a pop-up of a size goes: at `at`, kept on the screen. Where it would run off the
// right or bottom edge it is put to the other side of `flip_x` / `flip_y` (the left edge of
// the item it cascades from, the top of the bar entry it drops from) when given, else moved
// back until it fits.
Rect place_popup(Size size, Size screen, Point at, std::optional<int> flip_x = std::nullopt,
                 std::optional<int> flip_y = std::nullopt);

// The size a pop-up menu takes.
Size popup_window_size(System& system, HMENU menu);

// Makes and shows the window of a pop-up menu in a screen rectangle, without activating it;
// 0 when it cannot be made.
HWND open_popup_window(System& system, HMENU menu, HWND owner, const Rect& where);

// The items' rectangles on the screen, one per item.
std::vector<Rect> popup_item_rects(System& system, HWND popup);
// The item under a screen point, or -1 (a border, or outside).
int popup_item_at(System& system, HWND popup, Point screen);
void set_popup_selection(System& system, HWND popup, int index);
int popup_selection(System& system, HWND popup);

} // namespace win16::user
