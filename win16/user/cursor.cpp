#include "win16/user/cursor.h"

#include "win16/gdi/objects.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// The caption that shows the busy state; empty if none does.
Rect busy_caption(System& system) {
    // The window the user waits on holds the capture (a copy's directory window), or else
    // the focus; its caption, or the nearest one above it (a maximized child has none).
    const Focus& focus = system.focus_state();
    Window* w = focus.capture() != nullptr ? focus.capture()
                : focus.focus() != nullptr ? focus.focus()
                                           : focus.active();
    for (; w != nullptr && w != &system.tree().desktop(); w = w->parent) {
        if (!system.tree().really_visible(w) || w->minimized())
            continue;
        Rect caption = frame_parts(system, *w).caption;
        if (!caption.empty())
            return caption;
    }
    return {};
}

} // namespace

Cursor::Cursor(System& system)
    : system_(system), cursor_(system.gdi().cursor_handle(gdi::CursorShape::arrow)) {}

HCURSOR Cursor::set(HCURSOR cursor) {
    HCURSOR old = cursor_;
    if (cursor == cursor_)
        return old;
    cursor_ = cursor;
    if (auto shape = system_.gdi().cursor_shape(cursor)) {
        if (*shape == gdi::CursorShape::wait)
            system_.driver().set_busy_places(system_.input().cursor_pos(), busy_caption(system_));
        system_.driver().set_cursor(*shape);
    }
    return old;
}

} // namespace win16::user
