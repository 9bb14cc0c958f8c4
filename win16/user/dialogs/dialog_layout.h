// A dialog's controls fitted to the display's cells (see control_fit.h), from the texts
// they hold now.
#pragma once

#include <windows.h>

namespace win16::user {

class System;

void fit_dialog_to_cells(System& system, HWND dialog);

} // namespace win16::user
