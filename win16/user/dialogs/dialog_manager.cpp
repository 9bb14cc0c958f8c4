// IsDialogMessage, GetNextDlgTabItem and GetNextDlgGroupItem: the dialog manager.
#include "win16/user/dialogs/dialog_manager.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "win16/user/dialogs/dialog_data.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// The dialog's control that holds a window, or null when the window is not inside it.
Window* control_of(System& s, const Window& dialog, HWND hwnd) {
    // The climb goes up to the dialog's direct child, so a focused window nested inside a control
    // counts as that control. The dialog itself yields null.
    Window* w = s.tree().window(hwnd);
    while (w != nullptr && w->parent != &dialog) {
        // A window that is not a child ends the climb: whatever its parent link says, it is not
        // part of the dialog's contents.
        if (!w->is_child())
            return nullptr;
        w = w->parent;
    }
    return w;
}

// The control's own procedure answers. Passing the message lets it decide for that one key; null
// asks in general. As this is a send, program code may run before it returns.
UINT dialog_code(System& s, HWND hwnd, const MSG* msg = nullptr) {
    return static_cast<UINT>(s.send(hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)));
}

// Judged by the control's reply and not by its class, so any control that answers with either code
// takes part in the default button handling.
bool is_push_button(UINT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

bool usable(const Window& c) { return c.visible() && c.enabled(); }

// Sign extension makes a stored 0xFFFF read as -1, the same form press_default gives the
// identifier from DM_GETDEFID.
int control_id(const Window& c) { return static_cast<std::int16_t>(c.id); }

HWND item(const Window& dialog, int id) {
    for (const Window* c : dialog.children) {
        if (control_id(*c) == id)
            return c->handle;
    }
    return 0;
}

// Gives -1 for null or a control not in the list. press_mnemonic relies on this: adding 1 makes it
// start at index 0.
int index_of(const std::vector<Window*>& controls, const Window* c) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == c)
            return static_cast<int>(i);
    }
    return -1;
}

// The next tab stop after `from` (from the first or the last when null), round the dialog;
// `from` itself when there is no other.
Window* next_tab(const Window& dialog, Window* from, bool previous) {
    const auto& controls = dialog.children;
    int n = static_cast<int>(controls.size());
    int start = index_of(controls, from);
    for (int k = 1; k <= n; ++k) {
        // Adding n before the last remainder keeps the index positive when going back: with n = 5,
        // start = 1 and k = 3, -2 becomes 3. Without a start, the walk begins at index 0, or at n
        // - 1 when going back.
        int i =
            start < 0 ? (previous ? n - k : k - 1) : ((start + (previous ? -k : k)) % n + n) % n;
        Window* c = controls[static_cast<std::size_t>(i)];
        if ((c->style & WS_TABSTOP) && usable(*c))
            return c;
    }
    return from;
}

// The next control of `from`'s group (which starts at a control with WS_GROUP and runs to
// the next one), round the group; `from` itself when there is no other.
Window* next_in_group(System& s, const Window& dialog, Window* from, bool previous,
                      bool skip_statics) {
    const auto& controls = dialog.children;
    int n = static_cast<int>(controls.size());
    int at = index_of(controls, from);
    if (at < 0)
        return from;
    // The group begins at the nearest WS_GROUP at or before the control, or at index 0 when there
    // is none.
    int start = at;
    while (start > 0 && !(controls[static_cast<std::size_t>(start)]->style & WS_GROUP))
        --start;
    // The search for the end starts one past the control, so that its own WS_GROUP does not close
    // the group at once.
    int end = at + 1;
    while (end < n && !(controls[static_cast<std::size_t>(end)]->style & WS_GROUP))
        ++end;
    int length = end - start;
    for (int k = 1; k < length; ++k) {
        // Wraps inside the group: in one spanning indexes 3 to 5, a step forward from 5 gives 3 +
        // (2 + 1) % 3 = 3, and a step back from 3 gives 5.
        int i = start + ((at - start + (previous ? -k : k)) % length + length) % length;
        Window* c = controls[static_cast<std::size_t>(i)];
        if (!usable(*c) || (skip_statics && (dialog_code(s, c->handle) & DLGC_STATIC)))
            continue;
        return c;
    }
    return from;
}

// The character after a single '&', in lower case; 0 when the text has no mnemonic.
char mnemonic_of(std::string_view text) {
    // A doubled '&' is a literal one and is stepped over whole: "Save && E&xit" gives 'x'. The
    // bound keeps a trailing '&' from reading past the end.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// Sends what a click on the control would send: the identifier in wParam, the handle and
// BN_CLICKED in lParam. The handle is 0 when no control has the identifier.
void send_command(System& s, HWND dialog, int id, HWND control) {
    s.send(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control, BN_CLICKED));
}

