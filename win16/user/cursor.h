// The cursor the mouse pointer shows (SetCursor). While it is the wait cursor the display
// shows the busy state, at the pointer and on the caption of the window the user waits on.
#pragma once

#include <windows.h>

namespace win16::user {

class System;

class Cursor {
public:
    // The arrow to begin with, which is what a display shows when it starts.
    explicit Cursor(System& system);
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Returns the cursor that was set before.
    HCURSOR set(HCURSOR cursor);
    HCURSOR current() const { return cursor_; }

private:
    System& system_;
    HCURSOR cursor_ = 0;
};

} // namespace win16::user
