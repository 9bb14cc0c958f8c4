// SetCursor, and where the display shows the busy state while the wait cursor is up.
#include "win16/gdi/objects.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

namespace win16::user {

HCURSOR System::set_cursor(HCURSOR cursor) {
    HCURSOR old = cursor_;
    if (cursor == cursor_)
        return old;
    cursor_ = cursor;
    if (auto shape = gdi().cursor_shape(cursor)) {
        if (*shape == gdi::CursorShape::wait)
            driver_.set_busy_places(input_.cursor_pos(), busy_caption());
        driver_.set_cursor(*shape);
    }
    return old;
}

Rect System::busy_caption() {
    // The window the user waits on holds the capture (a copy's directory window), or else
    // the focus; its caption, or the nearest one above it (a maximized child has none).
    Window* w = focus_.capture() != nullptr ? focus_.capture()
                : focus_.focus() != nullptr ? focus_.focus()
                                            : focus_.active();
    for (; w != nullptr && w != &tree_.desktop(); w = w->parent) {
        if (!tree_.really_visible(w) || w->minimized())
            continue;
        Rect caption = frame_parts(*this, *w).caption;
        if (!caption.empty())
            return caption;
    }
    return {};
}

} // namespace win16::user
