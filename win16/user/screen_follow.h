// Where a top-level window goes when the screen changes size, so that a terminal made
// smaller never leaves a window's borders and scroll bars beyond its edges.
#pragma once

#include "win16/gdi/geometry.h"

namespace win16::user {

// A window that lay inside the old screen. One that spanned it in a direction still does;
// one against its right (bottom) edge stays against it and keeps its share of the screen's
// width (height), in whole squares of the display's grid; then the window moves and, only
// if it must, shrinks (down to the minimum size, or the screen's) until it lies inside the
// new screen.
gdi::Rect follow_screen(const gdi::Rect& window, const gdi::Rect& old_screen,
                        const gdi::Rect& screen, gdi::Size minimum, gdi::Size grid);

} // namespace win16::user
