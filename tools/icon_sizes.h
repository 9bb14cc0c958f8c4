// The application icon at the sizes a desktop asks for, from its one 32 x 32 resource,
// keeping its pixels sharp: whole multiples repeat each pixel, 16 halves it, and a size
// between (48) keeps the pixels as they are, centred in a clear margin.
#pragma once

#include <optional>

#include "win16/gdi/icon.h"

namespace zelvan_tools {

// The icon at size x size pixels (a palette index a pixel, -1 clear); nothing for a size
// that is not a whole multiple of the icon, its half, or a size between the two multiples
// around it that the icon fits in.
std::optional<win16::gdi::Icon> icon_at_size(const win16::gdi::Icon& icon, int size);

// The palette index that stands for a block of pixels halved into one: the one most of them
// hold; between equals, a colour before clear (the shape stays whole), then the darkest
// (outlines and fine marks stay).
int halved_pixel(int a, int b, int c, int d);

} // namespace zelvan_tools
