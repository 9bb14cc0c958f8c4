// The system menu of a window: Restore, Move, Size, Minimize, Maximize and Close (and Next
// for an MDI child), greyed as the window's state rules them out.
#pragma once

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

bool is_mdi_child(const Window& w);
// The window's system menu, made on first use; 0 when it cannot be made.
HMENU system_menu_of(System& system, const Window& w);
// Greys what the window's state rules out; done each time the menu opens.
void update_system_menu(System& system, const Window& w, HMENU menu);

} // namespace win16::user
