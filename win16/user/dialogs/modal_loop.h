// The modal loop of dialogs and message boxes: a nested loop on the one queue that runs
// until the dialog ends, with its owner (its top-level window) disabled meanwhile.
#pragma once

#include <functional>

#include <windows.h>

namespace win16::user {

class System;

// Where the user was before a modal window came up, taken before it is built (its
// procedure may activate it while initialising) and given back after it ends.
struct InputBefore {
    HWND active = 0;
    HWND focus = 0;
};
InputBefore input_before(const System& system);

// Shows the dialog, runs its loop and destroys it. `shown` is called once it shows. A
// system-modal dialog, or one that opens while a system-modal window is up, takes every
// input while it runs. Returns the value given to EndDialog, or -1 when the dialog went
// without one (destroyed with its owner, or the program is quitting).
int run_modal(System& system, HWND dialog, const InputBefore& before, bool system_modal,
              const std::function<void()>& shown);

} // namespace win16::user
