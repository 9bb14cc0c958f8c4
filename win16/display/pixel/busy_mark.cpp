#include "win16/display/pixel/busy_mark.h"

#include <array>
#include <cstdlib>

#include "win16/display/pixel/pixel_canvas.h"

namespace win16::display {

void BusyMark::place_in(const gdi::Rect& caption) {
    area_ = {};
    // Clear of the system-menu box (as wide as the bar is high) and of the caption's ends.
    int left = caption.left + caption.height() + 4;
    int top = caption.top + (caption.height() - side) / 2;
    if (caption.empty() || left + side + caption.height() * 3 > caption.right)
        return;
    area_ = gdi::Rect::from_size(left, top, side, side);
}

void BusyMark::draw(std::span<std::uint32_t> pixels, const gdi::Rect& covers,
                    const user::Style& style) const {
    if (!visible())
        return;
    gdi::Rect r = area_.intersect(covers);
    if (r.empty() || pixels.size() < static_cast<std::size_t>(covers.width()) *
                                         static_cast<std::size_t>(covers.height()))
        return;
    auto at = [&](int x, int y) -> std::uint32_t& {
        return pixels[static_cast<std::size_t>(y - covers.top) *
                          static_cast<std::size_t>(covers.width()) +
                      static_cast<std::size_t>(x - covers.left)];
    };
    std::uint32_t paper = at(r.left, r.top);
    const std::uint32_t active = pixel_of(style.system_colour(COLOR_ACTIVECAPTION));
    std::uint32_t ink =
        pixel_of(style.system_colour(paper == active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    // The bar through the centre, in eight steps of a half turn: upright, leaning, lying.
    static constexpr std::array<std::array<int, 2>, 8> directions = {
        {{0, 6}, {2, 6}, {4, 4}, {6, 2}, {6, 0}, {6, -2}, {4, -4}, {2, -6}}};
    const auto& d = directions[frame() % directions.size()];
    const int cx = area_.left + side / 2, cy = area_.top + side / 2;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            // Within a pixel of the segment from -d to d (centred at the square's middle).
            int px = 2 * (x - cx) + 1, py = 2 * (y - cy) + 1;
            int dx = 2 * d[0], dy = 2 * d[1];
            long cross = static_cast<long>(px) * dy - static_cast<long>(py) * dx;
            long along = static_cast<long>(px) * dx + static_cast<long>(py) * dy;
            long length2 = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
            bool on_bar = cross * cross <= 4 * length2 && std::labs(along) <= length2;
            at(x, y) = on_bar ? ink : paper;
        }
    }
}

} // namespace win16::display
