// DefDlgProc, the window procedure of the dialog class: the dialog's own procedure sees
// each message first, and what it leaves (returns FALSE for) gets the default handling:
// the focus kept and given back with activation, Close turned into Cancel, the default
// button's identifier, WM_NEXTDLGCTL.
#include "win16/user/dialogs/dialog_data.h"
#include "win16/user/dialogs/dialog_manager.h"
#include "win16/user/system.h"
#include "win16/user/system_classes.h"
#include "win16/user/window_class.h"

namespace win16::user {

DialogData* dialog_data(System& system, HWND hwnd) {
    Window* w = system.tree().window(hwnd);
    return w != nullptr ? w->data_as<DialogData>() : nullptr;
}

namespace {

// A control inside the dialog that shows and takes input when the dialog does (which may
// still be hidden while it initialises).
bool can_take_focus(System& s, HWND dialog, HWND control) {
    Window* d = s.tree().window(dialog);
    Window* c = s.tree().window(control);
    if (d == nullptr || c == nullptr || c == d || !s.tree().is_descendant(d, c))
        return false;
    for (; c != d; c = c->parent) {
        if (!c->visible() || !c->enabled())
            return false;
    }
    return true;
}

void save_focus(System& s, HWND dialog) {
    DialogData* d = dialog_data(s, dialog);
    HWND focus = s.focus_state().focus_handle();
    if (d != nullptr && focus != dialog && can_take_focus(s, dialog, focus)) {
        d->saved_focus = focus;
        d->select_saved = false;
    }
}

// The focus goes back to the control that had it, else to the first tab stop; with no
// control to take it, the dialog keeps it.
void restore_focus(System& s, HWND dialog) {
    DialogData* d = dialog_data(s, dialog);
    HWND target = 0;
    bool select = false;
    if (d != nullptr && can_take_focus(s, dialog, d->saved_focus)) {
        target = d->saved_focus;
        select = d->select_saved;
        d->select_saved = false;
    } else {
        target = first_tab_item(s, dialog);
    }
    if (target != 0 && s.focus_state().focus_handle() != target)
        focus_control(s, dialog, target, select);
    else
        check_default_button(s, dialog);
}

void next_control(System& s, HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = 0;
    if (LOWORD(lParam) != 0)
        target = static_cast<HWND>(wParam);
    else
        target = GetNextDlgTabItem(dialog, s.focus_state().focus_handle(), wParam != 0);
    if (can_take_focus(s, dialog, target))
        focus_control(s, dialog, target, true);
}

LRESULT default_dialog_handling(System& s, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            save_focus(s, hwnd);
        else
            restore_focus(s, hwnd);
        return 0;
    case WM_SETFOCUS: restore_focus(s, hwnd); return 0;
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(hwnd, IDCANCEL);
        if (Window* c = s.tree().window(cancel); c != nullptr && !c->enabled()) {
            s.beep(0);
            return 0;
        }
        s.queue().post(hwnd, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
        return 0;
    }
    case WM_NEXTDLGCTL: next_control(s, hwnd, wParam, lParam); return 0;
    case DM_GETDEFID: {
        DialogData* d = dialog_data(s, hwnd);
        if (d == nullptr || d->default_id == 0)
            return 0;
        return MAKELONG(d->default_id, DC_HASDEFID);
    }
    case DM_SETDEFID:
        if (DialogData* d = dialog_data(s, hwnd)) {
            d->default_id = static_cast<std::int16_t>(wParam);
            check_default_button(s, hwnd);
        }
        return TRUE;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void register_dialog_classes(ClassRegistry& classes) {
    classes.register_system_class(dialog_class_name, CS_SAVEBITS, DefDlgProc, 0, 0,
                                  static_cast<HBRUSH>(COLOR_WINDOW + 1));
}

} // namespace win16::user

LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    win16::user::System& s = win16::user::system();
    if (win16::user::DialogData* d = win16::user::dialog_data(s, hwnd);
        d != nullptr && d->proc != nullptr) {
        BOOL handled = d->proc(hwnd, message, wParam, lParam);
        if (handled)
            return handled;
        if (s.tree().window(hwnd) == nullptr)
            return 0;
    }
    return win16::user::default_dialog_handling(s, hwnd, message, wParam, lParam);
}
