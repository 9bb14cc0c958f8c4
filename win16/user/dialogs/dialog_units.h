// Dialog units: a quarter of the system font's average character across, an eighth of its
// height down. Templates give places and sizes in them so a dialog keeps its proportions on
// every display.
#pragma once

#include "win16/gdi/geometry.h"

namespace win16::user {

class System;

// The average character of the system font, in pixels: the dialog base units.
gdi::Size dialog_base_units(const System& system);
// A rectangle in dialog units turned into pixels.
gdi::Rect dialog_to_pixels(const System& system, const gdi::Rect& units);

} // namespace win16::user
