// Invalid areas and painting. Windows are painted back to front, each before its
// children; whatever a window is about to draw over is marked invalid in every window
// above it, so those paint again afterwards and the screen comes out right without
// clipping each window to what is visible of it.
#include <algorithm>

#include "win16/gdi/objects.h"
#include "win16/user/nonclient.h"
#include "win16/user/painter.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// Marks what of the screen area shows of a window invalid: its client part, and its frame
// when the area reaches past the client.
void mark_invalid(System& s, Window& w, const Rect& hit) {
    if (hit.empty())
        return;
    Rect client = client_screen_rect(&w);
    Rect in_client = hit.intersect(client);
    if (!in_client.empty()) {
        Rect local = in_client.offset(Point{} - client_origin(&w));
        s.painter().invalidate(w, &local, true);
    }
    if (!client.contains(hit))
        s.painter().invalidate_frame(w);
}

// A window hides what lies below it when it paints the whole of its rectangle: a shown
// top-level window or a child that clips its siblings (an MDI child), but not an icon,
// which leaves the workspace around its picture.
bool hides_below(const Window& w) {
    return w.visible() && !w.minimized() && (!w.is_child() || (w.style & WS_CLIPSIBLINGS));
}

// What is left of the pieces once a rectangle is cut out of them.
std::vector<Rect> cut_out(const std::vector<Rect>& pieces, const Rect& cut) {
    std::vector<Rect> left;
    for (const Rect& p : pieces) {
        Rect c = p.intersect(cut);
        if (c.empty()) {
            left.push_back(p);
            continue;
        }
        Rect parts[] = {{p.left, p.top, p.right, c.top},
                        {p.left, c.bottom, p.right, p.bottom},
                        {p.left, c.top, c.left, c.bottom},
                        {c.right, c.top, p.right, c.bottom}};
        for (const Rect& part : parts) {
            if (!part.empty())
                left.push_back(part);
        }
    }
    return left;
}

} // namespace

void Painter::invalidate(Window& w, const Rect* client_rect, bool erase) {
    Rect full{0, 0, w.client.width(), w.client.height()};
    Rect r = client_rect != nullptr ? client_rect->intersect(full) : full;
    if (r.empty())
        return;
    w.update = w.update.unite(r);
    if (erase)
        w.erase_pending = true;
    pending_.insert(w.handle);
}

void Painter::invalidate_frame(Window& w) {
    if (!(w.rect == w.client)) {
        w.frame_dirty = true;
        pending_.insert(w.handle);
    }
}

namespace {

Rect open_part(const std::vector<Rect>& open, const Rect& r) {
    Rect part;
    for (const Rect& piece : open)
        part = part.unite(piece.intersect(r));
    return part;
}

} // namespace

bool Painter::mark_shown(Window& level, const Rect& clip, std::vector<Rect>& open,
                         const Exposure& how) {
    for (Window* child : level.children) { // the top first
        if (open.empty())
            return true;
        bool holds_stop = how.stop != nullptr && system_.tree().is_descendant(child, how.stop);
        if (child == how.stop && !how.with_descendants)
            return true;
        Rect seen = screen_rect(child).intersect(clip);
        Rect inner = client_screen_rect(child).intersect(clip);
        if (!child->visible() ||
            (open_part(open, seen).empty() && open_part(open, inner).empty())) {
            if (holds_stop)
                return true; // all that is left lies below the window that draws
            continue;
        }
        // A window's children lie above it.
        if (mark_shown(*child, inner, open, how))
            return true;
        if (child == how.stop)
            return true;
        Rect shown = open_part(open, seen);
        if (shown.empty())
            continue;
        mark_invalid(system_, *child, shown);
        if (hides_below(*child))
            open = cut_out(open, seen);
    }
    return open.empty();
}

void Painter::invalidate_screen(const Rect& area, const Window* after) {
    Rect screen = area.intersect(system_.tree().desktop().rect);
    if (screen.empty())
        return;
    // From the top down, each window where it shows in what is still open of the area;
    // below a window that hides what lies under it, nothing more shows there.
    std::vector<Rect> open{screen};
    if (mark_shown(system_.tree().desktop(), system_.tree().desktop().rect, open,
                   Exposure{after, true}) ||
        after != nullptr)
        return;
    mark_invalid(system_, system_.tree().desktop(), open_part(open, screen));
}

