// The graphics objects behind handles: brushes, pens, fonts, icons, cursors and device
// contexts, and the system colours.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <windows.h>

#include "win16/gdi/canvas.h"
#include "win16/gdi/geometry.h"
#include "win16/gdi/icon.h"
#include "win16/gdi/palette.h"

namespace win16::kernel {
class HandleTable;
}

namespace win16::gdi {

struct Brush {
    COLORREF colour = 0;
    bool hollow = false;
};
struct Pen {
    COLORREF colour = 0;
    bool hollow = false;
};
struct Font {
    bool fixed = false;
};

// A device context: where drawing lands on the screen and what it may touch.
struct DeviceContext {
    HWND window = 0;
    Point origin; // screen position of the window's (client or window) origin
    Rect clip;    // screen rectangle that drawing may touch
    COLORREF text_colour = RGB(0, 0, 0);
    COLORREF background_colour = RGB(255, 255, 255);
    int background_mode = OPAQUE;
    HBRUSH brush = 0;
    HFONT font = 0;
    HPEN pen = 0;
};

class Objects {
public:
    explicit Objects(kernel::HandleTable& handles);
    ~Objects();
    Objects(const Objects&) = delete;
    Objects& operator=(const Objects&) = delete;

    HGDIOBJ stock_object(int index) const;
    HBRUSH create_brush(COLORREF colour);
    // Stock objects are never deleted; deleting one succeeds and does nothing.
    bool delete_object(HGDIOBJ object);
    const Brush* brush(HBRUSH handle) const;

    HICON add_icon(Icon icon);
    // The icon of a module's resource, made once per instance and name (without regard to
    // case); 0 when the resource holds no image.
    HICON resource_icon(HINSTANCE instance, std::string_view name, const ICONRESOURCE& resource);
    const Icon* icon(HICON handle) const;
    HICON stock_icon(StockIcon which) const {
        return stock_icons_[static_cast<std::size_t>(which)];
    }
    void destroy_icon(HICON handle);

    HCURSOR cursor_handle(CursorShape shape) const {
        return cursors_[static_cast<std::size_t>(shape)];
    }
    std::optional<CursorShape> cursor_shape(HCURSOR handle) const;

    HDC create_dc(const DeviceContext& dc);
    DeviceContext* dc(HDC handle);
    void release_dc(HDC handle);

    COLORREF system_colour(int index) const;
    void set_system_colour(int index, COLORREF colour);

    // The screen that device contexts draw onto; set by the window system when a display
    // is attached.
    void set_canvas(Canvas* canvas) { canvas_ = canvas; }
    Canvas* canvas() const { return canvas_; }

private:
    using Object = std::variant<Brush, Pen, Font>;
    HGDIOBJ add(HGDIOBJ handle, Object object);

    kernel::HandleTable& handles_;
    std::map<HGDIOBJ, Object> objects_;
    std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> stock_{};
    std::map<HICON, Icon> icons_;
    std::map<std::pair<HINSTANCE, std::string>, HICON> resource_icons_;
    std::array<HICON, 5> stock_icons_{};
    std::array<HCURSOR, 11> cursors_{};
    std::map<HDC, DeviceContext> dcs_;
    std::array<COLORREF, system_colour_count> system_colours_{};
    Canvas* canvas_ = nullptr;
};

} // namespace win16::gdi
