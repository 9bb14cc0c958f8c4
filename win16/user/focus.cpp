// Focus, activation of top-level windows and mouse capture.
#include "win16/user/focus.h"
#include "win16/user/system.h"

namespace win16::user {

HWND Focus::set_focus(HWND hwnd) {
    Window* w = system_.tree().window(hwnd);
    // Handle 0 is a valid request that leaves no window with the focus. A nonzero handle that
    // names no window changes nothing and returns 0.
    if (hwnd != 0 && w == nullptr)
        return 0;
    HWND old = focus_ ? focus_->handle : 0;
    if (w == focus_)
        return old;
    if (w != nullptr) {
        Window* top = system_.tree().top_level_of(w);
        if (top != nullptr && top != active_) {
            set_active(top->handle, false);
            // A window procedure can set the focus itself while it handles WM_ACTIVATE. If it
            // chose this window, going on would send it a second WM_SETFOCUS.
            if (focus_ == system_.tree().window(hwnd))
                return old;
        }
    }
    if (focus_ != nullptr)
        system_.send(focus_->handle, WM_KILLFOCUS, hwnd, 0);
    // Looked up again because the WM_KILLFOCUS handler may have destroyed the window. The focus is
    // then empty and no WM_SETFOCUS goes out.
    focus_ = system_.tree().window(hwnd);
    if (focus_ != nullptr)
        system_.send(hwnd, WM_SETFOCUS, old, 0);
    return old;
}

void Focus::drop_focus() {
    if (focus_ == nullptr)
        return;
    HWND lost = focus_->handle;
    // Cleared before the message, so the handler already sees no focus, and a focus it sets itself
    // is not wiped out afterwards.
    focus_ = nullptr;
    system_.send(lost, WM_KILLFOCUS, 0, 0);
}

HWND Focus::set_active(HWND hwnd, bool by_click) {
    Window* w = system_.tree().window(hwnd);
    if (w != nullptr && w->is_child())
        w = system_.tree().top_level_of(w);
    HWND old = active_ ? active_->handle : 0;
    if (w == active_)
        return old;
    HWND target = w ? w->handle : 0;
    if (active_ != nullptr) {
        HWND old_handle = active_->handle;
        system_.send(old_handle, WM_NCACTIVATE, FALSE, 0);
        system_.send(old_handle, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(target, 0));
    }
    // The deactivation messages may have destroyed the target, so it is found by handle again. If
    // it is gone, no window is active.
    active_ = system_.tree().window(target);
    if (active_ == nullptr)
        return old;
    system_.bring_to_top(*active_);
    // What the active window owns stays above it.
    for (Window* top : system_.tree().top_level_windows()) {
        if (top->owner == active_ && top->visible())
            system_.bring_to_top(*top);
    }
    system_.send(target, WM_NCACTIVATE, TRUE, 0);
    if (Window* again = system_.tree().window(target))
        system_.send(target, WM_ACTIVATE, by_click ? WA_CLICKACTIVE : WA_ACTIVE,
                     MAKELPARAM(old, again->minimized() ? 1 : 0));
    // A focus left behind in the window that lost activation goes.
    if (focus_ != nullptr && active_ != nullptr && !system_.tree().is_descendant(active_, focus_))
        drop_focus();
    return old;
}

void Focus::activate_another(const Window* except) {
    Window* candidate = nullptr;
    for (Window* top : system_.tree().top_level_windows()) {
        if (top == except || !top->visible() || !top->enabled())
            continue;
        candidate = top;
        break;
    }
    // Cleared first, so set_active sends no WM_NCACTIVATE or WM_ACTIVATE to the window being left
    // and reports 0 as the old one to the next.
    active_ = nullptr;
    if (candidate == nullptr) {
        drop_focus();
        return;
    }
    set_active(candidate->handle, false);
}

HWND Focus::set_capture(HWND hwnd) {
    HWND old = capture_ ? capture_->handle : 0;
    capture_ = system_.tree().window(hwnd);
    return old;
}

void Focus::forget(const Window& w) {
    if (focus_ == &w)
        focus_ = nullptr;
    if (capture_ == &w)
        capture_ = nullptr;
    if (active_ == &w)
        active_ = nullptr;
    // The system-modal window is held as a handle, not a pointer, so it is compared by handle.
    if (system_modal_ == w.handle)
        system_modal_ = 0;
}

} // namespace win16::user
