/*
 * Keeps the windows in a map that owns them by handle, while parent, children, owner and owned are
 * plain pointers between them. Inserting sets up those lists and removing undoes them; a removed
 * window passes from the map to a holding list, so pointers held by calls still running stay good
 * until that list is emptied. The desktop has to be set first, because painting order starts from
 * it and the search for a top-level window stops below it.
 */
#include "win16/user/window_tree.h"

#include <algorithm>

namespace win16::user {

namespace {

void unlink(std::vector<Window*>& list, const Window* w) {
    auto it = std::find(list.begin(), list.end(), w);
    if (it != list.end())
        list.erase(it);
}

} // namespace

Window* WindowTree::window(HWND handle) const {
    auto it = windows_.find(handle);
    // A window marked destroyed may still be in the map; answering null lets callers that look a
    // handle up again after a message see that it has gone.
    if (it == windows_.end() || it->second->destroyed)
        return nullptr;
    return it->second.get();
}

void WindowTree::set_desktop(std::unique_ptr<Window> desktop) {
    desktop_ = desktop.get();
    windows_.emplace(desktop->handle, std::move(desktop));
}

void WindowTree::insert(std::unique_ptr<Window> window) {
    // Taken before the move empties the pointer; the window itself keeps its address.
    Window& w = *window;
    windows_.emplace(w.handle, std::move(window));
    if (w.owner != nullptr)
        w.owner->owned.push_back(&w);
    if (w.is_child())
        w.parent->children.push_back(&w);
    else
        w.parent->children.insert(w.parent->children.begin(), &w);
}

void WindowTree::remove(Window& w) {
    ++departures_;
    // Only the links of this window are looked at, so that a window goes in the same time
    // however many others there are (a parent's children usually go front first).
    if (w.parent != nullptr)
        unlink(w.parent->children, &w);
    // Children are cut loose, not removed: with no parent, their own removal later will not reach
    // into this window's list.
    for (Window* child : w.children)
        child->parent = nullptr;
    if (w.owner != nullptr)
        unlink(w.owner->owned, &w);
    for (Window* other : w.owned)
        other->owner = nullptr;
    w.owned.clear();
    auto it = windows_.find(w.handle);
    if (it != windows_.end()) {
        removed_.push_back(std::move(it->second));
        windows_.erase(it);
    }
}

std::vector<HWND> WindowTree::handles() const {
    std::vector<HWND> all;
    for (const auto& [handle, w] : windows_)
        all.push_back(handle);
    return all;
}

void WindowTree::clear() {
    windows_.clear();
    removed_.clear();
    desktop_ = nullptr;
}

std::vector<Window*> WindowTree::in_paint_order() const {
    std::vector<Window*> order;
    std::vector<Window*> stack{desktop_};
    // With children A (top) and B, A is pushed first and B popped first, giving desktop, B, B's
    // children, then A.
    while (!stack.empty()) {
        Window* w = stack.back();
        stack.pop_back();
        order.push_back(w);
        // Children are kept top first; the top one must come last, so push it first.
        for (Window* child : w->children)
            stack.push_back(child);
    }
    return order;
}

Window* WindowTree::top_level_of(Window* w) const {
    while (w != nullptr && w->parent != nullptr && w->parent != desktop_)
        w = w->parent;
    return w == desktop_ ? nullptr : w;
}

// A window counts as its own descendant.
bool WindowTree::is_descendant(const Window* ancestor, const Window* w) {
    for (; w != nullptr; w = w->parent) {
        if (w == ancestor)
            return true;
    }
    return false;
}

bool WindowTree::really_visible(const Window* w) {
    for (; w != nullptr; w = w->parent) {
        if (!w->visible())
            return false;
    }
    return true;
}

bool WindowTree::really_enabled(const Window* w) const {
    for (; w != nullptr && w != desktop_; w = w->parent) {
        if (!w->enabled())
            return false;
        // The walk ends at the first window that is not a child, so what lies above a top-level
        // window does not disable it.
        if (!w->is_child())
            break;
    }
    return true;
}

bool WindowTree::raise(Window& w) {
    if (w.parent == nullptr)
        return false;
    auto& siblings = w.parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), &w);
    if (it == siblings.end() || it == siblings.begin())
        return false;
    siblings.erase(it);
    siblings.insert(siblings.begin(), &w);
    return true;
}

} // namespace win16::user
