// The dialog manager: the keyboard interface of dialogs (Tab and Shift+Tab over the tab
// stops, arrows within a group, Enter for the default action, Escape for Cancel, mnemonics)
// and the default push button, which follows the focus.
#pragma once

#include <windows.h>

namespace win16::user {

class System;

// The first control with WS_TABSTOP that is visible and enabled, in z-order; 0 if none.
HWND first_tab_item(System& system, HWND dialog);
// Gives a control of the dialog the focus; an edit field gets its whole text selected
// when `select_text` is set.
void focus_control(System& system, HWND dialog, HWND control, bool select_text);
// The focused push button shows as the default; when no push button has the focus, the
// dialog's default button does.
void check_default_button(System& system, HWND dialog);

} // namespace win16::user
