// The shared parts of the pixel style: colours, mnemonic text, wrapping, message icons.
#include "win16/display/pixel/pixel_style.h"

#include <cassert>

#include "win16/gdi/objects.h"
#include "win16/gdi/palette.h"
#include "win16/user/style_parts.h"

namespace win16::display {

// Callers must hand in a PixelCanvas; the assert checks this only where NDEBUG is not defined.
PixelCanvas& pixel_canvas(gdi::Canvas& canvas) {
    auto* pixels = dynamic_cast<PixelCanvas*>(&canvas);
    assert(pixels != nullptr && "a pixel style draws on a pixel display's canvas");
    return *pixels;
}

// Works in two passes: first the text is reduced to the characters shown, with the index of the
// underlined one, then that result is drawn once, or twice when etched. Measuring the reduced text
// keeps the underline and the returned x in step with what is drawn.
int PixelStyle::mnemonic_text(PixelCanvas& out, Point at, std::string_view text,
                              COLORREF foreground, const Rect& clip, bool show_prefix,
                              bool etched) {
    // The shown characters, and which of them is underlined.
    std::string shown;
    int underline = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\b' || c == '\t')
            continue;
        // "E&xit && &Go" shows as "Exit & Go" with index 1 underlined: a doubled '&' gives one
        // plain '&', and only the first mnemonic counts. A lone '&' at the very end has nothing to
        // mark and is shown as it is.
        if (show_prefix && c == '&' && i + 1 < text.size()) {
            ++i;
            c = text[i];
            if (c != '&' && underline < 0)
                underline = static_cast<int>(shown.size());
        }
        shown += c;
    }
    auto draw = [&](Point p, COLORREF colour) {
        out.text(p, shown, colour, gdi::CLR_NONE, clip);
        if (underline >= 0) {
            // The underline starts after the width of the characters before it: for "Exit" with
            // index 1, after the "E".
            int x = p.x + out.font().width(std::string_view(shown).substr(
                              0, static_cast<std::size_t>(underline)));
            int w = out.font().advance(
                static_cast<unsigned char>(shown[static_cast<std::size_t>(underline)]));
            out.fill(Rect::from_size(x, p.y + out.font().ascent() + 1, w, 1), colour, clip);
        }
    };
    // The light copy goes first, so that the real text covers it where the two overlap.
    if (etched)
        draw(at + Point{1, 1}, system_colour(COLOR_BTNHIGHLIGHT));
    draw(at, foreground);
    return at.x + out.font().width(shown);
}

// Lines are measured by shown_width with its default, so a mnemonic's '&' takes no room when
// deciding where to break.
std::vector<std::string> PixelStyle::wrap_text(std::string_view text, int width) const {
    return user::wrap_words(text, width,
                            [this](std::string_view line) { return shown_width(line); });
}

Size PixelStyle::message_icon_size() const { return {metrics_.icon_width, metrics_.icon_height}; }

void PixelStyle::paint_message_icon(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                    user::MessageBoxIcon icon) {
    PixelCanvas& out = pixel_canvas(canvas);
    gdi::StockIcon which = gdi::StockIcon::application;
    switch (icon) {
    case user::MessageBoxIcon::none: return;
    case user::MessageBoxIcon::hand: which = gdi::StockIcon::hand; break;
    case user::MessageBoxIcon::question: which = gdi::StockIcon::question; break;
    case user::MessageBoxIcon::exclamation: which = gdi::StockIcon::exclamation; break;
    case user::MessageBoxIcon::asterisk: which = gdi::StockIcon::asterisk; break;
    }
    out.icon(rect, gdi::stock_icon(which), clip);
}

void PixelStyle::paint_link(gdi::Canvas& canvas, const Rect& clip, Point at, std::string_view text,
                            COLORREF foreground, COLORREF background) {
    PixelCanvas& out = pixel_canvas(canvas);
    out.text(at, text, foreground, background, clip);
    // The underline goes where a mnemonic's does: a row under the letters' base line.
    out.fill(Rect::from_size(at.x, at.y + out.font().ascent() + 1, out.font().width(text), 1),
             foreground, clip);
}

} // namespace win16::display
