// The MDI client's scroll bars: shown while a child lies partly outside the client area,
// and scrolling every child with them.
#pragma once

#include <windows.h>

namespace win16::user {

class System;
struct Window;

// The client's own request to look at its bars again, posted to itself. A number of the
// system's range that no program sends.
inline constexpr UINT mdi_calc_scroll_message = 0x003F;

// A child moved, changed size, came or went: the bars are looked at once the queue gets
// to it.
void mdi_ask_scroll(System& system, Window& client);
// Shows the bars the children need, with their ranges, or hides them.
void mdi_calc_scroll(System& system, Window& client);
// WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT): every child moves by what the bar moved.
void mdi_scroll(System& system, Window& client, int bar, WPARAM code, int thumb);

} // namespace win16::user
