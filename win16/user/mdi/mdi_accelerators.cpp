// TranslateMDISysAccel: the keys of the active MDI child's system menu, taken in the
// program's message loop before the focus sees them. Ctrl+F4 closes the active child and
// Ctrl+F6 (Shift+Ctrl+F6 backwards) activates the next. Terminals that cannot send those
// keys have Ctrl+W for close and Ctrl+N for next.
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/system.h"

using namespace win16::user;

namespace {

// The system command a key stands for, or 0.
WPARAM command_for(WPARAM key, bool shift) {
    switch (key) {
    case VK_F4:
    case 'W': return SC_CLOSE;
    case VK_F6:
    case 'N': return shift ? SC_PREVWINDOW : SC_NEXTWINDOW;
    default: return 0;
    }
}

} // namespace

BOOL TranslateMDISysAccel(HWND client, LPMSG msg) {
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    System& s = win16::user::system();
    Window* cl = s.tree().window(client);
    MdiClientData* data = cl != nullptr ? cl->data_as<MdiClientData>() : nullptr;
    bool alt = (msg->lParam & (1L << 29)) != 0;
    if (data == nullptr || alt || s.input().key_state(VK_CONTROL) == 0)
        return FALSE;
    // Only keys typed into the client's own frame: a dialog's keys are its own.
    Window* target = s.tree().window(msg->hwnd);
    if (target == nullptr || s.tree().top_level_of(target) != s.tree().top_level_of(cl))
        return FALSE;
    Window* active = s.tree().window(data->active);
    if (active == nullptr || !active->enabled())
        return FALSE;
    WPARAM command = command_for(msg->wParam, s.input().key_state(VK_SHIFT) != 0);
    if (command == 0)
        return FALSE;
    s.send(active->handle, WM_SYSCOMMAND, command, 0);
    return TRUE;
}