// Enter: the focused push button, else the default button, else IDOK.
void press_default(System& s, HWND dialog) {
    Window* d = s.tree().window(dialog);
    if (d == nullptr)
        return;
    Window* focus = control_of(s, *d, s.focus_state().focus_handle());
    int id = IDOK;
    HWND button = 0;
    if (focus != nullptr && is_push_button(dialog_code(s, focus->handle))) {
        id = control_id(*focus);
        button = focus->handle;
    } else {
        auto def = static_cast<DWORD>(s.send(dialog, DM_GETDEFID, 0, 0));
        // Without DC_HASDEFID in the high word the low word means nothing, and IDOK stands.
        if (HIWORD(def) == DC_HASDEFID)
            id = static_cast<std::int16_t>(LOWORD(def));
        // The dialog's procedure has just run and may have destroyed the window, so the old
        // pointer must not be used.
        if ((d = s.tree().window(dialog)) == nullptr)
            return;
        button = item(*d, id);
    }
    // A disabled button refuses the key with a beep. An identifier without a control is still
    // sent, so a dialog with no OK button hears about Enter.
    if (Window* b = s.tree().window(button); b != nullptr && !b->enabled()) {
        s.beep(0);
        return;
    }
    send_command(s, dialog, id, button);
}

void press_cancel(System& s, HWND dialog) {
    Window* d = s.tree().window(dialog);
    if (d == nullptr)
        return;
    // The same rule as for Enter: IDCANCEL is sent even when the dialog has no such control, and
    // only a disabled one blocks it.
    HWND cancel = item(*d, IDCANCEL);
    if (Window* b = s.tree().window(cancel); b != nullptr && !b->enabled()) {
        s.beep(0);
        return;
    }
    send_command(s, dialog, IDCANCEL, cancel);
}

// A mnemonic typed in a dialog: a push button is pressed; a label hands the focus to the
// control after it; any other control takes the focus.
bool press_mnemonic(System& s, HWND dialog, char typed) {
    char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    Window* d = s.tree().window(dialog);
    if (d == nullptr || wanted == 0)
        return false;
    // Handles are copied because asking for dialog codes runs control procedures, which may change
    // the child list during the loop.
    std::vector<HWND> controls;
    for (const Window* c : d->children)
        controls.push_back(c->handle);
    int n = static_cast<int>(controls.size());
    // The search starts after the focused control and comes to it last, so repeating a letter
    // shared by several controls moves on among them. With four controls and the focus at index 2,
    // the order is 3, 0, 1, 2.
    int start = index_of(d->children, control_of(s, *d, s.focus_state().focus_handle())) + 1;
    for (int k = 0; k < n; ++k) {
        Window* c = s.tree().window(controls[static_cast<std::size_t>((start + k) % n)]);
        if (c == nullptr || !usable(*c))
            continue;
        UINT code = dialog_code(s, c->handle);
        bool label = (code & DLGC_STATIC) != 0;
        // Only labels and buttons carry mnemonics; an '&' typed into an edit field is just text.
        if (!label && !(code & DLGC_BUTTON))
            continue;
        // With SS_NOPREFIX a label shows '&' literally, so it marks no mnemonic there.
        if ((label && (c->style & SS_NOPREFIX)) || mnemonic_of(c->text) != wanted)
            continue;
        HWND hwnd = c->handle;
        if (label) {
            // The focus goes to the next tab stop after the label, passing over controls that are
            // not one. The key counts as handled even when there is nowhere to go.
            if (Window* next = next_tab(*d, c, false); next != nullptr && next != c)
                focus_control(s, dialog, next->handle, true);
        } else {
            focus_control(s, dialog, hwnd, false);
            if (is_push_button(code))
                send_command(s, dialog, control_id(*c), hwnd);
        }
        return true;
    }
    return false;
}

// The keys the dialog manager takes before the control with the focus sees them.
bool dialog_key(System& s, HWND dialog, const MSG& msg) {
    UINT code = dialog_code(s, msg.hwnd, &msg);
    // A control that wants all keys gets Enter and Escape too, so this test comes before the
    // switch.
    if (code & DLGC_WANTALLKEYS)
        return false;
    Window* d = s.tree().window(dialog);
    if (d == nullptr)
        return false;
    Window* from = control_of(s, *d, s.focus_state().focus_handle());
    switch (msg.wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return false;
        // With the focus outside the dialog's controls, `from` is null and Tab lands on the first
        // tab stop, or the last with Shift.
        Window* next = next_tab(*d, from, s.input().key_state(VK_SHIFT) != 0);
        if (next != nullptr && next != from)
            focus_control(s, dialog, next->handle, true);
        // Handled even when the focus stays put, so the Tab is neither translated nor dispatched
        // to the control.
        return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (code & DLGC_WANTARROWS)
            return false;
        bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
        // Labels are skipped, and arrows do nothing when no control of the dialog has the focus.
        Window* next = from != nullptr ? next_in_group(s, *d, from, back, true) : nullptr;
        if (next != nullptr && next != from)
            focus_control(s, dialog, next->handle, false);
        return true;
    }
    case VK_RETURN: press_default(s, dialog); return true;
    case VK_ESCAPE: press_cancel(s, dialog); return true;
    default: return false;
    }
}

} // namespace

