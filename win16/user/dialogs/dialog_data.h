// What the window system keeps with a dialog window: its procedure, its default button,
// the control that had the focus when it was last active, and how it ended.
#pragma once

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

// The class of dialogs that name no class of their own (message boxes among them).
inline constexpr const char* dialog_class_name = "#32770";

struct DialogData : WindowData {
    DLGPROC proc = nullptr;
    int default_id = 0;        // the default push button's identifier; 0 when there is none
    HWND saved_focus = 0;      // the control to give the focus back to on activation
    bool select_saved = false; // select its text then: it gets the focus for the first time
    bool ended = false;        // EndDialog was called
    int result = 0;            // the value given to EndDialog
};

// The dialog data of a window, or null when it is not a dialog.
DialogData* dialog_data(System& system, HWND hwnd);

} // namespace win16::user
