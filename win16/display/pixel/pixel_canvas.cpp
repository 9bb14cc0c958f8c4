/*
 * Draws fills, frames, text and icons into the framebuffer and notes the changed rectangles in
 * Damage for the next present. Whatever writes pixels directly first cuts its area with bounded(),
 * because row() checks nothing, and adds the area to the damage afterwards. The pixel, frame and
 * bevel methods are built on fill() and get both from it. Whoever presents reads the damage and
 * then clears it.
 */
#include "win16/display/pixel/pixel_canvas.h"

#include <algorithm>

#include "win16/gdi/palette.h"

namespace win16::display {

namespace {

// The comparisons include equality, so rectangles that share just an edge or a corner count too:
// columns 0 to 10 and 10 to 20 touch.
bool touches(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Mixes each channel by alpha out of 255; adding 127 rounds to the nearest value. Over 200, under
// 100 and alpha 64 give (12800 + 19100 + 127) / 255 = 125.
std::uint32_t blend(std::uint32_t under, std::uint32_t over, unsigned alpha) {
    auto channel = [&](int shift) {
        unsigned u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
        return ((o * alpha + u * (255 - alpha) + 127) / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace

void Damage::add(const Rect& r) {
    if (r.empty())
        return;
    Rect grown = r;
    // Merging may make a rectangle touch others it did not: merge until none is left.
    for (bool merged = true; merged;) {
        merged = false;
        // Each merge restarts the scan, since the grown rectangle may now reach ones already
        // passed and the erase has shifted the indexes. With 0 to 10 and 20 to 30 stored on the
        // same rows, adding 10 to 20 leaves a single 0 to 30. Stored rectangles therefore never
        // touch each other.
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            if (touches(rects_[i], grown)) {
                grown = grown.unite(rects_[i]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    rects_.push_back(grown);
    // The seventeenth separate rectangle turns the list into one that encloses them all: more
    // pixels to copy, but a short list to search.
    if (rects_.size() > most) {
        Rect all = bounds();
        rects_.assign(1, all);
    }
}

Rect Damage::bounds() const {
    Rect all;
    for (const Rect& r : rects_)
        all = all.unite(r);
    return all;
}

// The canvas keeps a reference to the font, which must outlive it. All of it starts as damage, so
// the first present shows everything.
PixelCanvas::PixelCanvas(Size size, const SystemFont& font)
    : size_(size), font_(font), pixels_(static_cast<std::size_t>(std::max(0, size.width)) *
                                            static_cast<std::size_t>(std::max(0, size.height)),
                                        0) {
    damage_.add_all(size_);
}

void PixelCanvas::resize(Size size) {
    size.width = std::max(0, size.width);
    size.height = std::max(0, size.height);
    std::vector<std::uint32_t> next(static_cast<std::size_t>(size.width) *
                                    static_cast<std::size_t>(size.height));
    // Keeps the part common to both sizes, at the top left; new area is zero. Rows are copied one
    // by one because their length changes, and row() still needs the old pixels_ and size_, so
    // both are replaced only after the loop.
    for (int y = 0; y < std::min(size.height, size_.height); ++y)
        std::copy_n(row(y), std::min(size.width, size_.width),
                    next.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width));
    pixels_ = std::move(next);
    size_ = size;
    damage_.add_all(size_);
}

Rect PixelCanvas::bounded(const Rect& r, const Rect& clip) const {
    return r.intersect(clip).intersect(Rect::from_size(0, 0, size_.width, size_.height));
}

void PixelCanvas::fill(const Rect& rect, COLORREF colour, const Rect& clip) {
    // CLR_NONE means no painting at all, and so no damage either.
    if (colour == gdi::CLR_NONE)
        return;
    Rect r = bounded(rect, clip);
    if (r.empty())
        return;
    std::uint32_t p = pixel_of(colour);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(row(y) + r.left, row(y) + r.right, p);
    damage_.add(r);
}

void PixelCanvas::pixel(int x, int y, COLORREF colour, const Rect& clip) {
    fill(Rect::from_size(x, y, 1, 1), colour, clip);
}

void PixelCanvas::frame(const Rect& r, COLORREF colour, const Rect& clip, int thickness) {
    if (r.empty())
        return;
    // Half the size, rounded up, is the limit, so too thick a frame just fills the rectangle. For
    // 5 by 3 pixels and thickness 4, t is min(4, 3, 2) = 2: the top and bottom strips overlap by a
    // row and the side strips come out empty, which fill() ignores.
    int t = std::min({thickness, (r.width() + 1) / 2, (r.height() + 1) / 2});
    fill(Rect{r.left, r.top, r.right, r.top + t}, colour, clip);
    fill(Rect{r.left, r.bottom - t, r.right, r.bottom}, colour, clip);
    fill(Rect{r.left, r.top + t, r.left + t, r.bottom - t}, colour, clip);
    fill(Rect{r.right - t, r.top + t, r.right, r.bottom - t}, colour, clip);
}

// Each turn draws a ring one pixel further in and stops when nothing is left inside. The top right
// and bottom left corners belong to the dark edges.
void PixelCanvas::bevel(const Rect& r, COLORREF light, COLORREF dark, const Rect& clip, int width) {
    for (int i = 0; i < width; ++i) {
        Rect e = r.inset(i, i);
        if (e.empty())
            return;
        fill(Rect{e.left, e.top, e.right - 1, e.top + 1}, light, clip);
        fill(Rect{e.left, e.top + 1, e.left + 1, e.bottom - 1}, light, clip);
        fill(Rect{e.left, e.bottom - 1, e.right, e.bottom}, dark, clip);
        fill(Rect{e.right - 1, e.top, e.right, e.bottom - 1}, dark, clip);
    }
}

void PixelCanvas::dotted_frame(const Rect& r, COLORREF colour, const Rect& clip) {
    if (r.empty())
        return;
    Rect area = bounded(r, clip);
    if (area.empty())
        return;
    std::uint32_t p = pixel_of(colour);
    // Dots follow the parity of the canvas coordinates, not the distance from the corner, so a
    // clipped redraw hits the same pixels as a full one.
    auto dot = [&](int x, int y) {
        if (area.contains(Point{x, y}) && ((x + y) & 1) == 0)
            row(y)[x] = p;
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        dot(x, r.bottom - 1);
    }
    for (int y = r.top; y < r.bottom; ++y) {
        dot(r.left, y);
        dot(r.right - 1, y);
    }
    damage_.add(area);
}

void PixelCanvas::halftone(const Rect& rect, COLORREF a, COLORREF b, const Rect& clip) {
    Rect r = bounded(rect, clip);
    if (r.empty())
        return;
    std::uint32_t pa = pixel_of(a), pb = pixel_of(b);
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* line = row(y);
        // Parity of canvas coordinates again: areas painted separately join without a seam in the
        // pattern.
        for (int x = r.left; x < r.right; ++x)
            line[x] = ((x + y) & 1) ? pb : pa;
    }
    damage_.add(r);
}

void PixelCanvas::text(Point at, std::string_view text, COLORREF foreground, COLORREF background,
                       const Rect& clip) {
    Size extent = text_extent(text);
    // The background goes first, because partly covered glyph pixels are blended with what is
    // already there.
    if (background != gdi::CLR_NONE)
        fill(Rect::from_size(at.x, at.y, extent.width, extent.height), background, clip);
    // The area is one font height wider than the text, to leave room for a last glyph that reaches
    // past its advance.
    Rect area =
        bounded(Rect::from_size(at.x, at.y, extent.width + font_.height(), extent.height), clip);
    if (area.empty())
        return;
    std::uint32_t fg = pixel_of(foreground);
    int pen = at.x;
    Rect drawn;
    for (char c : text) {
        // Through unsigned char, since a plain char may be negative for codes above 127.
        const Glyph& g = font_.glyph(static_cast<unsigned char>(c));
        Rect box = Rect::from_size(pen + g.left, at.y + g.top, g.width, g.height).intersect(area);
        for (int y = box.top; y < box.bottom; ++y) {
            std::uint32_t* line = row(y);
            // The box may have lost rows and columns to clipping, so the coverage is looked up
            // from the glyph's own origin, not from the box's corner.
            const std::uint8_t* cover =
                g.coverage.data() + static_cast<std::size_t>((y - at.y - g.top) * g.width);
            for (int x = box.left; x < box.right; ++x) {
                unsigned alpha = cover[x - pen - g.left];
                if (alpha != 0)
                    line[x] = alpha == 255 ? fg : blend(line[x], fg, alpha);
            }
        }
        drawn = drawn.unite(box);
        pen += g.advance;
    }
    // Covers just the glyph boxes; fill() has already noted the background. Text of blanks may
    // leave this empty, which add() ignores.
    damage_.add(drawn);
}

Size PixelCanvas::text_extent(std::string_view text) const {
    return {font_.width(text), font_.height()};
}

void PixelCanvas::icon(const Rect& rect, const gdi::Icon& image, const Rect& clip) {
    // Icons show at their own size, centred in the rectangle they are given.
    int x0 = rect.left + (rect.width() - image.width) / 2;
    int y0 = rect.top + (rect.height() - image.height) / 2;
    // An image larger than the rectangle sticks out evenly around it; only clip and the canvas cut
    // it.
    Rect area = bounded(Rect::from_size(x0, y0, image.width, image.height), clip);
    if (area.empty())
        return;
    const auto& palette = gdi::standard_palette();
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* line = row(y);
        for (int x = area.left; x < area.right; ++x) {
            int index = image.at(x - x0, y - y0);
            // Any index outside the 16 colours leaves the pixel as it was, which makes that part
            // of the icon transparent.
            if (index >= 0 && index < 16)
                line[x] = pixel_of(palette[static_cast<std::size_t>(index)]);
        }
    }
    damage_.add(area);
}

} // namespace win16::display
