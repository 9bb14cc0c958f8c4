// A window's destruction: owned windows first, then the window and its children, each
// told before it goes; the focus and activation move on to what is left.
#include "win16/user/system.h"

#include "win16/kernel/handles.h"
#include "win16/user/environment.h"
#include "win16/user/menus/menu.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

void System::destroy_tree(Window& w) {
    HWND hwnd = w.handle;
    send(hwnd, WM_DESTROY, 0, 0);
    Window* self = tree_.window(hwnd);
    if (self == nullptr)
        return;
    // Children go after their parent's WM_DESTROY, so the parent can still use them there.
    while (!self->children.empty()) {
        Window* child = self->children.front();
        destroy_tree(*child);
        self = tree_.window(hwnd);
        if (self == nullptr)
            return;
        // A child that refused to go would loop forever; take it out regardless.
        if (!self->children.empty() && self->children.front() == child)
            forget_window(*child);
    }
    send(hwnd, WM_NCDESTROY, 0, 0);
    if (Window* last = tree_.window(hwnd))
        forget_window(*last);
}

void System::forget_window(Window& w) {
    if (w.destroyed)
        return;
    w.destroyed = true;
    timers_.forget(w.handle);
    focus_.forget(w);
    menus_->window_gone(w.handle, w.is_child() ? 0 : w.menu);
    environment_.handles().release(w.handle);
    tree_.remove(w);
}

bool System::destroy_window(HWND hwnd) {
    Window* w = tree_.window(hwnd);
    if (w == nullptr || w == &tree_.desktop())
        return false;
    // Owned windows go first.
    if (!w->is_child()) {
        std::vector<HWND> owned;
        for (Window* other : w->owned)
            owned.push_back(other->handle);
        for (HWND o : owned)
            destroy_window(o);
        w = tree_.window(hwnd);
        if (w == nullptr)
            return true;
    }
    bool was_active = (focus_.active() == w);
    bool had_focus = focus_.focus() != nullptr && tree_.is_descendant(w, focus_.focus());
    Window* parent = w->parent;
    HWND parent_handle = parent ? parent->handle : 0;
    if (w->visible()) {
        // What shows once it has gone: the window itself no longer among what is shown.
        Rect area = visible_rect(w);
        w->style &= ~static_cast<DWORD>(WS_VISIBLE);
        painter_.invalidate_screen(area);
    }
    if (w->is_child() && !(w->ex_style & WS_EX_NOPARENTNOTIFY) && parent != nullptr)
        send(parent_handle, WM_PARENTNOTIFY, WM_DESTROY, MAKELPARAM(hwnd, w->id));
    if (Window* again = tree_.window(hwnd)) {
        if (focus_.capture() != nullptr && tree_.is_descendant(again, focus_.capture()))
            focus_.release_capture();
        destroy_tree(*again);
    }
    if (had_focus) {
        Window* p = tree_.window(parent_handle);
        focus_.forget_focus();
        if (p != nullptr && p != &tree_.desktop() && focus_.active() != nullptr &&
            tree_.is_descendant(focus_.active(), p))
            focus_.set_focus(p->handle);
    }
    if (was_active)
        focus_.activate_another(nullptr);
    return true;
}

} // namespace win16::user
