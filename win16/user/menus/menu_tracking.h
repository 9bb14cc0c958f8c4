// Opening menus from a window's frame: the menu bar by mouse or keyboard, the system menu.
#pragma once

#include <windows.h>

namespace win16::user {

class System;

// WM_SYSCOMMAND with SC_MOUSEMENU (low bits: the hit code, HTMENU or HTSYSMENU; lParam the
// screen point) or SC_KEYMENU (lParam: the mnemonic typed with Alt, 0 for F10, ' ' for the
// system menu).
void track_frame_menu(System& system, HWND hwnd, WPARAM command, LPARAM lParam);

} // namespace win16::user
