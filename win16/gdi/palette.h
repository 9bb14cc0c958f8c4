// Colours: the standard 16-colour palette and the system colours of the default scheme.
#pragma once

#include <array>

#include <windows.h>

namespace win16::gdi {

// The standard 16 colours in their usual order: black, maroon, green, olive, navy, purple,
// teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
const std::array<COLORREF, 16>& standard_palette();

// The nearest of the 16 standard colours (an index into standard_palette()).
int nearest_standard_colour(COLORREF colour);

// The default colour scheme, indexed by COLOR_*.
COLORREF default_system_colour(int index);
constexpr int system_colour_count = COLOR_BTNHIGHLIGHT + 1;

} // namespace win16::gdi
