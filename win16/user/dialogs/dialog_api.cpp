// DialogBox, DialogBoxParam, CreateDialog and EndDialog.
#include <windows.h>

#include "win16/kernel/kernel.h"
#include "win16/user/dialogs/dialog_create.h"
#include "win16/user/dialogs/modal_loop.h"
#include "win16/user/environment.h"
#include "win16/user/system.h"

namespace {

using win16::user::System;

// Finds the template, turns it into a plan and builds the dialog, still hidden. If found is given
// it receives the template even when creation then fails, or null when there is none.
// WM_INITDIALOG has already run by the time this returns.
HWND create_from_template(System& s, HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc,
                          LPARAM param, const DLGRESOURCE** found) {
    const DLGRESOURCE* t = win16::user::Environment::current().kernel().find_dialog(instance, name);
    if (found != nullptr)
        *found = t;
    if (t == nullptr)
        return 0;
    win16::user::DialogPlan plan = win16::user::plan_from_template(s, *t, instance, owner);
    return win16::user::create_dialog(s, plan, owner, proc, param);
}

} // namespace

int DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc,
                   LPARAM init_param) {
    System& s = win16::user::system();
    // Taken before creation, because WM_INITDIALOG runs the caller's code and may change the input
    // state.
    win16::user::InputBefore before = win16::user::input_before(s);
    const DLGRESOURCE* t = nullptr;
    HWND dialog = create_from_template(s, instance, template_name, owner, proc, init_param, &t);
    // -1 covers a missing template, a failed creation and a dialog destroyed during WM_INITDIALOG.
    // Past this point t is not null.
    if (dialog == 0)
        return -1;
    // Read after WM_INITDIALOG, so a caption set there is the one reported to the observers.
    std::string caption = s.tree().window(dialog)->text;
    return win16::user::run_modal(s, dialog, before, (t->style & DS_SYSMODAL) != 0, [&] {
        win16::user::Environment::current().notify(
            [&](win16::EventObserver& o) { o.on_dialog(dialog, caption); });
    });
}

int DialogBox(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, template_name, owner, proc, 0);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc) {
    System& s = win16::user::system();
    const DLGRESOURCE* t = nullptr;
    HWND dialog = create_from_template(s, instance, template_name, owner, proc, 0, &t);
    if (dialog == 0)
        return 0;
    // create_dialog leaves WS_VISIBLE out, so the template's wish to be seen is met here, once the
    // controls are filled.
    if (t->style & WS_VISIBLE) {
        if (win16::user::Window* w = s.tree().window(dialog))
            s.show_window(*w, SW_SHOWNORMAL);
    }
    return s.tree().window(dialog) != nullptr ? dialog : 0;
}

void EndDialog(HWND dialog, int result) {
    System& s = win16::user::system();
    win16::user::DialogData* d = win16::user::dialog_data(s, dialog);
    if (d == nullptr)
        return;
    // The result is also kept in the dialog's data, so it is recorded even when WM_INITDIALOG ends
    // the dialog before its modal loop begins. The window is not destroyed here.
    d->ended = true;
    d->result = result;
    s.modal_loops().end(dialog, result);
}
