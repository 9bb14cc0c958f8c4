// What the window system shows, read-only, for whoever plays the user: the scripted user,
// and tests that look at the screen as it does. The menus that are open with their items and
// where those show, the titles and boxes of a menu bar, the message box or dialog that has
// the input, a window's caption (where its title and boxes show, and whether it shows
// active) and the parts of its scroll bars, and the windows themselves: their class, text,
// style and links, top-level windows in z-order, children, the window with the input. Nothing
// here changes anything; a view is a copy, good until the next message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win16/gdi/geometry.h"

namespace win16::user {

using gdi::Point;
using gdi::Rect;

class System;

struct WindowView {
    HWND handle = 0;
    std::string class_name;     // "" for a window of no class
    bool program_class = false; // its class is the program's own, not the environment's
    std::string text;
    DWORD style = 0;
    UINT id = 0;            // the control identifier of a child window
    HMENU menu = 0;         // the menu bar of a top-level window
    HWND parent = 0;        // 0 for a top-level window
    HWND owner = 0;         // for a top-level window: the one that owns it, or 0
    bool on_screen = false; // it and every window it lies in are visible
    Rect rect;              // on the screen
    Rect client;            // its client area, on the screen
    Rect visible; // the part of the screen it may show on, clipped by the windows it lies in

    bool visible_style() const { return (style & WS_VISIBLE) != 0; }
    bool is_child() const { return (style & WS_CHILD) != 0; }
};

// The window of a handle, or nothing when there is none or it has been destroyed.
std::optional<WindowView> window_view(System& system, HWND window);
// The top-level windows, the top of the z-order first.
std::vector<WindowView> top_level_windows(System& system);
// A window's children, the top of the z-order first; none when there is no such window.
std::vector<WindowView> child_windows(System& system, HWND window);
// Every window but the desktop, back to front, each before its children.
std::vector<WindowView> windows_in_paint_order(System& system);
// The top-level window a window lies in (itself when it is one), or 0.
HWND top_level_of(System& system, HWND window);
// The deepest visible window under a screen point, as a click there finds it; 0 over the
// bare desktop.
HWND window_at(System& system, Point at);
// The window whose input the user is giving: the innermost modal window, else the active
// top-level window; 0 when that window is not there.
HWND input_window(System& system);
// Whether a modal loop (a dialog, a box, a menu) runs for the window, so that it keeps the
// input.
bool runs_modal_loop(System& system, HWND window);

struct MenuItemView {
    std::string text; // with its '&'; a leading '\b' places a bar item at the right end
    UINT id = 0;
    HMENU popup = 0; // the pop-up it opens, or 0
    bool separator = false;
    bool grayed = false;
    bool inactive = false; // greyed or disabled: it cannot be chosen
};

// The items of a menu, or nothing when there is no such menu.
std::optional<std::vector<MenuItemView>> menu_items(System& system, HMENU menu);

struct OpenPopupView {
    HMENU menu = 0;
    HWND window = 0;    // the pop-up's window
    std::string title;  // the text of the bar title or item that opened it; "" for others
    int position = -1;  // the place of the item that opened it in the menu above, or -1
    HWND system_of = 0; // the window whose system menu this is (or lies under), or 0
    std::vector<MenuItemView> items;
    std::vector<Rect> item_rects; // where each item shows, on the screen
};

struct OpenMenus {
    HWND owner = 0;                    // the window the menu works for
    HWND bar_window = 0;               // whose menu bar is being worked, or 0 for a pop-up alone
    std::optional<int> bar_title;      // the place of the highlighted title of the bar, if one is
    std::vector<OpenPopupView> popups; // the outermost first

    const OpenPopupView* innermost() const { return popups.empty() ? nullptr : &popups.back(); }
};

// What is open while a menu loop runs; nothing when none runs.
std::optional<OpenMenus> open_menus(System& system);

struct BarTitleView {
    int position = -1; // of the item in the bar's menu
    Rect rect;         // on the screen
};
// The titles of a window's menu bar as they show (not the maximized child's menu box).
std::vector<BarTitleView> bar_titles(System& system, HWND window);

struct BarBoxesView {
    HWND child = 0;   // the maximized child the boxes work, or 0 when the bar shows none
    Rect system_box;  // its system-menu box, at the bar's left end, on the screen
    Rect restore_box; // its restore box, at the right end
};
// The boxes a frame's bar shows for the maximized child of its MDI client.
BarBoxesView bar_boxes(System& system, HWND window);

struct MessageBoxView {
    HWND window = 0;
    std::string text;
    std::string caption;
    UINT style = 0;
};
// The message box a window is, or nothing when it is none.
std::optional<MessageBoxView> message_box_view(System& system, HWND window);
// The message box that is up: the window of the innermost modal loop, when it is a box.
std::optional<MessageBoxView> message_box_up(System& system);
// The system-modal box that holds every input while it is up; 0 when there is none.
HWND system_modal_box(const System& system);
// Whether a window is a dialog box other than a message box.
bool is_dialog_box(System& system, HWND window);

// The place of the first item of a list box whose text is exactly this, or -1 when none is;
// nothing when the window is no list box. A look at the items as the list holds them, so
// that one in a list of very many is found without a message for each.
std::optional<int> list_item_index(System& system, HWND list, std::string_view text);

struct CaptionView {
    Rect caption; // the part of the caption that shows, on the screen
    Rect title;   // the part of that where the title is, beside the caption's boxes
    // The caption's boxes, on the screen; empty for a box the window has not.
    Rect system_box;
    Rect minimize_box;
    Rect maximize_box;
    bool active = false; // it shows in the colours of the active window
};
// Where a window's caption shows; empty when it shows none.
CaptionView caption_view(System& system, HWND window);

struct ScrollBarView {
    // On the screen; all empty when the window shows no such bar.
    Rect back_arrow;    // up or left
    Rect forward_arrow; // down or right
    Rect track;         // between the arrows
    Rect thumb;
};
// Where the parts of a window's scroll bar show, along one side (SB_VERT or SB_HORZ).
ScrollBarView scroll_bar_view(System& system, HWND window, int bar);

} // namespace win16::user
