// The menu bar of a top-level window, as the frame drawing and hit testing need it.
#pragma once

#include "win16/user/window.h"

namespace win16::user {

class System;

// The height of the window's menu bar at a width; 0 when it has none.
int menu_bar_height(System& system, const Window& w, int width);
// Draws the menu bar into its rectangle (screen coordinates), within the clip.
void paint_menu_bar(System& system, Window& w, const Rect& bar, const Rect& clip);

} // namespace win16::user
