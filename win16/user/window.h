// A window: what the platform keeps for each handle. Every window belongs to the window
// tree (window_tree.h), which owns it; the links between windows do not own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/gdi/geometry.h"

namespace win16::user {

using gdi::Point;
using gdi::Rect;
using gdi::Size;

struct WindowClass;

// State that the environment's own window classes (controls, dialogs, menus, the MDI
// client) keep with a window.
struct WindowData {
    virtual ~WindowData() = default;
};

struct ScrollInfo {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool enabled = true;
};

struct Window {
    HWND handle = 0;
    const WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    Window* parent = nullptr;      // the desktop for top-level windows
    Window* owner = nullptr;       // for top-level windows: the top-level window that owns it
    std::vector<Window*> owned;    // the windows whose owner it is, oldest first
    std::vector<Window*> children; // the top of the z-order first
    DWORD style = 0;
    DWORD ex_style = 0;
    Rect rect;   // the window rectangle, in the parent's client coordinates
    Rect client; // the client rectangle, in the same coordinates
    std::string text;
    UINT id = 0;    // the control identifier of a child window
    HMENU menu = 0; // the menu bar of a top-level window
    HINSTANCE instance = 0;
    std::vector<std::uint8_t> extra;

    // What needs painting: the client's invalid area (client coordinates), whether its
    // background is to be erased first, and whether the frame needs painting.
    Rect update;
    bool erase_pending = false;
    bool frame_dirty = false;

    bool frame_active = false; // the caption shows as active
    bool destroyed = false;
    bool created = false; // WM_CREATE has been handled
    Rect restore_rect;    // the normal place while minimized or maximized
    ScrollInfo vscroll;
    ScrollInfo hscroll;
    std::unique_ptr<WindowData> data;

    bool visible() const { return (style & WS_VISIBLE) != 0; }
    bool enabled() const { return (style & WS_DISABLED) == 0; }
    bool is_child() const { return (style & WS_CHILD) != 0; }
    bool minimized() const { return (style & WS_MINIMIZE) != 0; }
    bool maximized() const { return (style & WS_MAXIMIZE) != 0; }

    template <class T> T* data_as() const { return dynamic_cast<T*>(data.get()); }
};

} // namespace win16::user
