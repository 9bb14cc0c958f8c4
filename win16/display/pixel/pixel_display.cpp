/*
 * Builds the font, metrics, canvas and style that pixel displays share, and turns framebuffer
 * pixels into pictures. Cursor changes, new captions and ticks do not draw the busy mark; they
 * only add its area to the canvas's damage, so that the next present refreshes that spot.
 * Screenshots go through the virtual picture, so a display that overrides it decides what the file
 * holds.
 */
#include "win16/display/pixel/pixel_display.h"

namespace win16::display {

user::Metrics PixelDisplay::metrics_for(const SystemFont& font) {
    user::Metrics m;
    m.cursor_width = m.cursor_height = 32;
    m.caption_button_width = m.caption_height;
    m.char_size = {font.average_width(), font.height()};
    m.caption_height = 19; // the bar and the line under it
    m.menu_height = 19;    // one row of the bar and the line under it
    m.border_width = m.border_height = 1;
    m.dlgframe_width = m.dlgframe_height = 4;
    m.frame_width = m.frame_height = 4;
    m.vscroll_width = m.hscroll_height = 17;
    m.vscroll_arrow_height = m.hscroll_arrow_width = 17;
    m.icon_width = m.icon_height = 32;
    m.icon_spacing_x = 80;
    m.icon_spacing_y = 72;
    m.list_item_height = font.height();
    m.list_column_width = 16 * m.char_size.width;
    m.min_track_width = 112;
    m.min_track_height = 27;
    m.double_click_dx = m.double_click_dy = 4;
    return m;
}

// Members are built in their declared order, which this relies on: metrics and canvas read *font_,
// and the style keeps references to canvas and metrics. The font must not be null.
PixelDisplay::PixelDisplay(std::unique_ptr<SystemFont> font, Size size)
    : font_(std::move(font)), metrics_(metrics_for(*font_)), canvas_(size, *font_),
      style_(canvas_, metrics_) {}

void PixelDisplay::set_cursor(gdi::CursorShape shape) {
    cursor_ = shape;
    // Where the mark was, or now is, the next present shows again.
    if (busy_.follow(shape, BusyMark::Clock::now()))
        canvas_.damage().add(busy_.area());
}

void PixelDisplay::set_busy_places(gdi::Point, gdi::Rect caption) {
    // The old area is added before place_in overwrites it; afterwards nothing would know where the
    // mark had been.
    canvas_.damage().add(busy_.area());
    busy_.place_in(caption);
    canvas_.damage().add(busy_.area());
}

void PixelDisplay::busy_tick() {
    if (busy_.tick(BusyMark::Clock::now()))
        canvas_.damage().add(busy_.area());
}

gdi::RgbaImage rgba_picture(Size size, std::span<const std::uint32_t> pixels) {
    gdi::RgbaImage image;
    image.width = size.width;
    image.height = size.height;
    image.bytes.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // 0x00336699 becomes the bytes 33 66 99 FF.
        image.bytes[4 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
        image.bytes[4 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
        image.bytes[4 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
        image.bytes[4 * i + 3] = 0xFF;
    }
    return image;
}

gdi::RgbaImage PixelDisplay::picture() const {
    return rgba_picture(canvas_.size(), canvas_.pixels());
}

std::optional<std::string> PixelDisplay::screenshot(const std::string& path) {
    return gdi::write_png_file(path, picture());
}

} // namespace win16::display
