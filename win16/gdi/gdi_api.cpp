// The graphics functions programs call.
#include <windows.h>

#include "win16/gdi/environment.h"
#include "win16/gdi/objects.h"

namespace {

// The cast in current() is unchecked, so the running environment must be a gdi::Environment.
win16::gdi::Objects& objects() { return win16::gdi::Environment::current().gdi(); }

} // namespace

HGDIOBJ GetStockObject(int index) { return objects().stock_object(index); }

HBRUSH CreateSolidBrush(COLORREF colour) { return objects().create_brush(colour); }

BOOL DeleteObject(HGDIOBJ object) { return objects().delete_object(object) ? TRUE : FALSE; }

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    auto* dc = objects().dc(hdc);
    if (dc == nullptr)
        return 0;
    HGDIOBJ old = dc->brush;
    dc->brush = object;
    return old;
}

// Returns the colour it replaces so that a caller can restore it. The 0 for an unknown context has
// the same value as black.
COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    auto* dc = objects().dc(hdc);
    if (dc == nullptr)
        return 0;
    COLORREF old = dc->text_colour;
    dc->text_colour = colour;
    return old;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
    auto* dc = objects().dc(hdc);
    if (dc == nullptr)
        return 0;
    COLORREF old = dc->background_colour;
    dc->background_colour = colour;
    return old;
}

int SetBkMode(HDC hdc, int mode) {
    auto* dc = objects().dc(hdc);
    if (dc == nullptr)
        return 0;
    int old = dc->background_mode;
    dc->background_mode = mode;
    return old;
}

// Coordinates count from the context's origin: with an origin of (100, 50), text at (10, 5) lands
// on screen pixel (110, 55). Only count bytes are passed on, so the text needs no terminating
// zero. In a mode other than OPAQUE the canvas gets CLR_NONE and keeps what is under the text.
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    auto* dc = objects().dc(hdc);
    win16::gdi::Canvas* canvas = objects().canvas();
    if (dc == nullptr || canvas == nullptr || text == nullptr || count < 0)
        return FALSE;
    canvas->text(win16::gdi::Point{x, y} + dc->origin,
                 std::string_view(text, static_cast<std::size_t>(count)), dc->text_colour,
                 dc->background_mode == OPAQUE ? dc->background_colour : win16::gdi::CLR_NONE,
                 dc->clip);
    return TRUE;
}

// The size comes from the canvas alone, and without one the result is 0. Width goes in the low
// word and height in the high word, so 80 by 16 pixels gives 0x00100050.
DWORD GetTextExtent(HDC, LPCSTR text, int count) {
    win16::gdi::Canvas* canvas = objects().canvas();
    if (canvas == nullptr || text == nullptr || count < 0)
        return 0;
    auto size = canvas->text_extent(std::string_view(text, static_cast<std::size_t>(count)));
    return static_cast<DWORD>(MAKELONG(size.width, size.height));
}
