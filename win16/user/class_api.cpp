// The window class functions: registering classes and reading their fields.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include <windows.h>

#include "win16/gdi/objects.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

using win16::user::Point;
using win16::user::Rect;
using win16::user::System;
using win16::user::Window;

namespace {

System& sys() { return win16::user::system(); }

// Copies at most maximum - 1 characters and the terminating zero; returns the characters.
int copy_text(const std::string& text, LPSTR buffer, int maximum) {
    // The terminating zero needs a place of its own, so a buffer of no size is left untouched.
    // Past this check maximum is at least 1, which keeps maximum - 1 from going negative and
    // turning huge in the unsigned cast below.
    if (buffer == nullptr || maximum <= 0)
        return 0;
    // A six-letter name with a maximum of 4 gives n = 3: three letters and the zero fill the
    // buffer, and 3 is returned.
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(maximum - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

} // namespace

ATOM RegisterClass(const WNDCLASS* wc) {
    if (wc == nullptr)
        return 0;
    return sys().classes().register_class(*wc);
}

BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance) {
    if (class_name == nullptr)
        return FALSE;
    return sys().classes().unregister(class_name, instance) ? TRUE : FALSE;
}

// The class name handed back is the caller's own pointer, not the stored name, so it lasts as long
// as the caller's string does. The menu name is given as null. When no class is found, wc is left
// as it was.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, WNDCLASS* wc) {
    if (class_name == nullptr || wc == nullptr)
        return FALSE;
    auto* cls = sys().classes().find(class_name, instance);
    if (cls == nullptr)
        return FALSE;
    *wc = WNDCLASS{cls->style, cls->proc,   cls->class_extra, cls->window_extra, cls->instance,
                   cls->icon,  cls->cursor, cls->background,  nullptr,           class_name};
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int maximum) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || w->cls == nullptr)
        return 0;
    return copy_text(w->cls->name, buffer, maximum);
}

WORD GetClassWord(HWND hwnd, int offset) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || w->cls == nullptr)
        return 0;
    // The GCW_ names are negative offsets, so they cannot collide with the offsets from 0 up that
    // address the class's extra bytes.
    switch (offset) {
    case GCW_HBRBACKGROUND: return w->cls->background;
    case GCW_HCURSOR: return w->cls->cursor;
    case GCW_HICON: return w->cls->icon;
    case GCW_HMODULE: return w->cls->instance;
    case GCW_CBWNDEXTRA: return static_cast<WORD>(w->cls->window_extra);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(w->cls->class_extra);
    case GCW_STYLE: return w->cls->style;
    default: break;
    }
    const auto& bytes = w->cls->class_bytes;
    // A word takes two bytes, so both must lie inside: with 4 extra bytes, offsets 0 to 2 can be
    // read and 3 gives 0. The sign is tested first because a negative offset would become huge in
    // the cast.
    if (offset < 0 || static_cast<std::size_t>(offset) + 2 > bytes.size())
        return 0;
    // Low byte first, whatever the host's own byte order: the bytes 0x34, 0x12 read as 0x1234.
    // SetClassWord stores them the same way round.
    return static_cast<WORD>(bytes[static_cast<std::size_t>(offset)] |
                             (bytes[static_cast<std::size_t>(offset) + 1] << 8));
}

WORD SetClassWord(HWND hwnd, int offset, WORD value) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || w->cls == nullptr)
        return 0;
    // The window sees its class as const. What is written here goes to the class itself, so other
    // windows that point to the same class see the change too.
    auto* cls = const_cast<win16::user::WindowClass*>(w->cls);
    // Read before the switch, since the cases below overwrite the field it comes from.
    WORD old = GetClassWord(hwnd, offset);
    switch (offset) {
    case GCW_HBRBACKGROUND: cls->background = value; return old;
    case GCW_HCURSOR: cls->cursor = value; return old;
    case GCW_HICON: cls->icon = value; return old;
    case GCW_STYLE: cls->style = value; return old;
    default: break;
    }
    // The module and the two extra sizes can be read but have no case above, so their negative
    // offsets end here: nothing is written, and 0 is returned instead of the old value.
    if (offset < 0 || static_cast<std::size_t>(offset) + 2 > cls->class_bytes.size())
        return 0;
    cls->class_bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
    cls->class_bytes[static_cast<std::size_t>(offset) + 1] = static_cast<std::uint8_t>(value >> 8);
    return old;
}

LONG GetClassLong(HWND hwnd, int offset) { return GetClassWord(hwnd, offset); }

LONG SetClassLong(HWND hwnd, int offset, LONG value) {
    return SetClassWord(hwnd, offset, static_cast<WORD>(value));
}
