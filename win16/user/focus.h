// Which window has the keyboard focus, which top-level window is active, which has the
// mouse captured, and which system-modal window keeps the input to itself. Setting the
// focus or activation tells the windows that lose and gain it.
#pragma once

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

class Focus {
public:
    explicit Focus(System& system) : system_(system) {}
    Focus(const Focus&) = delete;
    Focus& operator=(const Focus&) = delete;

    // SetFocus: activates the window's top-level window first. Returns the old focus.
    HWND set_focus(HWND hwnd);
    Window* focus() const { return focus_; }
    HWND focus_handle() const { return focus_ ? focus_->handle : 0; }
    // Takes the focus away, telling the window that had it.
    void drop_focus();
    // Forgets the focus without a word (its window is going).
    void forget_focus() { focus_ = nullptr; }

    // Activates a top-level window (a child's top-level window), bringing it and what it
    // owns to the top. Returns the old active window.
    HWND set_active(HWND hwnd, bool by_click = false);
    Window* active() const { return active_; }
    HWND active_handle() const { return active_ ? active_->handle : 0; }
    // Activates the top window that can be, other than `except`; none when there is none.
    void activate_another(const Window* except);

    HWND set_capture(HWND hwnd);
    void release_capture() { capture_ = nullptr; }
    Window* capture() const { return capture_; }
    HWND capture_handle() const { return capture_ ? capture_->handle : 0; }

    void set_system_modal(HWND hwnd) { system_modal_ = hwnd; }
    HWND system_modal() const { return system_modal_; }

    // A destroyed window holds none of these any more.
    void forget(const Window& w);

private:
    System& system_;
    Window* focus_ = nullptr;
    Window* active_ = nullptr;
    Window* capture_ = nullptr;
    HWND system_modal_ = 0;
};

} // namespace win16::user
