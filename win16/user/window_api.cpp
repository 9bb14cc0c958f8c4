// The window functions: creation and destruction, the tree of windows, showing them.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include <windows.h>

#include "win16/gdi/objects.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

using win16::user::Point;
using win16::user::Rect;
using win16::user::System;
using win16::user::Window;

namespace {

System& sys() { return win16::user::system(); }

} // namespace

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param) {
    // Class names must be strings: a value whose high part is zero is an atom, not a pointer, and
    // copying it into the string below would read from a bad address.
    if (class_name == nullptr || IS_INTRESOURCE(class_name))
        return 0;
    win16::user::CreateParams p;
    p.ex_style = ex_style;
    p.class_name = class_name;
    // A std::string cannot be made from a null pointer, so a missing name becomes an empty one.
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

BOOL IsWindow(HWND hwnd) {
    return hwnd != 0 && sys().tree().window(hwnd) != nullptr ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = sys().tree().window(hwnd);
    // The tree is asked because w->visible() looks at nothing but the window's own WS_VISIBLE bit.
    return w != nullptr && sys().tree().really_visible(w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = sys().tree().window(hwnd);
    return w != nullptr && w->enabled() ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return FALSE;
    return sys().enable_window(*w, enable != 0) ? TRUE : FALSE;
}

// Climbs the parent links from the window, but only through windows with WS_CHILD. For a button in
// a popup dialog, the dialog counts as its parent, while the desktop does not: the climb stops at
// the dialog, which is no child. A window is not its own child.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = sys().tree().window(parent);
    Window* w = sys().tree().window(hwnd);
    if (p == nullptr || w == nullptr || p == w)
        return FALSE;
    for (Window* x = w; x != nullptr && x->is_child(); x = x->parent) {
        if (x->parent == p)
            return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = sys().tree().window(hwnd);
    return w != nullptr && w->minimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = sys().tree().window(hwnd);
    return w != nullptr && w->maximized() ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    if (w->is_child())
        return w->parent != nullptr ? w->parent->handle : 0;
    // A popup's parent, as the platform reports it, is its owner.
    return w->owner != nullptr ? w->owner->handle : 0;
}

HWND SetParent(HWND child, HWND new_parent) {
    Window* w = sys().tree().window(child);
    // No new parent means the desktop, so the window becomes one of its children.
    Window* p = new_parent == 0 ? &sys().tree().desktop() : sys().tree().window(new_parent);
    // A window placed below one of its own descendants would close the parent links into a loop,
    // and walks up the tree such as IsChild's would not end.
    if (w == nullptr || p == nullptr || sys().tree().is_descendant(w, p))
        return 0;
    HWND old = w->parent != nullptr ? w->parent->handle : 0;
    if (w->parent != nullptr) {
        // The area is taken while the window is still linked, as its place on the screen depends
        // on the old parent. It is invalidated only after the window has left the list.
        Rect area = visible_rect(w);
        auto& siblings = w->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
        sys().tree().note_departure();
        sys().painter().invalidate_screen(area); // what shows there once it has left
    }
    w->parent = p;
    // The front of the list is the top of the z-order, so the window arrives above its new
    // siblings. Its rectangles are not converted: the same numbers now count from the new parent's
    // client area.
    p->children.insert(p->children.begin(), w);
    // Both the client, with its background, and the frame need painting at the new place, so this
    // comes after the new link is made.
    sys().painter().invalidate(*w, nullptr, true);
    sys().painter().invalidate_frame(*w);
    return old;
}

// Siblings are read from the parent's list, which runs from the top of the z-order to the bottom,
// so "next" means the window below. An unknown handle or relation gives 0.
HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return 0;
    // Child and owner are answered before the parent is needed, so they also work for the desktop,
    // which has none.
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
    case GW_HWNDNEXT:
        // With siblings A, B, C from the top, the next of A is B and the next of C is 0; the
        // previous of A is 0 as well. The end checks keep the iterator inside the list.
        return (it == siblings.end() || it + 1 == siblings.end()) ? 0 : (*(it + 1))->handle;
    case GW_HWNDPREV:
        return (it == siblings.end() || it == siblings.begin()) ? 0 : (*(it - 1))->handle;
    default: return 0;
    }
}

HWND GetTopWindow(HWND hwnd) {
    Window* w = hwnd == 0 ? &sys().tree().desktop() : sys().tree().window(hwnd);
    if (w == nullptr || w->children.empty())
        return 0;
    return w->children.front()->handle;
}

HWND GetDesktopWindow() { return sys().tree().desktop().handle; }

// Returns the first top-level window, in the tree's order, that passes both tests; a null argument
// leaves its test out. The class name is compared without regard to case, the title exactly, so an
// empty title matches only windows without text.
HWND FindWindow(LPCSTR class_name, LPCSTR window_name) {
    for (Window* top : sys().tree().top_level_windows()) {
        if (class_name != nullptr &&
            (top->cls == nullptr || strcasecmp(top->cls->name.c_str(), class_name) != 0))
            continue;
        if (window_name != nullptr && top->text != window_name)
            continue;
        return top->handle;
    }
    return 0;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = sys().tree().window(hwnd);
    // Only a child's id counts as a control identifier; for other windows the answer is 0, the
    // same as for an unknown handle.
    return w != nullptr && w->is_child() ? static_cast<int>(w->id) : 0;
}

BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return FALSE;
    return sys().show_window(*w, command) ? TRUE : FALSE;
}

void UpdateWindow(HWND hwnd) {
    if (Window* w = sys().tree().window(hwnd))
        sys().painter().update_window(*w);
}
