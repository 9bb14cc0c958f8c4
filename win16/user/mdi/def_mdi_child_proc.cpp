// DefMDIChildProc: what an MDI child does with the messages its procedure leaves alone.
// Its system commands go through its MDI client, which keeps one child active and at most
// that one maximized.
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/mdi/mdi_scroll.h"
#include "win16/user/system.h"

using namespace win16::user;

namespace {

LRESULT child_system_command(System& s, Window& client, HWND child, WPARAM wParam, LPARAM lParam) {
    switch (wParam & 0xFFF0) {
    case SC_MINIMIZE: mdi_minimize_child(s, client, child); return 0;
    case SC_MAXIMIZE: mdi_maximize_child(s, client, child); return 0;
    case SC_RESTORE: mdi_restore_child(s, client, child); return 0;
    case SC_NEXTWINDOW: mdi_next_child(s, client, child, false); return 0;
    case SC_PREVWINDOW: mdi_next_child(s, client, child, true); return 0;
    case SC_KEYMENU: {
        // Alt+- is the child's own system menu; every other Alt key is the frame's menu bar.
        if (LOWORD(lParam) == '-')
            return DefWindowProc(child, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        Window* frame = s.tree().top_level_of(&client);
        if (frame != nullptr)
            s.send(frame->handle, WM_SYSCOMMAND, wParam, lParam);
        return 0;
    }
    case SC_TASKLIST: {
        Window* frame = s.tree().top_level_of(&client);
        if (frame != nullptr)
            s.send(frame->handle, WM_SYSCOMMAND, wParam, lParam);
        return 0;
    }
    default:
        // Move, size, the system menu by mouse, and Close (which comes back as WM_CLOSE).
        return DefWindowProc(child, WM_SYSCOMMAND, wParam, lParam);
    }
}

} // namespace

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = win16::user::system();
    Window* w = s.tree().window(child);
    Window* client = w != nullptr ? mdi_client_of(s, *w) : nullptr;
    if (client == nullptr)
        return DefWindowProc(child, message, wParam, lParam);
    HWND client_handle = client->handle;
    MdiClientData& data = *client->data_as<MdiClientData>();
    switch (message) {
    case WM_SIZE:
        // A child maximized by ShowWindow rather than through the client becomes the
        // active one; either way the frame shows what is maximized now.
        if (wParam == SIZE_MAXIMIZED && data.active != child)
            mdi_activate_child(s, *client, child);
        if (Window* again = s.tree().window(client_handle)) {
            mdi_sync_frame(s, *again);
            mdi_ask_scroll(s, *again);
        }
        return DefWindowProc(child, message, wParam, lParam);
    case WM_MOVE: mdi_ask_scroll(s, *client); return DefWindowProc(child, message, wParam, lParam);
    case WM_SETTEXT: {
        LRESULT result = DefWindowProc(child, message, wParam, lParam);
        if (Window* again = s.tree().window(client_handle)) {
            mdi_sync_frame(s, *again);
            mdi_update_window_menu(s, *again);
        }
        return result;
    }
    case WM_CLOSE: s.send(client_handle, WM_MDIDESTROY, child, 0); return 0;
    case WM_SYSCOMMAND: return child_system_command(s, *client, child, wParam, lParam);
    case WM_CHILDACTIVATE: mdi_activate_child(s, *client, child); return 0;
    case WM_SETFOCUS:
        if (data.active != child)
            mdi_activate_child(s, *client, child);
        return 0;
    case WM_MDIACTIVATE:
        // The client has done the bookkeeping before it sent this.
        return 0;
    case WM_DESTROY:
        mdi_forget_child(s, client_handle, child);
        if (Window* again = s.tree().window(client_handle))
            mdi_ask_scroll(s, *again);
        return DefWindowProc(child, message, wParam, lParam);
    default: return DefWindowProc(child, message, wParam, lParam);
    }
}
