// The window functions: classes, creation and destruction, the tree, geometry, window
// words and window text.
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
    if (buffer == nullptr || maximum <= 0)
        return 0;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(maximum - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

bool word_in_extra(const Window& w, int offset, std::size_t size) {
    return offset >= 0 && static_cast<std::size_t>(offset) + size <= w.extra.size();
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
    Window* w = sys().window(hwnd);
    if (w == nullptr || w->cls == nullptr)
        return 0;
    return copy_text(w->cls->name, buffer, maximum);
}

WORD GetClassWord(HWND hwnd, int offset) {
    Window* w = sys().window(hwnd);
    if (w == nullptr || w->cls == nullptr)
        return 0;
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
    if (offset < 0 || static_cast<std::size_t>(offset) + 2 > bytes.size())
        return 0;
    return static_cast<WORD>(bytes[static_cast<std::size_t>(offset)] |
                             (bytes[static_cast<std::size_t>(offset) + 1] << 8));
}

WORD SetClassWord(HWND hwnd, int offset, WORD value) {
    Window* w = sys().window(hwnd);
    if (w == nullptr || w->cls == nullptr)
        return 0;
    auto* cls = const_cast<win16::user::WindowClass*>(w->cls);
    WORD old = GetClassWord(hwnd, offset);
    switch (offset) {
    case GCW_HBRBACKGROUND: cls->background = value; return old;
    case GCW_HCURSOR: cls->cursor = value; return old;
    case GCW_HICON: cls->icon = value; return old;
    case GCW_STYLE: cls->style = value; return old;
    default: break;
    }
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

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param) {
    if (class_name == nullptr || IS_INTRESOURCE(class_name))
        return 0;
    win16::user::CreateParams p;
    p.ex_style = ex_style;
    p.class_name = class_name;
    p.window_name = window_name != nullptr ? window_name : "";
    p.style = style;
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    p.parent = parent;
    p.menu = menu;
    p.instance = instance;
    p.param = param;
    return sys().create_window(p);
}

HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, class_name, window_name, style, x, y, width, height, parent, menu,
                          instance, param);
}

BOOL DestroyWindow(HWND hwnd) { return sys().destroy_window(hwnd) ? TRUE : FALSE; }

BOOL IsWindow(HWND hwnd) { return hwnd != 0 && sys().window(hwnd) != nullptr ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = sys().window(hwnd);
    return w != nullptr && sys().really_visible(w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = sys().window(hwnd);
    return w != nullptr && w->enabled() ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = sys().window(hwnd);
    if (w == nullptr)
        return FALSE;
    return sys().enable_window(*w, enable != 0) ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = sys().window(parent);
    Window* w = sys().window(hwnd);
    if (p == nullptr || w == nullptr || p == w)
        return FALSE;
    for (Window* x = w; x != nullptr && x->is_child(); x = x->parent) {
        if (x->parent == p)
            return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = sys().window(hwnd);
    return w != nullptr && w->minimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = sys().window(hwnd);
    return w != nullptr && w->maximized() ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = sys().window(hwnd);
    if (w == nullptr)
        return 0;
    if (w->is_child())
        return w->parent != nullptr ? w->parent->handle : 0;
    // A popup's parent, as the platform reports it, is its owner.
    return w->owner != nullptr ? w->owner->handle : 0;
}

HWND SetParent(HWND child, HWND new_parent) {
    Window* w = sys().window(child);
    Window* p = new_parent == 0 ? &sys().desktop() : sys().window(new_parent);
    if (w == nullptr || p == nullptr || sys().is_descendant(w, p))
        return 0;
    HWND old = w->parent != nullptr ? w->parent->handle : 0;
    if (w->parent != nullptr) {
        sys().invalidate_screen(sys().visible_rect(w));
        auto& siblings = w->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
    }
    w->parent = p;
    p->children.insert(p->children.begin(), w);
    sys().invalidate(*w, nullptr, true);
    sys().invalidate_frame(*w);
    return old;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = sys().window(hwnd);
    if (w == nullptr)
        return 0;
    if (relation == GW_CHILD)
        return w->children.empty() ? 0 : w->children.front()->handle;
    if (relation == GW_OWNER)
        return w->owner != nullptr ? w->owner->handle : 0;
    if (w->parent == nullptr)
        return 0;
    const auto& siblings = w->parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), w);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front()->handle;
    case GW_HWNDLAST: return siblings.back()->handle;
    case GW_HWNDNEXT: return (it == siblings.end() || it + 1 == siblings.end()) ? 0 : (*(it + 1))->handle;
    case GW_HWNDPREV: return (it == siblings.end() || it == siblings.begin()) ? 0 : (*(it - 1))->handle;
    default: return 0;
    }
}

HWND GetTopWindow(HWND hwnd) {
    Window* w = hwnd == 0 ? &sys().desktop() : sys().window(hwnd);
    if (w == nullptr || w->children.empty())
        return 0;
    return w->children.front()->handle;
}

HWND GetDesktopWindow() { return sys().desktop().handle; }

HWND FindWindow(LPCSTR class_name, LPCSTR window_name) {
    for (Window* top : sys().top_level_windows()) {
        if (class_name != nullptr && (top->cls == nullptr || strcasecmp(top->cls->name.c_str(), class_name) != 0))
            continue;
        if (window_name != nullptr && top->text != window_name)
            continue;
        return top->handle;
    }
    return 0;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = sys().window(hwnd);
    return w != nullptr && w->is_child() ? static_cast<int>(w->id) : 0;
}

BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = sys().window(hwnd);
    if (w == nullptr)
        return FALSE;
    return sys().show_window(*w, command) ? TRUE : FALSE;
}

