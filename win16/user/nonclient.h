// A window's non-client area: its frame, caption, menu bar and scroll bars, laid out and
// drawn by the display's style.
#pragma once

#include "win16/user/style.h"
#include "win16/user/window.h"

namespace win16::user {

class System;

// The frame as the style sees it, in screen coordinates.
FrameSpec frame_spec(System& system, const Window& w);
FrameParts frame_parts(System& system, const Window& w);

// The client rectangle for a window rectangle given in the parent's client coordinates.
Rect client_for(System& system, const Window& w, const Rect& window_rect);
// The same for the window as it would be with another style (other scroll bars, say).
Rect client_for(System& system, const Window& w, const Rect& window_rect, DWORD style);

void paint_nonclient(System& system, Window& w);
int hit_test_nonclient(System& system, const Window& w, Point screen);

// The scroll bar of a window along one side (SB_VERT or SB_HORZ), as the style lays it out.
ScrollBarLook scroll_bar_look(const Window& w, int bar);

} // namespace win16::user
