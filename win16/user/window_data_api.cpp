// What windows keep: window words and longs, window text, and the system's metrics and
// colours.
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

// The sign is tested before the cast, because a negative offset turned into size_t becomes huge
// and the sum could wrap round to a small number: -1 with size 2 would come out as 1. With 4 extra
// bytes, a word at offset 2 fits (2 + 2 <= 4) and one at 3 does not.
bool word_in_extra(const Window& w, int offset, std::size_t size) {
    return offset >= 0 && static_cast<std::size_t>(offset) + size <= w.extra.size();
}

} // namespace

// The named offsets are negative and read the window's fields; the rest index its extra bytes. An
// unknown window and an offset out of range both give 0, which a caller cannot tell from a stored
// 0.
WORD GetWindowWord(HWND hwnd, int offset) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (offset) {
    case GWW_HINSTANCE: return w->instance;
    case GWW_HWNDPARENT: return GetParent(hwnd);
    case GWW_ID: return static_cast<WORD>(w->id);
    default: break;
    }
    if (!word_in_extra(*w, offset, 2))
        return 0;
    auto i = static_cast<std::size_t>(offset);
    // The low byte comes first, so the bytes 0x34, 0x12 read as 0x1234. Built from single bytes,
    // the word may start at an odd offset.
    return static_cast<WORD>(w->extra[i] | (w->extra[i + 1] << 8));
}

WORD SetWindowWord(HWND hwnd, int offset, WORD value) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    // The old value is fetched before anything is stored, by the same offset rules, so that each
    // case below can return what it replaced.
    WORD old = GetWindowWord(hwnd, offset);
    switch (offset) {
    case GWW_HINSTANCE: w->instance = value; return old;
    case GWW_ID: w->id = value; return old;
    // GWW_HWNDPARENT can be read but not set: with no case here, its negative offset fails the
    // range test and the call returns 0, the parent unchanged.
    default: break;
    }
    if (!word_in_extra(*w, offset, 2))
        return 0;
    auto i = static_cast<std::size_t>(offset);
    w->extra[i] = static_cast<std::uint8_t>(value & 0xFF);
    w->extra[i + 1] = static_cast<std::uint8_t>(value >> 8);
    return old;
}

LONG GetWindowLong(HWND hwnd, int offset) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (offset) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->ex_style);
    default: break;
    }
    if (!word_in_extra(*w, offset, 4))
        return 0;
    auto i = static_cast<std::size_t>(offset);
    // Each byte is widened to an unsigned DWORD before its shift, so a top byte of 0x80 or more
    // never lands in the sign bit of an int. The bytes 78 56 34 12 give 0x12345678.
    DWORD v = static_cast<DWORD>(w->extra[i]) | (static_cast<DWORD>(w->extra[i + 1]) << 8) |
              (static_cast<DWORD>(w->extra[i + 2]) << 16) |
              (static_cast<DWORD>(w->extra[i + 3]) << 24);
    return static_cast<LONG>(v);
}

LONG SetWindowLong(HWND hwnd, int offset, LONG value) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    LONG old = GetWindowLong(hwnd, offset);
    switch (offset) {
    case GWL_STYLE:
        w->style = static_cast<DWORD>(value);
        // Client and frame are both invalidated, since either may look different under the new
        // style. The client rectangle is left as it is; SetWindowPos with SWP_FRAMECHANGED has it
        // worked out again. The extended style is stored without any repainting.
        sys().painter().invalidate(*w, nullptr, true);
        sys().painter().invalidate_frame(*w);
        return old;
    case GWL_EXSTYLE: w->ex_style = static_cast<DWORD>(value); return old;
    default: break;
    }
    if (!word_in_extra(*w, offset, 4))
        return 0;
    auto i = static_cast<std::size_t>(offset);
    // Stored low byte first, the order the getters read: after 0x12345678 goes in at offset 0,
    // GetWindowWord gives 0x5678 at 0 and 0x1234 at 2.
    auto v = static_cast<DWORD>(value);
    for (int b = 0; b < 4; ++b)
        w->extra[i + static_cast<std::size_t>(b)] =
            static_cast<std::uint8_t>((v >> (8 * b)) & 0xFF);
    return old;
}

