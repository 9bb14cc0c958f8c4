// Invalid areas and painting. Windows are painted back to front, each before its
// children; whatever a window is about to draw over is marked invalid in every window
// above it, so those paint again afterwards and the screen comes out right without
// clipping each window to what is visible of it.
#include <algorithm>

#include "win16/gdi/objects.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

namespace win16::user {

void System::invalidate(Window& w, const Rect* client_rect, bool erase) {
    Rect full{0, 0, w.client.width(), w.client.height()};
    Rect r = client_rect != nullptr ? client_rect->intersect(full) : full;
    if (r.empty())
        return;
    w.update = w.update.unite(r);
    if (erase)
        w.erase_pending = true;
}

void System::invalidate_frame(Window& w) {
    if (!(w.rect == w.client))
        w.frame_dirty = true;
}

void System::invalidate_screen(const Rect& screen, const Window* after) {
    if (screen.empty())
        return;
    bool started = after == nullptr;
    for (Window* w : windows_in_paint_order()) {
        if (!started) {
            started = (w == after);
            continue;
        }
        if (!really_visible(w))
            continue;
        Rect hit = visible_rect(w).intersect(screen);
        if (hit.empty())
            continue;
        Rect client = client_screen_rect(w);
        Rect in_client = hit.intersect(client);
        if (!in_client.empty()) {
            Rect local = in_client.offset(Point{} - client_origin(w));
            invalidate(*w, &local, true);
        }
        if (!client.contains(hit))
            invalidate_frame(*w);
    }
}

void System::before_drawing(const Window& w, const Rect& screen_area) {
    invalidate_screen(screen_area, &w);
}

void System::validate(Window& w, const Rect* client_rect) {
    if (client_rect == nullptr || client_rect->contains(w.update)) {
        w.update = Rect{};
        w.erase_pending = false;
    }
}

Window* System::find_paint_target() const {
    for (Window* w : windows_in_paint_order()) {
        if ((w->frame_dirty || !w->update.empty()) && really_visible(w))
            return w;
    }
    return nullptr;
}

bool System::has_pending_paint() const { return find_paint_target() != nullptr; }

void System::paint_frame(Window& w) {
    w.frame_dirty = false;
    if (w.rect == w.client)
        return;
    // The frame never lies under the window's own children, which keep to its client.
    Rect area = visible_rect(&w);
    bool started = false;
    for (Window* other : windows_in_paint_order()) {
        if (!started) {
            started = (other == &w);
            continue;
        }
        if (is_descendant(&w, other) || !really_visible(other))
            continue;
        Rect hit = visible_rect(other).intersect(area);
        if (hit.empty())
            continue;
        Rect client = client_screen_rect(other);
        Rect in_client = hit.intersect(client);
        if (!in_client.empty()) {
            Rect local = in_client.offset(Point{} - client_origin(other));
            invalidate(*other, &local, true);
        }
        if (!client.contains(hit))
            invalidate_frame(*other);
    }
    send(w.handle, WM_NCPAINT, 0, 0);
}

void System::update_window(Window& w) {
    HWND hwnd = w.handle;
    if (w.frame_dirty && really_visible(&w))
        paint_frame(w);
    Window* again = window(hwnd);
    if (again != nullptr && !again->update.empty() && really_visible(again))
        send(hwnd, WM_PAINT, 0, 0);
}

void System::paint_all_pending() {
    // Each round paints one window; a window that never validates is validated here so
    // painting cannot loop forever.
    for (int rounds = 0; rounds < 10000; ++rounds) {
        Window* w = find_paint_target();
        if (w == nullptr)
            return;
        HWND hwnd = w->handle;
        if (w->frame_dirty) {
            paint_frame(*w);
            continue;
        }
        send(hwnd, WM_PAINT, 0, 0);
        if (Window* again = window(hwnd); again != nullptr && !again->update.empty())
            validate(*again, nullptr);
    }
}

} // namespace win16::user
