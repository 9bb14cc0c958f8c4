// Pressing a window's scroll bar: arrows and the track repeat while held, the thumb drags.
#pragma once

#include "win16/user/window.h"

namespace win16::user {

class System;

// The bar is SB_VERT or SB_HORZ; `start` is the screen point pressed. The window hears
// WM_VSCROLL or WM_HSCROLL as the platform sends them.
void track_scroll_bar(System& system, HWND hwnd, int bar, Point start);

} // namespace win16::user
