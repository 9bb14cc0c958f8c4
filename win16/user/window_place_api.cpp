// Where windows are: moving and sizing them, their rectangles, points between their
// coordinates, and the window under a point.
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

void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    if (Window* w = sys().tree().window(hwnd))
        sys().set_window_rect(*w, Rect::from_size(x, y, width, height), repaint != 0);
}

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return FALSE;
    // Starting from the present rectangle lets each flag keep its half: a window at (10,10) of 100
    // by 50, given x 30, y 40 and SWP_NOSIZE, ends at (30,40), still 100 by 50.
    Rect r = w->rect;
    if (!(flags & SWP_NOMOVE))
        r = Rect::from_size(x, y, r.width(), r.height());
    if (!(flags & SWP_NOSIZE))
        r = Rect::from_size(r.left, r.top, cx, cy);
    // Only HWND_TOP changes the order; any other insert_after leaves the window where it stands
    // among its siblings.
    if (!(flags & SWP_NOZORDER) && insert_after == HWND_TOP)
        sys().bring_to_top(*w);
    // SWP_FRAMECHANGED goes on even with an unchanged rectangle, so that the client is worked out
    // again after a change of style.
    if (!(r == w->rect) || (flags & SWP_FRAMECHANGED)) {
        if (flags & SWP_FRAMECHANGED)
            sys().recalc_frame(*w);
        sys().set_window_rect(*w, r, !(flags & SWP_NOREDRAW));
    }
    // Moving sends messages, and a window procedure may destroy the window while handling them, so
    // the handle is looked up again instead of relying on w.
    if (Window* again = sys().tree().window(hwnd)) {
        if (flags & SWP_SHOWWINDOW)
            sys().show_window(*again, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
        else if (flags & SWP_HIDEWINDOW)
            sys().show_window(*again, SW_HIDE);
        else if (!(flags & SWP_NOACTIVATE) && !again->is_child())
            sys().focus_state().set_active(hwnd);
    }
    return TRUE;
}

void BringWindowToTop(HWND hwnd) {
    if (Window* w = sys().tree().window(hwnd)) {
        // A child is only raised among its siblings; a window that is not a child is made active
        // instead.
        if (w->is_child())
            sys().bring_to_top(*w);
        else
            sys().focus_state().set_active(hwnd);
    }
}

void GetClientRect(HWND hwnd, LPRECT rect) {
    if (rect == nullptr)
        return;
    Window* w = sys().tree().window(hwnd);
    *rect = w != nullptr ? RECT{0, 0, w->client.width(), w->client.height()} : RECT{0, 0, 0, 0};
}

void GetWindowRect(HWND hwnd, LPRECT rect) {
    if (rect == nullptr)
        return;
    Window* w = sys().tree().window(hwnd);
    *rect = w != nullptr ? screen_rect(w).to_RECT() : RECT{0, 0, 0, 0};
}

void ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || point == nullptr)
        return;
    Point origin = client_origin(w);
    point->x += origin.x;
    point->y += origin.y;
}

// The inverse of ClientToScreen: with the client's corner at screen (100,80), screen (105,85)
// becomes (5,5).
void ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || point == nullptr)
        return;
    Point origin = client_origin(w);
    point->x -= origin.x;
    point->y -= origin.y;
}

HWND WindowFromPoint(POINT point) {
    Window* w = window_from_point(sys().tree(), Point{point.x, point.y});
    return w != nullptr ? w->handle : 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* p = sys().tree().window(parent);
    if (p == nullptr)
        return 0;
    // The point arrives in the parent's client coordinates and is moved to the screen to be
    // compared with the children's screen rectangles.
    Point screen = Point{point.x, point.y} + client_origin(p);
    if (!client_screen_rect(p).contains(screen))
        return 0;
    // Only direct children are tried, top first, and hidden or disabled ones count too, unlike in
    // WindowFromPoint. A point in the client but over no child gives the parent itself.
    for (Window* child : p->children) {
        if (screen_rect(child).contains(screen))
            return child->handle;
    }
    return parent;
}
