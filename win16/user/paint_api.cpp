// The painting functions: invalid areas, BeginPaint and EndPaint, device contexts, and
// the few drawing calls programs make.
#include <algorithm>
#include <cstring>

#include <windows.h>

#include "win16/gdi/objects.h"
#include "win16/kernel/kernel.h"
#include "win16/user/environment.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

using win16::user::Point;
using win16::user::Rect;
using win16::user::System;
using win16::user::Window;

namespace {

System& sys() { return win16::user::system(); }

} // namespace

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    // Without a window the whole client area of each top-level window is marked, and the rectangle
    // is ignored.
    if (hwnd == 0) {
        for (Window* top : sys().tree().top_level_windows())
            sys().painter().invalidate(*top, nullptr, erase != 0);
        return;
    }
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return;
    if (rect == nullptr) {
        sys().painter().invalidate(*w, nullptr, erase != 0);
    } else {
        Rect r = Rect::from(*rect);
        sys().painter().invalidate(*w, &r, erase != 0);
    }
}

// The painter keeps one rectangle per window, so validating works all or nothing: with (0, 0, 100,
// 50) invalid, validating (0, 0, 100, 40) changes nothing, while a rectangle that contains the
// whole area clears it together with the pending erase.
void ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return;
    if (rect == nullptr) {
        sys().painter().validate(*w, nullptr);
    } else {
        Rect r = Rect::from(*rect);
        sys().painter().validate(*w, &r);
    }
}

// Only reports: the area stays invalid, and the erase argument is ignored, so no WM_ERASEBKGND
// goes out from here.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return FALSE;
    if (rect != nullptr)
        *rect = w->update.to_RECT();
    return w->update.empty() ? FALSE : TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || paint == nullptr)
        return 0;
    *paint = PAINTSTRUCT{};
    Point origin = client_origin(w);
    Rect update = w->update;
    // The update area is in client coordinates and the clip in screen coordinates, so it is moved
    // by the client origin before being cut to what may show.
    Rect clip = update.offset(origin).intersect(visible_rect(w)).intersect(client_screen_rect(w));
    // Must come before any drawing, the erase below included: the windows above are marked here so
    // that they paint again over what this one draws.
    if (!clip.empty())
        sys().painter().before_drawing(*w, clip);
    win16::gdi::DeviceContext dc;
    dc.window = hwnd;
    dc.origin = origin;
    dc.clip = clip;
    HDC hdc = sys().gdi().create_dc(dc);
    paint->hdc = hdc;
    paint->rcPaint = update.to_RECT();
    bool erase = w->erase_pending;
    // Cleared before WM_ERASEBKGND is sent, so that whatever its handler invalidates stays pending
    // for the next paint. The handler may also destroy the window, which is why w is not used
    // after the send.
    w->update = Rect{};
    w->erase_pending = false;
    // A handler that returns 0 has not erased, and fErase then tells the program to do it. With an
    // empty clip no message is sent and fErase stays FALSE.
    if (erase && !clip.empty())
        paint->fErase = sys().send(hwnd, WM_ERASEBKGND, hdc, 0) == 0 ? TRUE : FALSE;
    return hdc;
}

// Only the device context is left to give back, because BeginPaint has already cleared the update
// area.
void EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (paint != nullptr)
        sys().gdi().release_dc(paint->hdc);
}

HDC GetDC(HWND hwnd) {
    Window* w = hwnd == 0 ? &sys().tree().desktop() : sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    win16::gdi::DeviceContext dc;
    dc.window = w->handle;
    dc.origin = client_origin(w);
    // The clip does not depend on the update area, which stays as it was; a program may draw
    // anywhere in the visible client area.
    dc.clip = visible_rect(w).intersect(client_screen_rect(w));
    return sys().gdi().create_dc(dc);
}

