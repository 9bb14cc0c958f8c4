// Where a window is on the screen: its rectangle and client are kept in its parent's client
// coordinates, and these turn them into screen coordinates through its ancestors.
#pragma once

#include "win16/user/window.h"

namespace win16::user {

class WindowTree;

// The screen position of a window's client (0,0).
Point client_origin(const Window* w);
Rect screen_rect(const Window* w);
Rect client_screen_rect(const Window* w);
// The screen area a window may draw on: its rectangle clipped by every ancestor's client.
Rect visible_rect(const Window* w);
// The deepest visible window under a screen point, the top of the z-order first; null over
// the bare desktop. A disabled child is passed over unless asked otherwise.
Window* window_from_point(const WindowTree& tree, Point at, bool skip_disabled_children = true);

} // namespace win16::user
