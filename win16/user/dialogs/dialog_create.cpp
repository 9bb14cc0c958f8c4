#include "win16/user/dialogs/dialog_create.h"

#include <strings.h>

#include "win16/user/dialogs/dialog_layout.h"
#include "win16/user/dialogs/dialog_manager.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

bool is_default_push_button(const DialogItemPlan& item) {
    return strcasecmp(item.class_name.c_str(), "button") == 0 &&
           (item.style & 0x0F) == BS_DEFPUSHBUTTON;
}

} // namespace

HWND create_dialog(System& system, const DialogPlan& plan, HWND owner, DLGPROC proc, LPARAM param,
                   std::unique_ptr<DialogData> data) {
    CreateParams p;
    p.ex_style = plan.ex_style;
    p.class_name = plan.class_name.empty() ? dialog_class_name : plan.class_name;
    p.window_name = plan.caption;
    // Built hidden: nothing shows until its controls are in place and initialised.
    p.style = plan.style & ~static_cast<DWORD>(WS_VISIBLE);
    p.x = plan.window.left;
    p.y = plan.window.top;
    p.width = plan.window.width();
    p.height = plan.window.height();
    p.parent = owner;
    p.instance = plan.instance;
    HWND dialog = system.create_window(p);
    Window* w = system.tree().window(dialog);
    if (w == nullptr)
        return 0;
    w->data = data != nullptr ? std::move(data) : std::make_unique<DialogData>();

    for (const DialogItemPlan& item : plan.items) {
        CreateParams c;
        // Controls of a dialog do not tell it of their own creation and clicks, as on the
        // platform; the dialog hears of them through WM_COMMAND.
        c.ex_style = WS_EX_NOPARENTNOTIFY;
        c.class_name = item.class_name;
        c.window_name = item.text;
        c.style = (item.style | WS_CHILD) & ~static_cast<DWORD>(WS_POPUP);
        c.x = item.rect.left;
        c.y = item.rect.top;
        c.width = item.rect.width();
        c.height = item.rect.height();
        c.parent = dialog;
        c.menu = static_cast<HMENU>(static_cast<WORD>(item.id));
        c.instance = plan.instance;
        if (system.create_window(c) == 0 || system.tree().window(dialog) == nullptr) {
            system.destroy_window(dialog);
            return 0;
        }
        if (DialogData* d = dialog_data(system, dialog);
            d != nullptr && d->default_id == 0 && is_default_push_button(item))
            d->default_id = item.id;
    }
    fit_dialog_controls(system, dialog);

    DialogData* d = dialog_data(system, dialog);
    if (d == nullptr)
        return 0;
    d->proc = proc;
    HWND first = first_tab_item(system, dialog);
    LRESULT wants_focus = system.send(dialog, WM_INITDIALOG, first, param);
    if (system.tree().window(dialog) == nullptr)
        return 0;
    if (wants_focus && first != 0 && system.tree().window(first) != nullptr) {
        // The dialog is not active yet: the focus goes to the control when it is.
        if (system.focus_state().active_handle() == dialog)
            focus_control(system, dialog, first, true);
        else if (DialogData* again = dialog_data(system, dialog)) {
            again->saved_focus = first;
            again->select_saved = true;
        }
    }
    // The procedure has filled its controls: fit them again to the texts they now hold.
    fit_dialog_controls(system, dialog);
    return system.tree().window(dialog) != nullptr ? dialog : 0;
}

} // namespace win16::user