HDC GetWindowDC(HWND hwnd) {
    Window* w = hwnd == 0 ? &sys().tree().desktop() : sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    win16::gdi::DeviceContext dc;
    dc.window = w->handle;
    // The origin is the window's own corner, so (0, 0) is the top left of the frame and the clip
    // takes in the caption and borders.
    dc.origin = screen_rect(w).origin();
    dc.clip = visible_rect(w);
    return sys().gdi().create_dc(dc);
}

int ReleaseDC(HWND, HDC hdc) {
    sys().gdi().release_dc(hdc);
    return 1;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto* dc = sys().gdi().dc(hdc);
    if (dc == nullptr || rect == nullptr)
        return 0;
    auto colour = win16::user::background_colour(sys(), brush);
    if (!colour)
        return 0;
    // Programs draw in coordinates of the device context, the canvas in screen coordinates; the
    // origin kept in the context joins the two.
    sys().driver().canvas().fill(Rect::from(*rect).offset(dc->origin), *colour, dc->clip);
    return 1;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    auto* dc = sys().gdi().dc(hdc);
    const win16::gdi::Icon* image = sys().gdi().icon(icon);
    if (dc == nullptr || image == nullptr)
        return FALSE;
    Rect r = Rect::from_size(x, y, sys().metrics().icon_width, sys().metrics().icon_height);
    sys().driver().canvas().icon(r.offset(dc->origin), *image, dc->clip);
    return TRUE;
}

int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
    auto* dc = sys().gdi().dc(hdc);
    if (dc == nullptr || text == nullptr || rect == nullptr)
        return 0;
    // A negative count means that the text ends at its null character.
    std::string_view s(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
    win16::user::StaticLook look;
    look.text = s;
    look.style = (format & DT_CENTER) ? SS_CENTER : (format & DT_RIGHT) ? SS_RIGHT : SS_LEFT;
    if (format & DT_NOPREFIX)
        look.style |= SS_NOPREFIX;
    if (format & DT_SINGLELINE)
        look.style = (look.style & ~0x0FUL) | SS_LEFTNOWORDWRAP;
    if (!(format & DT_CALCRECT))
        sys().style().paint_static(sys().driver().canvas(), dc->clip,
                                   Rect::from(*rect).offset(dc->origin), look);
    return sys().metrics().char_size.height;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    using win16::gdi::StockIcon;
    if (instance == 0 || IS_INTRESOURCE(name)) {
        // Stock icons are known by number only, so a string name without an instance finds
        // nothing.
        if (!IS_INTRESOURCE(name))
            return 0;
        switch (static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name))) {
        case 32512: return sys().gdi().stock_icon(StockIcon::application);
        case 32513: return sys().gdi().stock_icon(StockIcon::hand);
        case 32514: return sys().gdi().stock_icon(StockIcon::question);
        case 32515: return sys().gdi().stock_icon(StockIcon::exclamation);
        case 32516: return sys().gdi().stock_icon(StockIcon::asterisk);
        default: return 0;
        }
    }
    const ICONRESOURCE* icon =
        win16::user::Environment::current().kernel().find_icon(instance, name);
    return icon != nullptr ? sys().gdi().resource_icon(instance, name, *icon) : 0;
}

namespace win16::user {

// The context and the window are looked up after BeginPaint, which may have run the window's erase
// handler. If the window is gone by then, client_ stays empty.
PaintScope::PaintScope(HWND hwnd) : hwnd_(hwnd) {
    BeginPaint(hwnd, &paint_);
    System& s = system();
    if (auto* dc = s.gdi().dc(paint_.hdc))
        clip_ = dc->clip;
    if (Window* w = s.tree().window(hwnd))
        client_ = client_screen_rect(w);
}

// Ties EndPaint to the end of the scope, so an early return from a paint routine still releases
// the context.
PaintScope::~PaintScope() { EndPaint(hwnd_, &paint_); }

gdi::Canvas& PaintScope::canvas() { return system().driver().canvas(); }

Style& PaintScope::style() { return system().style(); }

} // namespace win16::user
