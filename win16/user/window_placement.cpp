// Moving, sizing and raising a window: the frame is worked out again and the window hears
// WM_MOVE and WM_SIZE when its place or its client's size changed.
#include "win16/user/system.h"

#include "win16/user/window_geometry.h"

namespace win16::user {

void System::bring_to_top(Window& w) {
    if (!WindowTree::raise(w))
        return;
    painter_.invalidate(w, nullptr, true);
    painter_.invalidate_frame(w);
}

void System::recalc_frame(Window& w) {
    // The frame's parts depend on the style and the menu bar; WM_NCCALCSIZE gives the client.
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = w.rect.to_RECT();
    send(w.handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params));
    Window* again = tree_.window(w.handle);
    if (again == nullptr)
        return;
    again->client = Rect::from(params.rgrc[0]);
}

void System::set_window_rect(Window& w, const Rect& rect, bool repaint) {
    HWND hwnd = w.handle;
    Rect old_screen = visible_rect(&w);
    Size old_client = w.client.size();
    Point old_origin = w.rect.origin();
    w.rect = rect;
    recalc_frame(w);
    Window* again = tree_.window(hwnd);
    if (again == nullptr)
        return;
    if (repaint) {
        painter_.invalidate_screen(old_screen);
        painter_.invalidate(*again, nullptr, true);
        painter_.invalidate_frame(*again);
        painter_.invalidate_screen(visible_rect(again));
    }
    if (again->rect.origin() != old_origin)
        send(hwnd, WM_MOVE, 0, MAKELPARAM(again->client.left, again->client.top));
    again = tree_.window(hwnd);
    if (again != nullptr && again->client.size() != old_client) {
        WPARAM kind = again->minimized()   ? SIZE_MINIMIZED
                      : again->maximized() ? SIZE_MAXIMIZED
                                           : SIZE_RESTORED;
        send(hwnd, WM_SIZE, kind, MAKELPARAM(again->client.width(), again->client.height()));
    }
}

} // namespace win16::user
