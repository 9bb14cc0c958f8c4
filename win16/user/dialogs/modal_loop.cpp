#include "win16/user/dialogs/modal_loop.h"

#include "win16/user/dialogs/dialog_data.h"
#include "win16/user/dialogs/dialog_manager.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

bool takes_input(System& s, HWND hwnd) {
    Window* w = s.tree().window(hwnd);
    return w != nullptr && s.tree().really_visible(w) && s.tree().really_enabled(w);
}

bool ended(System& s, HWND dialog, const ModalLoop& loop) {
    DialogData* d = dialog_data(s, dialog);
    return d == nullptr || d->ended || loop.done;
}

} // namespace

InputBefore input_before(const System& system) {
    return {system.focus_state().active_handle(), system.focus_state().focus_handle()};
}

int run_modal(System& s, HWND dialog, const InputBefore& before, bool system_modal,
              const std::function<void()>& shown) {
    Window* w = s.tree().window(dialog);
    if (w == nullptr)
        return -1;
    HWND owner = w->owner != nullptr ? w->owner->handle : 0;
    // An owner that an outer modal window has disabled already stays so afterwards.
    bool disabled_owner = false;
    if (Window* o = s.tree().window(owner); o != nullptr && o->enabled()) {
        s.enable_window(*o, false);
        disabled_owner = true;
    }
    HWND outer_system_modal = s.focus_state().system_modal();
    ModalLoop& loop = s.modal_loops().push(dialog);

    if (!ended(s, dialog, loop)) {
        if (Window* again = s.tree().window(dialog))
            s.show_window(*again, SW_SHOWNORMAL);
        if (system_modal || outer_system_modal != 0)
            s.focus_state().set_system_modal(dialog);
        if (shown)
            shown();
    }
    while (!ended(s, dialog, loop)) {
        MSG msg;
        s.queue().next_message(msg, 0, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            // The program is ending: every loop ends, the outermost last.
            s.queue().post_quit(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    DialogData* d = dialog_data(s, dialog);
    int result = d != nullptr && d->ended ? d->result : -1;
    s.modal_loops().pop();
    if (s.focus_state().system_modal() == dialog || s.focus_state().system_modal() == 0)
        s.focus_state().set_system_modal(
            s.tree().window(outer_system_modal) != nullptr ? outer_system_modal : 0);
    if (Window* o = s.tree().window(owner); o != nullptr && disabled_owner)
        s.enable_window(*o, true);
    if (Window* again = s.tree().window(dialog)) {
        // Hidden first, so the activation it leaves goes where it belongs.
        s.show_window(*again, SW_HIDE);
        s.destroy_window(dialog);
    }
    HWND back = before.active != dialog && takes_input(s, before.active) ? before.active : owner;
    if (takes_input(s, back)) {
        s.focus_state().set_active(back);
        Window* b = s.tree().window(back);
        Window* f = s.tree().window(before.focus);
        if (b != nullptr && f != nullptr && s.tree().is_descendant(b, f) &&
            takes_input(s, before.focus))
            s.focus_state().set_focus(before.focus);
    }
    // What the dialog covered is painted before the caller goes on, so that a long operation
    // begun on OK (a copy) runs under the windows it works in, not under the dialog's image.
    s.painter().paint_all_pending();
    s.driver().present();
    return result;
}

} // namespace win16::user
