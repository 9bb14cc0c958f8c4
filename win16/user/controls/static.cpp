// The "static" class: left, centred and right text, and icons. Statics let the mouse
// through to what lies under them.
#include "win16/gdi/objects.h"
#include "win16/kernel/kernel.h"
#include "win16/user/controls/controls.h"
#include "win16/user/environment.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

struct StaticData final : WindowData {
    // Stays 0 unless the style is SS_ICON; load_icon fills it from the window's text.
    HICON icon = 0;
};

// The low four bits hold one type number, not separate flags, so they are compared whole: SS_ICON
// is 3, and a plain bit test would also match SS_CENTER (1) and SS_RIGHT (2).
bool is_icon(const Window& w) { return (w.style & 0x0F) == SS_ICON; }

// The window's text is the name of the icon resource, looked up in the window's own instance. Does
// nothing until WM_CREATE has attached the data.
void load_icon(Window& w) {
    auto* d = w.data_as<StaticData>();
    if (d == nullptr || !is_icon(w))
        return;
    d->icon = LoadIcon(w.instance, w.text.c_str());
}

// Text shows on the parent's background.
COLORREF background_of(System& s, const Window& w) {
    // Without a parent, a parent class or a colour from that class's background, the system window
    // colour is used.
    if (w.parent != nullptr && w.parent->cls != nullptr) {
        if (auto colour = background_colour(s, w.parent->cls->background))
            return *colour;
    }
    return s.gdi().system_colour(COLOR_WINDOW);
}

} // namespace

LRESULT static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_CREATE:
        // The data must be attached first: load_icon returns early without it.
        w->data = std::make_unique<StaticData>();
        load_icon(*w);
        return 0;
    case WM_PAINT: {
        PaintScope paint(hwnd);
        if (paint.clip().empty())
            return 0;
        if (is_icon(*w)) {
            const gdi::Icon* icon = s.gdi().icon(w->data_as<StaticData>()->icon);
            if (icon != nullptr) {
                const Metrics& m = s.metrics();
                Rect r = Rect::from_size(paint.client().left, paint.client().top, m.icon_width,
                                         m.icon_height);
                paint.canvas().icon(r, *icon, paint.clip());
            }
            return 0;
        }
        StaticLook look;
        look.text = w->text;
        look.style = w->style & 0xFF;
        look.enabled = w->enabled();
        look.background = background_of(s, *w);
        paint.style().paint_static(paint.canvas(), paint.clip(), paint.client(), look);
        return 0;
    }
    case WM_ERASEBKGND: return 1; // painting fills the background itself
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_SETTEXT: {
        // The default handling stores the new text, which load_icon then reads as the icon's name.
        // The window is looked up again afterwards in case it went away meanwhile.
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        if ((w = s.tree().window(hwnd)) != nullptr) {
            load_icon(*w);
            s.painter().invalidate(*w, nullptr, true);
        }
        return r;
    }
    // The enabled state is read only while painting, so a change needs a repaint.
    case WM_ENABLE: s.painter().invalidate(*w, nullptr, true); return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user
