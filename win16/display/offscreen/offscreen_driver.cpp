/*
 * Keeps a second copy of the canvas's pixels, the shown picture, which changes only on a present
 * or a resize. Drawing gathers damage in the canvas; present copies those rectangles across and
 * clears the damage; picture then lays the busy mark and the pointer over a copy. Both buffers
 * must have the same size and row width, so a resize reallocates the shown one too, black until
 * something is presented.
 */
#include "win16/display/offscreen/offscreen_driver.h"

#include <algorithm>
#include <thread>

#include "win16/display/pixel/pixel_cursors.h"
#include "win16/user/environment.h"
#include "win16/user/system.h"

namespace win16::display {

OffscreenDriver::OffscreenDriver(std::unique_ptr<SystemFont> font, Size size)
    : PixelDisplay(std::move(font), size) {
    shown_.assign(pixel_canvas().pixels().size(), 0);
}

// No input ever comes: waiting is sleeping, so an idle program uses no processor.
void OffscreenDriver::wait_input(std::chrono::milliseconds timeout,
                                 std::vector<user::InputEvent>&) {
    if (timeout.count() > 0)
        std::this_thread::sleep_for(timeout);
}

void OffscreenDriver::present() {
    PixelCanvas& canvas = pixel_canvas();
    const int width = canvas.size().width;
    // The span is taken before damage() puts the outline back; as that inverts the same pixels in
    // place, the copy still holds it.
    auto source = canvas.pixels();
    for (const Rect& r : canvas.damage().rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
            std::size_t from = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(r.left);
            std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), r.width(),
                        shown_.begin() + static_cast<std::ptrdiff_t>(from));
        }
        presented_pixels_ += static_cast<long long>(r.width()) * r.height();
    }
    canvas.damage().clear();
}

void OffscreenDriver::resize_screen(int width, int height) {
    PixelDisplay::resize_screen(width, height);
    shown_.assign(pixel_canvas().pixels().size(), 0);
}

gdi::RgbaImage OffscreenDriver::picture() const {
    std::vector<std::uint32_t> pixels = shown_;
    const int width = screen_size().width, height = screen_size().height;
    draw_busy_mark(pixels, Rect::from_size(0, 0, width, height));
    // The pointer stands where the window system last put it.
    if (!user::Environment::installed())
        return rgba_picture(screen_size(), pixels);
    Point at = user::Environment::current().user().input().cursor_pos();
    const CursorImage& pointer = cursor_image(cursor_);
    for (int y = 0; y < pointer.height; ++y) {
        for (int x = 0; x < pointer.width; ++x) {
            // With the pointer at 100 and a hot spot at 3, the picture's column 0 lands at 97.
            // Pixels past a screen edge are skipped.
            int px = at.x - pointer.hot_spot.x + x, py = at.y - pointer.hot_spot.y + y;
            std::uint8_t p = pointer.at(x, y);
            if (p == 0 || px < 0 || py < 0 || px >= width || py >= height)
                continue;
            pixels[static_cast<std::size_t>(py * width + px)] = p == 1 ? 0x000000 : 0xFFFFFF;
        }
    }
    return rgba_picture(screen_size(), pixels);
}

} // namespace win16::display
