// DefFrameProc: what an MDI frame window does with the messages its procedure leaves
// alone, on behalf of its MDI client.
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/mdi/mdi_more_windows.h"
#include "win16/user/system.h"

using namespace win16::user;

namespace {

// A child's system-menu commands reach the frame as commands when the child is maximized
// and its system menu shows in the frame's menu bar.
constexpr WPARAM first_system_command = 0xF000;

// Whether a command is one of the window menu's own entries. The children are numbered
// on past the nine entries a window menu shows, and those further numbers are the
// program's own commands: they must not activate a child.
bool is_window_menu_entry(const MdiClientData& data, WPARAM id) {
    if (id < data.first_child_id)
        return false;
    std::size_t entry = id - data.first_child_id;
    return entry < data.children.size() && entry < mdi_listed_children;
}

LRESULT frame_command(System& s, Window& client, WPARAM id, LPARAM lParam) {
    MdiClientData& data = *client.data_as<MdiClientData>();
    if (is_window_menu_entry(data, id)) {
        // An entry of the window menu: that child comes up, out of its icon if need be.
        HWND child = data.children[static_cast<std::size_t>(id - data.first_child_id)];
        Window* c = s.tree().window(child);
        if (c != nullptr && c->minimized())
            mdi_restore_child(s, client, child);
        else if (c != nullptr)
            mdi_activate_child(s, client, child);
        return 0;
    }
    if (mdi_is_more_windows(data, id)) {
        mdi_choose_more_windows(s, client.handle);
        return 0;
    }
    if (id >= first_system_command) {
        if (HWND maximized = mdi_maximized_child(s, client))
            s.send(maximized, WM_SYSCOMMAND, id, lParam);
    }
    return 0;
}

} // namespace

LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = win16::user::system();
    Window* cl = s.tree().window(client);
    MdiClientData* data = cl != nullptr ? cl->data_as<MdiClientData>() : nullptr;
    if (data == nullptr)
        return DefWindowProc(frame, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        // The client fills the frame's client area.
        if (wParam != SIZE_MINIMIZED)
            s.set_window_rect(*cl, Rect::from_size(0, 0, LOWORD(lParam), HIWORD(lParam)), true);
        break;
    case WM_SETFOCUS: {
        Window* f = s.tree().window(frame);
        if (f != nullptr && !f->minimized() && cl->visible())
            s.focus_state().set_focus(client);
        return 0;
    }
    case WM_COMMAND: return frame_command(s, *cl, wParam, lParam);
    case WM_NCACTIVATE:
        // The active child's caption shows active while its frame is.
        if (s.tree().window(data->active) != nullptr)
            s.send(data->active, WM_NCACTIVATE, wParam, 0);
        break;
    case WM_SETTEXT:
        if (mdi_set_frame_title(s, *cl, reinterpret_cast<LPCSTR>(lParam)))
            return TRUE;
        break;
    case WM_SYSCOMMAND:
        // Alt+- opens the active child's system menu, wherever the focus is.
        if ((wParam & 0xFFF0) == SC_KEYMENU && LOWORD(lParam) == '-' &&
            s.tree().window(data->active) != nullptr) {
            s.send(data->active, WM_SYSCOMMAND, SC_KEYMENU, '-');
            return 0;
        }
        break;
    case WM_MENUCHAR:
        // '-' typed in the frame's menus also goes to the child's system menu.
        if (LOWORD(wParam) == '-' && s.tree().window(data->active) != nullptr) {
            s.queue().post(data->active, WM_SYSCOMMAND, SC_KEYMENU, '-');
            return MAKELONG(0, 1);
        }
        break;
    default: break;
    }
    return DefWindowProc(frame, message, wParam, lParam);
}
