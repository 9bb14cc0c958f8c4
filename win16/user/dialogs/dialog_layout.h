// A dialog's controls fitted to what the display shows of the texts they hold now: the
// display's style moves them where its texts take more room than the template gave.
#pragma once

#include <windows.h>

namespace win16::user {

class System;

void fit_dialog_controls(System& system, HWND dialog);

} // namespace win16::user