void UpdateWindow(HWND hwnd) {
    if (Window* w = sys().window(hwnd))
        sys().update_window(*w);
}

void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    if (Window* w = sys().window(hwnd))
        sys().set_window_rect(*w, Rect::from_size(x, y, width, height), repaint != 0);
}

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
    Window* w = sys().window(hwnd);
    if (w == nullptr)
        return FALSE;
    Rect r = w->rect;
    if (!(flags & SWP_NOMOVE))
        r = Rect::from_size(x, y, r.width(), r.height());
    if (!(flags & SWP_NOSIZE))
        r = Rect::from_size(r.left, r.top, cx, cy);
    if (!(flags & SWP_NOZORDER) && insert_after == HWND_TOP)
        sys().bring_to_top(*w);
    if (!(r == w->rect) || (flags & SWP_FRAMECHANGED)) {
        if (flags & SWP_FRAMECHANGED)
            sys().recalc_frame(*w);
        sys().set_window_rect(*w, r, !(flags & SWP_NOREDRAW));
    }
    if (Window* again = sys().window(hwnd)) {
        if (flags & SWP_SHOWWINDOW)
            sys().show_window(*again, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
        else if (flags & SWP_HIDEWINDOW)
            sys().show_window(*again, SW_HIDE);
        else if (!(flags & SWP_NOACTIVATE) && !again->is_child())
            sys().set_active(hwnd);
    }
    return TRUE;
}

void BringWindowToTop(HWND hwnd) {
    if (Window* w = sys().window(hwnd)) {
        if (w->is_child())
            sys().bring_to_top(*w);
        else
            sys().set_active(hwnd);
    }
}

void GetClientRect(HWND hwnd, LPRECT rect) {
    if (rect == nullptr)
        return;
    Window* w = sys().window(hwnd);
    *rect = w != nullptr ? RECT{0, 0, w->client.width(), w->client.height()} : RECT{0, 0, 0, 0};
}

void GetWindowRect(HWND hwnd, LPRECT rect) {
    if (rect == nullptr)
        return;
    Window* w = sys().window(hwnd);
    *rect = w != nullptr ? sys().screen_rect(w).to_RECT() : RECT{0, 0, 0, 0};
}

void ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = sys().window(hwnd);
    if (w == nullptr || point == nullptr)
        return;
    Point origin = sys().client_origin(w);
    point->x += origin.x;
    point->y += origin.y;
}

void ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = sys().window(hwnd);
    if (w == nullptr || point == nullptr)
        return;
    Point origin = sys().client_origin(w);
    point->x -= origin.x;
    point->y -= origin.y;
}

HWND WindowFromPoint(POINT point) {
    Window* w = sys().window_from_point(Point{point.x, point.y});
    return w != nullptr ? w->handle : 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* p = sys().window(parent);
    if (p == nullptr)
        return 0;
    Point screen = Point{point.x, point.y} + sys().client_origin(p);
    if (!sys().client_screen_rect(p).contains(screen))
        return 0;
    for (Window* child : p->children) {
        if (sys().screen_rect(child).contains(screen))
            return child->handle;
    }
    return parent;
}

WORD GetWindowWord(HWND hwnd, int offset) {
    Window* w = sys().window(hwnd);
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
    return static_cast<WORD>(w->extra[i] | (w->extra[i + 1] << 8));
}

WORD SetWindowWord(HWND hwnd, int offset, WORD value) {
    Window* w = sys().window(hwnd);
    if (w == nullptr)
        return 0;
    WORD old = GetWindowWord(hwnd, offset);
    switch (offset) {
    case GWW_HINSTANCE: w->instance = value; return old;
    case GWW_ID: w->id = value; return old;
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
    Window* w = sys().window(hwnd);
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
    DWORD v = static_cast<DWORD>(w->extra[i]) | (static_cast<DWORD>(w->extra[i + 1]) << 8) |
              (static_cast<DWORD>(w->extra[i + 2]) << 16) | (static_cast<DWORD>(w->extra[i + 3]) << 24);
    return static_cast<LONG>(v);
}

LONG SetWindowLong(HWND hwnd, int offset, LONG value) {
    Window* w = sys().window(hwnd);
    if (w == nullptr)
        return 0;
    LONG old = GetWindowLong(hwnd, offset);
    switch (offset) {
    case GWL_STYLE:
        w->style = static_cast<DWORD>(value);
        sys().invalidate(*w, nullptr, true);
        sys().invalidate_frame(*w);
        return old;
    case GWL_EXSTYLE:
        w->ex_style = static_cast<DWORD>(value);
        return old;
    default: break;
    }
    if (!word_in_extra(*w, offset, 4))
        return 0;
    auto i = static_cast<std::size_t>(offset);
    auto v = static_cast<DWORD>(value);
    for (int b = 0; b < 4; ++b)
        w->extra[i + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>((v >> (8 * b)) & 0xFF);
    return old;
}

void SetWindowText(HWND hwnd, LPCSTR text) {
    sys().send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int maximum) {
    if (buffer == nullptr || maximum <= 0)
        return 0;
    buffer[0] = '\0';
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
    case SM_CXCURSOR: return m.cell.width;
    case SM_CYCURSOR: return m.cell.height;
    case SM_CYMENU: return m.menu_height;
    case SM_CXFULLSCREEN: return screen.width;
    case SM_CYFULLSCREEN: return screen.height - m.caption_height;
    case SM_MOUSEPRESENT: return 1;
    case SM_CYVSCROLL: return m.vscroll_arrow_height;
    case SM_CXHSCROLL: return m.hscroll_arrow_width;
    case SM_CXMIN: return m.min_track_width;
    case SM_CYMIN: return m.min_track_height;
    case SM_CXSIZE: return 3 * m.cell.width;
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
