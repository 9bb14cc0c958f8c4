// Moving and sizing a window with the mouse (caption and border drags) or the keyboard
// (the system menu's Move and Size).
#pragma once

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

// The command is SC_MOVE or SC_SIZE with the platform's low bits: SC_MOVE | HTCAPTION for a
// caption drag, SC_SIZE + the side (1 left ... 8 bottom right) for a border drag, the bare
// command for the keyboard.
void move_size_loop(System& system, HWND hwnd, WPARAM command, Point start);

} // namespace win16::user
