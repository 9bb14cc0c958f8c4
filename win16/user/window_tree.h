// The windows by handle and the links between them: parent and children (the top of the
// z-order first), owner and owned. The tree owns every window; a window that leaves it
// is kept until no call can still be using it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class WindowTree {
public:
    WindowTree() = default;
    WindowTree(const WindowTree&) = delete;
    WindowTree& operator=(const WindowTree&) = delete;

    // The window of a handle; null when there is none or it has been destroyed.
    Window* window(HWND handle) const;
    Window& desktop() const { return *desktop_; }
    // The desktop is the root, put in first.
    void set_desktop(std::unique_ptr<Window> desktop);
    // Takes a new window in under its parent (and owner, if any): a child at the bottom of
    // its siblings, a top-level window at the top.
    void insert(std::unique_ptr<Window> window);
    // Takes a window out of every link and of the handles; it is freed by free_removed.
    void remove(Window& w);
    void free_removed() { removed_.clear(); }
    // Every handle there is, the destroyed ones' too, for the environment to give back.
    std::vector<HWND> handles() const;
    void clear();

    // The windows in painting order: the desktop first, then back to front, each window
    // before its children.
    std::vector<Window*> in_paint_order() const;
    std::vector<Window*> top_level_windows() const { return desktop_->children; }
    Window* top_level_of(Window* w) const;
    static bool is_descendant(const Window* ancestor, const Window* w);
    static bool really_visible(const Window* w); // it and every ancestor are visible
    bool really_enabled(const Window* w) const;  // it and every ancestor are enabled
    // Puts a window at the top of its siblings; false when it was there already.
    static bool raise(Window& w);

    // A count that moves whenever a window leaves its parent, destroyed or put under
    // another, for those who keep lists of children to know when to look them over.
    std::uint64_t departures() const { return departures_; }
    void note_departure() { ++departures_; }

private:
    std::unordered_map<HWND, std::unique_ptr<Window>> windows_;
    std::vector<std::unique_ptr<Window>> removed_; // destroyed, freed when no call uses them
    Window* desktop_ = nullptr;
    std::uint64_t departures_ = 0;
};

} // namespace win16::user
