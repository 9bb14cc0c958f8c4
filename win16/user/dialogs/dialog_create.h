// Building a dialog: its window, hidden, then its controls in order, then WM_INITDIALOG.
// The caller shows it (a modal loop, or CreateDialog for a template marked visible).
#pragma once

#include <memory>

#include <windows.h>

#include "win16/user/dialogs/dialog_data.h"
#include "win16/user/dialogs/dialog_template.h"

namespace win16::user {

class System;

// Returns the dialog, or 0 when it or one of its controls cannot be made. `data` may be a
// subclass of DialogData that the dialog's procedure needs (message boxes).
HWND create_dialog(System& system, const DialogPlan& plan, HWND owner, DLGPROC proc, LPARAM param,
                   std::unique_ptr<DialogData> data = nullptr);

} // namespace win16::user
