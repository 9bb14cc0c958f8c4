// The canvas of a pixel display: a 32-bit framebuffer (0x00RRGGBB) drawn in the system
// font, which remembers the rectangles drawn since they were last shown, so a display
// presents only what changed.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "win16/display/pixel/system_font.h"
#include "win16/gdi/canvas.h"

namespace win16::display {

using gdi::Point;
using gdi::Rect;
using gdi::Size;

// A COLORREF (0x00BBGGRR) as a framebuffer pixel.
constexpr std::uint32_t pixel_of(COLORREF c) {
    return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

// The rectangles changed since they were last taken: overlapping or touching ones are
// merged, and past a handful they become their union, so a present stays cheap.
class Damage {
public:
    void add(const Rect& r);
    void add_all(Size size) { rects_.assign(1, Rect::from_size(0, 0, size.width, size.height)); }
    const std::vector<Rect>& rects() const { return rects_; }
    Rect bounds() const;
    bool empty() const { return rects_.empty(); }
    void clear() { rects_.clear(); }

private:
    static constexpr std::size_t most = 16;
    std::vector<Rect> rects_;
};

class PixelCanvas final : public gdi::Canvas {
public:
    PixelCanvas(Size size, const SystemFont& font);

    Size size() const override { return size_; }
    void fill(const Rect& rect, COLORREF colour, const Rect& clip) override;
    void text(Point at, std::string_view text, COLORREF foreground, COLORREF background,
              const Rect& clip) override;
    void icon(const Rect& rect, const gdi::Icon& icon, const Rect& clip) override;
    Size text_extent(std::string_view text) const override;

    // Drawing for the style, clipped like the rest.
    void pixel(int x, int y, COLORREF colour, const Rect& clip);
    void frame(const Rect& rect, COLORREF colour, const Rect& clip, int thickness = 1);
    // Raised (light above and left) or sunken edges, `width` pixels deep.
    void bevel(const Rect& rect, COLORREF light, COLORREF dark, const Rect& clip, int width = 1);
    // Every other pixel of an outline: the focus rectangle.
    void dotted_frame(const Rect& rect, COLORREF colour, const Rect& clip);
    // A checkerboard of two colours, as a halftone brush paints.
    void halftone(const Rect& rect, COLORREF a, COLORREF b, const Rect& clip);

    void resize(Size size);
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    std::uint32_t at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) +
                       static_cast<std::size_t>(x)];
    }
    // What changed since the last present, taken to present it: the outline is put back
    // first, so what shows holds it.
    Damage& damage() {
        show_outline();
        return damage_;
    }
    const SystemFont& font() const { return font_; }

    // The outline of a window being moved or sized: every other pixel of a frame this
    // thick inverted, a grey that shows on any colour, within the clip. It lies over what
    // is drawn rather than in it: drawing lifts it and a present puts it back, so windows
    // that paint meanwhile never mix with it. An empty rectangle takes it away.
    void set_outline(const Rect& rect, int thickness, const Rect& clip);

private:
    Rect bounded(const Rect& r, const Rect& clip) const;
    // Every drawing writes through here.
    std::uint32_t* row(int y) {
        if (outline_shown_)
            invert_outline();
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width);
    }
    void show_outline() {
        if (!outline_.empty() && !outline_shown_)
            invert_outline();
    }
    // Inverting twice gives back every pixel: this both draws and lifts the outline.
    void invert_outline();

    Size size_;
    const SystemFont& font_;
    std::vector<std::uint32_t> pixels_;
    Damage damage_;
    Rect outline_; // empty: none
    Rect outline_clip_;
    int outline_thickness_ = 0;
    bool outline_shown_ = false; // inverted into the pixels now
};

} // namespace win16::display
