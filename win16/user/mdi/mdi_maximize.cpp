// Maximized, minimized and restored MDI children, and what the frame shows of a maximized
// one: its title joined to the frame's in the caption, its boxes in the frame's menu bar
// (the menu bar asks WM_MDIGETACTIVE whether to show them).
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

Window* listed_child(System& s, Window& client, HWND child) {
    Window* c = s.tree().window(child);
    return c != nullptr && mdi_client_of(s, *c) == &client ? c : nullptr;
}

Window* frame_of(System& s, Window& client) {
    Window* frame = client.parent;
    return frame != nullptr && frame != &s.tree().desktop() ? frame : nullptr;
}

} // namespace

HWND mdi_maximized_child(System& s, Window& client) {
    const MdiClientData* data = client.data_as<MdiClientData>();
    if (data == nullptr)
        return 0;
    Window* active = s.tree().window(data->active);
    return active != nullptr && active->maximized() && active->visible() ? data->active : 0;
}

void mdi_maximize_child(System& s, Window& client, HWND child) {
    HWND client_handle = client.handle;
    Window* c = listed_child(s, client, child);
    if (c == nullptr || !(c->style & WS_MAXIMIZEBOX))
        return;
    // Only the active child can be maximized; activating it restores one that was.
    mdi_activate_child(s, client, child);
    Window* again = s.tree().window(child);
    if (again != nullptr && !again->maximized())
        s.show_window(*again, SW_SHOWMAXIMIZED);
    if (Window* cl = s.tree().window(client_handle))
        mdi_sync_frame(s, *cl);
}

void mdi_restore_child(System& s, Window& client, HWND child) {
    HWND client_handle = client.handle;
    Window* c = listed_child(s, client, child);
    if (c == nullptr)
        return;
    if (c->maximized() || c->minimized())
        s.show_window(*c, SW_RESTORE);
    // A restored icon comes up active; if another child is maximized, it takes that state.
    if (Window* cl = s.tree().window(client_handle))
        mdi_activate_child(s, *cl, child);
    if (Window* cl = s.tree().window(client_handle))
        mdi_sync_frame(s, *cl);
}

void mdi_minimize_child(System& s, Window& client, HWND child) {
    HWND client_handle = client.handle;
    Window* c = listed_child(s, client, child);
    if (c == nullptr || c->minimized() || !(c->style & WS_MINIMIZEBOX))
        return;
    s.show_window(*c, SW_MINIMIZE);
    Window* cl = s.tree().window(client_handle);
    if (cl == nullptr)
        return;
    // Activation moves on to a child that is not an icon, if there is one; else the icon
    // keeps it, and the focus, so that Ctrl+F6 and the system menu still reach it.
    if (cl->data_as<MdiClientData>()->active == child) {
        HWND next = 0;
        for (Window* w : mdi_children_in_z_order(s, *cl)) {
            if (w->handle != child && !w->minimized() && w->enabled()) {
                next = w->handle;
                break;
            }
        }
        Window* top = s.tree().top_level_of(cl);
        if (next != 0)
            mdi_activate_child(s, *cl, next);
        else if (top != nullptr && s.focus_state().active_handle() == top->handle)
            s.focus_state().set_focus(child);
    }
    if ((cl = s.tree().window(client_handle)) != nullptr)
        mdi_sync_frame(s, *cl);
}

void mdi_sync_frame(System& s, Window& client) {
    MdiClientData* data = client.data_as<MdiClientData>();
    Window* frame = frame_of(s, client);
    if (data == nullptr || frame == nullptr || data->destroying)
        return;
    bool changed = false;
    if (Window* maximized = s.tree().window(mdi_maximized_child(s, client))) {
        if (!data->frame_shows_maximized) {
            data->frame_title = frame->text;
            data->frame_shows_maximized = true;
            changed = true;
        }
        std::string title = data->frame_title + " - [" + maximized->text + "]";
        if (frame->text != title) {
            frame->text = std::move(title);
            s.painter().invalidate_frame(*frame);
        }
    } else if (data->frame_shows_maximized) {
        data->frame_shows_maximized = false;
        frame->text = data->frame_title;
        data->frame_title.clear();
        s.painter().invalidate_frame(*frame);
        changed = true;
    }
    // The menu bar gains or loses the child's boxes: it is laid out again, and should its
    // height change, the frame's client (and so this client) follows.
    if (changed)
        s.set_window_rect(*frame, frame->rect, true);
}

bool mdi_set_frame_title(System& s, Window& client, const char* title) {
    MdiClientData* data = client.data_as<MdiClientData>();
    if (data == nullptr || !data->frame_shows_maximized)
        return false;
    data->frame_title = title != nullptr ? title : "";
    Window* frame = frame_of(s, client);
    Window* maximized = s.tree().window(mdi_maximized_child(s, client));
    if (frame != nullptr) {
        frame->text = maximized != nullptr ? data->frame_title + " - [" + maximized->text + "]"
                                           : data->frame_title;
        s.painter().invalidate_frame(*frame);
    }
    return true;
}

} // namespace win16::user
