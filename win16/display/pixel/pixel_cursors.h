// The pointer's shapes on a pixel display, drawn as small two-colour pictures with a hot
// spot: the window display hands them to the host, the offscreen display draws the pointer
// into its screenshots.
#pragma once

#include <cstdint>
#include <vector>

#include "win16/gdi/geometry.h"
#include "win16/gdi/icon.h"

namespace win16::display {

struct CursorImage {
    int width = 0;
    int height = 0;
    gdi::Point hot_spot;
    // One per pixel, row by row: 0 transparent, 1 black, 2 white.
    std::vector<std::uint8_t> pixels;
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

const CursorImage& cursor_image(gdi::CursorShape shape);

} // namespace win16::display
