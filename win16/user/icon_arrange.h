// Where minimized windows go: a row of icons along the bottom of their parent's client
// area, left to right, the next row above when one is full.
#pragma once

#include "win16/user/window.h"

namespace win16::user {

class System;

// The place of the icon at a position in the row (0 the leftmost of the bottom row), in
// the parent's client coordinates.
Rect icon_slot(System& system, const Window& parent, int index);
// Lines up the parent's visible minimized children in the icon row, keeping their order.
void arrange_icons(System& system, Window& parent);
// After the parent changed size: lines them up again if one no longer lies in view.
void keep_icons_in_view(System& system, Window& parent);
// The height the icon rows take in the parent, 0 with no icon.
int icon_rows_height(System& system, const Window& parent);

} // namespace win16::user
