// Focus, activation of top-level windows, mouse capture, enabling, cursors and beeps.
#include "win16/gdi/objects.h"
#include "win16/user/environment.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

namespace win16::user {

HWND System::set_focus(HWND hwnd) {
    Window* w = window(hwnd);
    if (hwnd != 0 && w == nullptr)
        return 0;
    HWND old = focus();
    if (w == focus_)
        return old;
    if (w != nullptr) {
        Window* top = top_level_of(w);
        if (top != nullptr && top != active_) {
            set_active(top->handle);
            if (focus_ == window(hwnd))
                return old;
        }
    }
    if (focus_ != nullptr)
        send(focus_->handle, WM_KILLFOCUS, hwnd, 0);
    focus_ = window(hwnd);
    if (focus_ != nullptr)
        send(hwnd, WM_SETFOCUS, old, 0);
    return old;
}

HWND System::set_active(HWND hwnd, bool by_click) {
    Window* w = window(hwnd);
    if (w != nullptr && w->is_child())
        w = top_level_of(w);
    HWND old = active();
    if (w == active_)
        return old;
    HWND target = w ? w->handle : 0;
    if (active_ != nullptr) {
        HWND old_handle = active_->handle;
        send(old_handle, WM_NCACTIVATE, FALSE, 0);
        send(old_handle, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(target, 0));
    }
    active_ = window(target);
    if (active_ == nullptr)
        return old;
    bring_to_top(*active_);
    // What the active window owns stays above it.
    for (Window* top : top_level_windows()) {
        if (top->owner == active_ && top->visible())
            bring_to_top(*top);
    }
    send(target, WM_NCACTIVATE, TRUE, 0);
    if (Window* again = window(target))
        send(target, WM_ACTIVATE, by_click ? WA_CLICKACTIVE : WA_ACTIVE,
             MAKELPARAM(old, again->minimized() ? 1 : 0));
    // A focus left behind in the window that lost activation goes.
    if (focus_ != nullptr && active_ != nullptr && !is_descendant(active_, focus_)) {
        HWND lost = focus_->handle;
        focus_ = nullptr;
        send(lost, WM_KILLFOCUS, 0, 0);
    }
    return old;
}

void System::activate_another(const Window* except) {
    Window* candidate = nullptr;
    for (Window* top : top_level_windows()) {
        if (top == except || !top->visible() || !top->enabled())
            continue;
        candidate = top;
        break;
    }
    if (candidate == nullptr) {
        active_ = nullptr;
        if (focus_ != nullptr) {
            HWND lost = focus_->handle;
            focus_ = nullptr;
            send(lost, WM_KILLFOCUS, 0, 0);
        }
        return;
    }
    active_ = nullptr;
    set_active(candidate->handle);
}

HWND System::set_capture(HWND hwnd) {
    HWND old = capture();
    capture_ = window(hwnd);
    return old;
}

void System::release_capture() { capture_ = nullptr; }

bool System::enable_window(Window& w, bool enable) {
    bool was_disabled = !w.enabled();
    if (was_disabled == !enable)
        return was_disabled;
    HWND hwnd = w.handle;
    if (enable)
        w.style &= ~static_cast<DWORD>(WS_DISABLED);
    else
        w.style |= WS_DISABLED;
    if (!enable && focus_ != nullptr && is_descendant(&w, focus_)) {
        HWND lost = focus_->handle;
        focus_ = nullptr;
        send(lost, WM_KILLFOCUS, 0, 0);
    }
    if (!enable && capture_ == &w)
        capture_ = nullptr;
    send(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (Window* again = window(hwnd)) {
        invalidate(*again, nullptr, true);
        invalidate_frame(*again);
    }
    return was_disabled;
}

HCURSOR System::set_cursor(HCURSOR cursor) {
    HCURSOR old = cursor_;
    if (cursor == cursor_)
        return old;
    cursor_ = cursor;
    if (auto shape = gdi().cursor_shape(cursor)) {
        if (*shape == gdi::CursorShape::wait)
            driver_.set_busy_places(cursor_pos_, busy_caption());
        driver_.set_cursor(*shape);
    }
    return old;
}

Rect System::busy_caption() {
    // The window the user waits on holds the capture (a copy's directory window), or else
    // the focus; its caption, or the nearest one above it (a maximized child has none).
    Window* w = capture_ != nullptr ? capture_ : focus_ != nullptr ? focus_ : active_;
    for (; w != nullptr && w != desktop_; w = w->parent) {
        if (!really_visible(w) || w->minimized())
            continue;
        Rect caption = frame_parts(*this, *w).caption;
        if (!caption.empty())
            return caption;
    }
    return {};
}

void System::beep(UINT type) {
    driver_.beep();
    environment_.notify([&](EventObserver& o) { o.on_beep(type); });
}

} // namespace win16::user
