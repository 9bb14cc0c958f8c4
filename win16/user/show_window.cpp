// Showing, hiding, maximizing, minimizing and restoring windows.
#include <algorithm>

#include "win16/user/icon_arrange.h"
#include "win16/user/style.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// Where the next minimized window goes in its parent: the first free place in the row of
// icons along the bottom.
Rect minimized_slot(System& system, const Window& w) {
    if (w.parent == nullptr)
        return Rect::from_size(0, 0, system.style().minimized_size().width,
                               system.style().minimized_size().height);
    for (int index = 0;; ++index) {
        Rect slot = icon_slot(system, *w.parent, index);
        bool taken = std::any_of(w.parent->children.begin(), w.parent->children.end(),
                                 [&](const Window* sibling) {
                                     return sibling != &w && sibling->minimized() &&
                                            sibling->visible() && sibling->rect.intersects(slot);
                                 });
        if (!taken)
            return slot;
        // Every row up to the top is full: the icons pile up on the first place.
        if (slot.top < 0)
            return icon_slot(system, *w.parent, 0);
    }
}

} // namespace

// A maximized window's client fills the parent's client; its frame lies beyond. A top-level
// window keeps its caption in view, since nothing else would show its title; a child's
// title shows in its frame's caption instead (as the MDI client does it).
Rect maximized_rect(System& system, const Window& w) {
    Rect area = w.parent ? Rect{0, 0, w.parent->client.width(), w.parent->client.height()} : Rect{};
    FrameSpec spec{area, w.style | WS_MAXIMIZE, w.ex_style, false, 0, false, true};
    FrameParts parts = system.style().layout_frame(spec);
    int left = parts.client.left - area.left;
    int top = w.is_child() ? parts.client.top - area.top : 0;
    int right = area.right - parts.client.right;
    int bottom = area.bottom - parts.client.bottom;
    return Rect{area.left - left, area.top - top, area.right + right, area.bottom + bottom};
}

bool System::show_window(Window& w, int command) {
    HWND hwnd = w.handle;
    bool was_visible = w.visible();
    bool activate = !w.is_child() && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                    command != SW_SHOWMINNOACTIVE && command != SW_HIDE && command != SW_MINIMIZE;

    auto reveal = [&](Window& x) {
        if (!x.visible()) {
            x.style |= WS_VISIBLE;
            send(x.handle, WM_SHOWWINDOW, TRUE, 0);
        }
        if (Window* again = tree_.window(x.handle)) {
            painter_.invalidate(*again, nullptr, true);
            painter_.invalidate_frame(*again);
            painter_.invalidate_screen(visible_rect(again), again);
        }
    };

    switch (command) {
    case SW_HIDE: {
        if (!was_visible)
            return false;
        Rect area = visible_rect(&w);
        send(hwnd, WM_SHOWWINDOW, FALSE, 0);
        Window* again = tree_.window(hwnd);
        if (again == nullptr)
            return true;
        again->style &= ~static_cast<DWORD>(WS_VISIBLE);
        painter_.invalidate_screen(area);
        if (focus_.focus() != nullptr && tree_.is_descendant(again, focus_.focus()))
            focus_.drop_focus();
        if (focus_.active() == again)
            focus_.activate_another(again);
        return true;
    }
    case SW_SHOWMAXIMIZED: {
        if (!w.maximized() && !w.minimized())
            w.restore_rect = w.rect;
        w.style = (w.style | WS_MAXIMIZE) & ~static_cast<DWORD>(WS_MINIMIZE);
        reveal(w);
        if (Window* again = tree_.window(hwnd))
            set_window_rect(*again, maximized_rect(*this, *again), true);
        break;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        if (!w.maximized() && !w.minimized())
            w.restore_rect = w.rect;
        w.style = (w.style | WS_MINIMIZE) & ~static_cast<DWORD>(WS_MAXIMIZE);
        reveal(w);
        if (Window* again = tree_.window(hwnd))
            set_window_rect(*again, minimized_slot(*this, *again), true);
        if (Window* again = tree_.window(hwnd)) {
            Window* focus = focus_.focus();
            if (focus != nullptr && tree_.is_descendant(again, focus) && focus != again)
                focus_.drop_focus();
            // Activation moves on to another window; a window alone stays active as an
            // icon, so the keyboard still reaches it (Alt+Space, Alt+F4).
            auto others = tree_.top_level_windows();
            bool another = std::any_of(others.begin(), others.end(), [&](const Window* top) {
                return top != again && top->visible() && top->enabled();
            });
            if (command == SW_MINIMIZE && focus_.active() == again && another)
                focus_.activate_another(again);
        }
        break;
    }
    case SW_SHOWNORMAL:
    case SW_RESTORE: {
        if (w.minimized() || w.maximized()) {
            w.style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
            reveal(w);
            if (Window* again = tree_.window(hwnd))
                set_window_rect(*again, again->restore_rect, true);
        } else {
            reveal(w);
        }
        break;
    }
    default: reveal(w); break;
    }
    Window* again = tree_.window(hwnd);
    if (again != nullptr && activate && again->visible() && !(again->style & WS_DISABLED))
        focus_.set_active(hwnd);
    return was_visible;
}

} // namespace win16::user