void SetWindowText(HWND hwnd, LPCSTR text) {
    sys().send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

// The window procedure supplies the text. The count returned leaves out the terminator and stays
// between 0 and maximum - 1: with a maximum of 10, an answer of 50 comes back as 9.
int GetWindowText(HWND hwnd, LPSTR buffer, int maximum) {
    if (buffer == nullptr || maximum <= 0)
        return 0;
    // Ended before the message goes out, so the caller holds an empty string even if the window
    // procedure writes nothing.
    buffer[0] = '\0';
    // The cap keeps the size within 16 bits; 0x10000 cut to that width would become 0.
    LRESULT n = sys().send(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::min(maximum, 0xFFFF)),
                           reinterpret_cast<LPARAM>(buffer));
    // A window procedure that answers with more than it may cannot write past the buffer's
    // end through us; its count is held to what fits.
    return static_cast<int>(std::clamp<LRESULT>(n, 0, maximum - 1));
}

int GetWindowTextLength(HWND hwnd) {
    return static_cast<int>(sys().send(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

int GetSystemMetrics(int index) {
    const auto& m = sys().metrics();
    auto screen = sys().driver().screen_size();
    switch (index) {
    case SM_CXSCREEN: return screen.width;
    case SM_CYSCREEN: return screen.height;
    case SM_CXVSCROLL: return m.vscroll_width;
    case SM_CYHSCROLL: return m.hscroll_height;
    case SM_CYCAPTION: return m.caption_height;
    case SM_CXBORDER: return m.border_width;
    case SM_CYBORDER: return m.border_height;
    case SM_CXDLGFRAME: return m.dlgframe_width;
    case SM_CYDLGFRAME: return m.dlgframe_height;
    case SM_CYVTHUMB: return m.vscroll_arrow_height;
    case SM_CXHTHUMB: return m.hscroll_arrow_width;
    case SM_CXICON: return m.icon_width;
    case SM_CYICON: return m.icon_height;
    case SM_CXCURSOR: return m.cursor_width;
    case SM_CYCURSOR: return m.cursor_height;
    case SM_CYMENU: return m.menu_height;
    case SM_CXFULLSCREEN: return screen.width;
    // The screen less one caption: 480 lines with a caption of 20 give 460. A menu bar is not
    // taken off.
    case SM_CYFULLSCREEN: return screen.height - m.caption_height;
    case SM_MOUSEPRESENT: return 1;
    case SM_CYVSCROLL: return m.vscroll_arrow_height;
    case SM_CXHSCROLL: return m.hscroll_arrow_width;
    // Shares its value with SM_CXMINTRACK, as SM_CYMIN does with SM_CYMINTRACK, so a change to the
    // tracking minimum shows in both.
    case SM_CXMIN: return m.min_track_width;
    case SM_CYMIN: return m.min_track_height;
    case SM_CXSIZE: return m.caption_button_width;
    case SM_CYSIZE: return m.caption_height;
    case SM_CXFRAME: return m.frame_width;
    case SM_CYFRAME: return m.frame_height;
    case SM_CXMINTRACK: return m.min_track_width;
    case SM_CYMINTRACK: return m.min_track_height;
    case SM_CXDOUBLECLK: return m.double_click_dx;
    case SM_CYDOUBLECLK: return m.double_click_dy;
    case SM_CXICONSPACING: return m.icon_spacing_x;
    case SM_CYICONSPACING: return m.icon_spacing_y;
    default: return 0;
    }
}

DWORD GetSysColor(int index) { return sys().gdi().system_colour(index); }