HWND first_tab_item(System& system, HWND dialog) {
    Window* d = system.tree().window(dialog);
    Window* first = d != nullptr ? next_tab(*d, nullptr, false) : nullptr;
    return first != nullptr ? first->handle : 0;
}

void focus_control(System& system, HWND dialog, HWND control, bool select_text) {
    system.focus_state().set_focus(control);
    // A focus handler may have passed the focus on, so the selection is set only if this control
    // really holds it and reports DLGC_HASSETSEL. The range 0 to 0xFFFF covers the whole text.
    if (select_text && control != 0 && system.focus_state().focus_handle() == control &&
        (dialog_code(system, control) & DLGC_HASSETSEL))
        system.send(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    check_default_button(system, dialog);
}

void check_default_button(System& system, HWND dialog) {
    Window* d = system.tree().window(dialog);
    if (d == nullptr)
        return;
    std::vector<HWND> controls;
    for (const Window* c : d->children)
        controls.push_back(c->handle);
    Window* focus = control_of(system, *d, system.focus_state().focus_handle());
    // Left at 0 when neither rule finds a button; every push button is then drawn plain.
    HWND shown = 0;
    if (focus != nullptr && is_push_button(dialog_code(system, focus->handle))) {
        shown = focus->handle;
    } else if (auto* data = d->data_as<DialogData>(); data != nullptr && data->default_id != 0) {
        shown = item(*d, data->default_id);
    }
    for (HWND hwnd : controls) {
        Window* c = system.tree().window(hwnd);
        if (c == nullptr || !is_push_button(dialog_code(system, hwnd)))
            continue;
        DWORD wanted = hwnd == shown ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // Sent only on a real change. This runs after each message IsDialogMessage takes, so
        // sending regardless would restyle the buttons constantly.
        if ((c->style & 0x0F) != wanted)
            system.send(hwnd, BM_SETSTYLE, static_cast<WPARAM>(wanted), TRUE);
    }
}

} // namespace win16::user

using win16::user::System;
using win16::user::Window;

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    System& s = win16::user::system();
    Window* d = s.tree().window(dialog);
    if (d == nullptr || msg == nullptr)
        return FALSE;
    // Messages for windows outside the dialog return FALSE untouched, and the caller's loop
    // dispatches them. TRUE means the message was dealt with here and must not be dispatched
    // again.
    Window* target = s.tree().window(msg->hwnd);
    if (target == nullptr || !s.tree().is_descendant(d, target))
        return FALSE;
    bool handled = false;
    switch (msg->message) {
    case WM_KEYDOWN: handled = win16::user::dialog_key(s, dialog, *msg); break;
    case WM_CHAR:
        // A plain letter works as a mnemonic only if the control does not want characters.
        // WM_SYSCHAR has no such test, so Alt with a letter works from an edit field too.
        if (!(win16::user::dialog_code(s, msg->hwnd, msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))
            handled = win16::user::press_mnemonic(s, dialog, static_cast<char>(msg->wParam));
        break;
    case WM_SYSCHAR:
        handled = win16::user::press_mnemonic(s, dialog, static_cast<char>(msg->wParam));
        break;
    default: break;
    }
    if (!handled) {
        // A key the dialog took never gets here, so it yields no WM_CHAR. Other keys are
        // translated, and their characters come back through this function.
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    // Dispatching may have moved the focus, by a mouse click for instance, or destroyed the
    // dialog; the check looks the handle up again and then does nothing.
    win16::user::check_default_button(s, dialog);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    System& s = win16::user::system();
    Window* d = s.tree().window(dialog);
    if (d == nullptr)
        return 0;
    // A control not inside the dialog becomes null, which starts the search at the first tab stop,
    // or the last when going back.
    Window* next =
        win16::user::next_tab(*d, win16::user::control_of(s, *d, control), previous != 0);
    return next != nullptr ? next->handle : 0;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    System& s = win16::user::system();
    Window* d = s.tree().window(dialog);
    if (d == nullptr)
        return 0;
    Window* from = win16::user::control_of(s, *d, control);
    // Unlike the tab search, a group needs a control to belong to, so there is no fallback.
    if (from == nullptr)
        return 0;
    // Labels count as members here, unlike for the arrow keys, and so no control is asked for its
    // dialog code.
    Window* next = win16::user::next_in_group(s, *d, from, previous != 0, false);
    return next != nullptr ? next->handle : 0;
}
