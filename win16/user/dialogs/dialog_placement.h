// Where a dialog or a message box goes on the screen. Its client area is whole squares of
// the display's grid (a cell display shows no less), put on the grid, framed as its style
// asks, and kept on the screen.
#pragma once

#include <windows.h>

#include "win16/gdi/geometry.h"

namespace win16::user {

class System;

// The window rectangle around a client rectangle, for a window of these styles.
gdi::Rect window_for_client(System& system, DWORD style, DWORD ex_style, const gdi::Rect& client);
// Moves a window rectangle (screen coordinates) so it lies on the screen; one larger than
// the screen keeps its top-left corner there, so its caption stays within reach.
gdi::Rect keep_on_screen(System& system, gdi::Rect window);

// The screen rectangle of a top-level dialog whose client area is `client_size` pixels,
// `offset` pixels from the top-left corner of the owner's client area (of the screen when
// the owner is 0 or `absolute` is set).
gdi::Rect place_dialog(System& system, DWORD style, DWORD ex_style, HWND owner, bool absolute,
                       gdi::Point offset, gdi::Size client_size);
// The screen rectangle of a window whose client area is `client_size`, centred on screen.
gdi::Rect centre_on_screen(System& system, DWORD style, DWORD ex_style, gdi::Size client_size);

} // namespace win16::user