void Painter::before_drawing(const Window& w, const Rect& screen_area) {
    invalidate_screen(screen_area, &w);
}

void Painter::validate(Window& w, const Rect* client_rect) {
    if (client_rect == nullptr || client_rect->contains(w.update)) {
        w.update = Rect{};
        w.erase_pending = false;
    }
}

bool Painter::paints_before(const Window& a, const Window& b) const {
    auto depth = [](const Window* w) {
        int d = 0;
        for (; w->parent != nullptr; w = w->parent)
            ++d;
        return d;
    };
    const Window* x = &a;
    const Window* y = &b;
    int dx = depth(x), dy = depth(y);
    for (; dx > dy; --dx)
        x = x->parent;
    if (x == y)
        return false; // b is a's ancestor
    for (; dy > dx; --dy)
        y = y->parent;
    if (x == y)
        return true; // a is b's ancestor
    while (x->parent != y->parent) {
        x = x->parent;
        y = y->parent;
    }
    if (x->parent == nullptr)
        return false;
    for (const Window* sibling : x->parent->children) {
        if (sibling == x)
            return false; // a's tree is the higher one
        if (sibling == y)
            return true;
    }
    return false;
}

Window* Painter::next_target() const {
    Window* first = nullptr;
    for (auto it = pending_.begin(); it != pending_.end();) {
        Window* w = system_.tree().window(*it);
        // A hidden window leaves the list; showing it, or an ancestor, marks it again.
        if (w == nullptr || (!w->frame_dirty && w->update.empty()) ||
            !system_.tree().really_visible(w)) {
            it = pending_.erase(it);
            continue;
        }
        if (first == nullptr || paints_before(*w, *first))
            first = w;
        ++it;
    }
    return first;
}

void Painter::paint_frame(Window& w) {
    w.frame_dirty = false;
    if (w.rect == w.client)
        return;
    // The frame never lies under the window's own children, which keep to its client.
    std::vector<Rect> open{visible_rect(&w).intersect(system_.tree().desktop().rect)};
    if (!open.front().empty())
        mark_shown(system_.tree().desktop(), system_.tree().desktop().rect, open,
                   Exposure{&w, false});
    HWND hwnd = w.handle;
    bool top_level = w.parent == &system_.tree().desktop();
    system_.send(hwnd, WM_NCPAINT, 0, 0);
    if (top_level && system_.tree().window(hwnd) != nullptr)
        tell_caption();
}

void Painter::tell_caption() {
    const Window* frame = nullptr;
    for (const Window* top : system_.tree().top_level_windows()) {
        if (top->visible() && top->owner == nullptr && (top->style & WS_CAPTION) == WS_CAPTION)
            frame = top;
    }
    if (frame != nullptr && frame->text != caption_) {
        caption_ = frame->text;
        system_.driver().set_caption(caption_);
    }
}

void Painter::update_window(Window& w) {
    HWND hwnd = w.handle;
    if (w.frame_dirty && system_.tree().really_visible(&w))
        paint_frame(w);
    Window* again = system_.tree().window(hwnd);
    if (again != nullptr && !again->update.empty() && system_.tree().really_visible(again))
        system_.send(hwnd, WM_PAINT, 0, 0);
}

void Painter::paint_all_pending() {
    // Each round paints one window; a window that never validates is validated here so
    // painting cannot loop forever.
    for (int rounds = 0; rounds < 10000; ++rounds) {
        Window* w = next_target();
        if (w == nullptr)
            return;
        HWND hwnd = w->handle;
        if (w->frame_dirty) {
            paint_frame(*w);
            continue;
        }
        system_.send(hwnd, WM_PAINT, 0, 0);
        if (Window* again = system_.tree().window(hwnd); again != nullptr && !again->update.empty())
            validate(*again, nullptr);
    }
}

} // namespace win16::user
