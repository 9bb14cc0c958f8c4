// A nested loop that follows the mouse while a button is held: dragging a caption or a
// border, pressing a caption box or a scroll bar. Other messages are handled as usual.
#pragma once

#include <functional>

#include "win16/user/window.h"

namespace win16::user {

class System;

enum class TrackEvent { move, release, cancel, tick };

// Captures the mouse for `owner` and calls `on_event` with the pointer's screen position for
// each move, then once with release (or cancel, on Escape or when the owner goes). With a
// repeat interval, `tick` comes while the button is held still (arrows of scroll bars).
void track_mouse(System& system, HWND owner, const std::function<void(TrackEvent, Point)>& on_event,
                 unsigned repeat_ms = 0);

} // namespace win16::user
