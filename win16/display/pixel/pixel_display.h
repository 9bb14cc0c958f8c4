// What the offscreen display and the window display share: the system font, a pixel
// canvas, the pixel style and the metrics of the classic look. Each adds its own input
// and output.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "win16/display/pixel/busy_mark.h"
#include "win16/display/pixel/pixel_canvas.h"
#include "win16/display/pixel/pixel_style.h"
#include "win16/display/pixel/system_font.h"
#include "win16/gdi/png_file.h"
#include "win16/user/driver.h"

namespace win16::display {

class PixelDisplay : public user::Driver {
public:
    PixelDisplay(std::unique_ptr<SystemFont> font, Size size);

    const user::Metrics& metrics() const override { return metrics_; }
    user::Style& style() override { return style_; }
    gdi::Canvas& canvas() override { return canvas_; }
    gdi::Size screen_size() const override { return canvas_.size(); }
    bool draws_pixels() const override { return true; }
    // The wait cursor also shows the busy mark in the caption the window system names.
    void set_cursor(gdi::CursorShape shape) override;
    void set_busy_places(gdi::Point pointer, gdi::Rect caption) override;
    void busy_tick() override;
    void resize_screen(int width, int height) override { canvas_.resize(Size{width, height}); }
    int largest_screen_side() const override { return user::max_screen_pixels; }
    std::optional<std::string> screenshot(const std::string& path) override;
    // The platform's tracking frame: as thick as a sizing border, in grey.
    bool show_outline(const gdi::Rect& rect, const gdi::Rect& clip) override {
        canvas_.set_outline(rect, metrics_.frame_width, clip);
        return true;
    }

    PixelCanvas& pixel_canvas() { return canvas_; }
    gdi::CursorShape cursor() const { return cursor_; }
    // The screen as the user sees it, pointer included where the display draws it.
    virtual gdi::RgbaImage picture() const;

    // The metrics of the classic look for a font.
    static user::Metrics metrics_for(const SystemFont& font);

    const BusyMark& busy_mark() const { return busy_; }

protected:
    // Draws the busy mark over presented pixels that hold `covers`, where it shows.
    void draw_busy_mark(std::span<std::uint32_t> pixels, const Rect& covers) const {
        busy_.draw(pixels, covers, style_);
    }

    gdi::CursorShape cursor_ = gdi::CursorShape::arrow;

private:
    std::unique_ptr<SystemFont> font_;
    user::Metrics metrics_;
    PixelCanvas canvas_;
    PixelStyle style_;
    BusyMark busy_;
};

// Framebuffer pixels as an opaque RGBA picture.
gdi::RgbaImage rgba_picture(Size size, std::span<const std::uint32_t> pixels);

} // namespace win16::display
