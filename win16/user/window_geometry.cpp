/*
 * Sums client corners up the parent chain to turn parent-relative rectangles into screen ones,
 * afresh on each call, and rests clipping and hit-testing on those sums.
 */
#include "win16/user/window_geometry.h"

#include "win16/user/window_tree.h"

namespace win16::user {

Point client_origin(const Window* w) {
    Point origin;
    for (const Window* p = w; p != nullptr; p = p->parent) {
        origin.x += p->client.left;
        origin.y += p->client.top;
    }
    return origin;
}

Rect screen_rect(const Window* w) {
    Point base = w->parent ? client_origin(w->parent) : Point{};
    return w->rect.offset(base);
}

Rect client_screen_rect(const Window* w) {
    Point base = w->parent ? client_origin(w->parent) : Point{};
    return w->client.offset(base);
}

Rect visible_rect(const Window* w) {
    Rect r = screen_rect(w);
    for (const Window* p = w->parent; p != nullptr; p = p->parent)
        r = r.intersect(client_screen_rect(p));
    return r;
}

Window* window_from_point(const WindowTree& tree, Point at, bool skip_disabled_children) {
    Window* found = nullptr;
    const Window* level = &tree.desktop();
    // Goes down one level a turn; found keeps the deepest hit, the answer once no child contains
    // the point.
    for (;;) {
        Window* hit = nullptr;
        for (Window* child : level->children) {
            if (!child->visible())
                continue;
            if (skip_disabled_children && child->is_child() && !child->enabled())
                continue;
            if (screen_rect(child).contains(at)) {
                hit = child;
                // Siblings are kept top first, so the first hit covers those behind it, which are
                // not tried again.
                break;
            }
        }
        if (hit == nullptr)
            return found;
        found = hit;
        // A point on the frame ends the search here, as children show only inside the client.
        if (!client_screen_rect(hit).contains(at))
            return found;
        level = hit;
    }
}

} // namespace win16::user
