// The control classes' window procedures.
#pragma once

#include <windows.h>

namespace win16::user {

// Declares the procedures the four control classes are registered with; each takes one message for
// a window and returns its result.
LRESULT button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listbox_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win16::user
