// The surface that everything on screen is drawn onto, in screen pixels. A display driver
// provides one; the window system and the display's style draw through it, every call
// clipped to the rectangle given.
#pragma once

#include <string_view>

#include <windows.h>

#include "win16/gdi/geometry.h"
#include "win16/gdi/icon.h"

namespace win16::gdi {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Size size() const = 0;
    virtual void fill(const Rect& rect, COLORREF colour, const Rect& clip) = 0;
    // Text in the system font with its top-left corner at the point. A background of
    // CLR_NONE leaves what is under the text.
    virtual void text(Point at, std::string_view text, COLORREF foreground, COLORREF background,
                      const Rect& clip) = 0;
    virtual void icon(const Rect& rect, const Icon& icon, const Rect& clip) = 0;
    virtual Size text_extent(std::string_view text) const = 0;
};

// A background that is not drawn.
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

} // namespace win16::gdi
