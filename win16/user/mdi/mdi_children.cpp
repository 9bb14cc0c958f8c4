// The MDI client's children: creating them with their identifiers, destroying them,
// which one is active and the order Ctrl+F6 walks them in.
#include <algorithm>

#include "win16/user/mdi/mdi_client.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// The frame around every MDI child, whatever style the program asks for.
constexpr DWORD child_frame = WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | WS_CAPTION | WS_SYSMENU |
                              WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// What a program's style may add to it.
constexpr DWORD child_extras = WS_HSCROLL | WS_VSCROLL | WS_DISABLED;

MdiClientData& data_of(Window& client) { return *client.data_as<MdiClientData>(); }

bool frame_is_active(System& s, Window& client) {
    Window* top = s.tree().top_level_of(&client);
    return top != nullptr && s.focus_state().active_handle() == top->handle;
}

// Windows that went without WM_MDIDESTROY, and without passing their WM_DESTROY on to
// DefMDIChildProc, leave their handles behind; they go here.
void prune(System& s, Window& client) {
    MdiClientData& data = data_of(client);
    if (data.pruned_at == s.tree().departures())
        return;
    data.pruned_at = s.tree().departures();
    std::vector<HWND> gone;
    for (HWND h : data_of(client).children) {
        Window* w = s.tree().window(h);
        if (w == nullptr || w->parent != &client)
            gone.push_back(h);
    }
    for (HWND h : gone)
        mdi_forget_child(s, client.handle, h);
}

// Activates a child, or none. The child that loses activation hears of it first, then
// the new one; both learn who the other is. A maximized child hands its state on, unless
// it is going away, in which case it only hears that it lost activation.
void activate(System& s, HWND client_handle, HWND child, bool old_going) {
    Window* client = s.tree().window(client_handle);
    if (client == nullptr || client->data_as<MdiClientData>() == nullptr)
        return;
    MdiClientData& data = data_of(*client);
    if (child != 0) {
        Window* c = s.tree().window(child);
        if (c == nullptr || mdi_client_of(s, *c) != client)
            return;
    }
    HWND old = s.tree().window(data.active) != nullptr ? data.active : 0;
    if (child == old) {
        if (Window* c = s.tree().window(child)) {
            s.bring_to_top(*c);
            if (frame_is_active(s, *client) &&
                !s.tree().is_descendant(c, s.tree().window(s.focus_state().focus_handle())))
                s.focus_state().set_focus(child);
        }
        return;
    }
    Window* old_window = s.tree().window(old);
    bool keep_maximized = old_window != nullptr && old_window->maximized() && child != 0;
    data.active = child;
    if (old != 0) {
        s.send(old, WM_NCACTIVATE, FALSE, 0);
        s.send(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(child, old));
    }
    if (child != 0) {
        if (Window* c = s.tree().window(child))
            s.bring_to_top(*c);
        // The new one is maximized before the old one is restored, so the frame goes on
        // showing a maximized child throughout.
        if (keep_maximized) {
            if (Window* c = s.tree().window(child))
                s.show_window(*c, SW_SHOWMAXIMIZED);
        }
        if (keep_maximized && !old_going) {
            if (Window* o = s.tree().window(old))
                s.show_window(*o, SW_RESTORE);
        }
        client = s.tree().window(client_handle);
        if (client == nullptr)
            return;
        s.send(child, WM_NCACTIVATE, frame_is_active(s, *client) ? TRUE : FALSE, 0);
        s.send(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(child, old));
        client = s.tree().window(client_handle);
        Window* c = s.tree().window(child);
        if (client != nullptr && c != nullptr && frame_is_active(s, *client) &&
            !s.tree().is_descendant(c, s.tree().window(s.focus_state().focus_handle())))
            s.focus_state().set_focus(child);
    }
    if (Window* again = s.tree().window(client_handle)) {
        mdi_sync_frame(s, *again);
        mdi_update_window_menu(s, *again);
    }
}

// The child to activate when `leaving` goes: the next one down the z-order, preferring
// one that is not an icon.
HWND successor(System& s, Window& client, HWND leaving) {
    HWND icon = 0;
    for (Window* w : mdi_children_in_z_order(s, client)) {
        if (w->handle == leaving || !w->enabled())
            continue;
        if (!w->minimized())
            return w->handle;
        if (icon == 0)
            icon = w->handle;
    }
    return icon;
}

void send_to_bottom(System& s, Window& client, Window& child) {
    auto& siblings = client.children;
    auto it = std::find(siblings.begin(), siblings.end(), &child);
    if (it == siblings.end() || it + 1 == siblings.end())
        return;
    siblings.erase(it);
    siblings.push_back(&child);
    s.painter().invalidate_screen(visible_rect(&child));
}

} // namespace

std::vector<Window*> mdi_children_in_z_order(System& s, Window& client) {
    prune(s, client);
    std::vector<Window*> out;
    const MdiClientData& data = data_of(client);
    for (Window* w : client.children) {
        if (w->visible() && mdi_lists(data, *w))
            out.push_back(w);
    }
    return out;
}

HWND mdi_create_child(System& s, Window& client, const MDICREATESTRUCT& mcs) {
    HWND client_handle = client.handle;
    prune(s, client);
    MdiClientData& data = data_of(client);
    Rect rect = mdi_default_rect(s, client, mcs);
    CreateParams p;
    p.class_name = mcs.szClass != nullptr && !IS_INTRESOURCE(mcs.szClass) ? mcs.szClass : "";
    p.window_name = mcs.szTitle != nullptr ? mcs.szTitle : "";
    p.style = child_frame | (static_cast<DWORD>(mcs.style) & child_extras);
    p.x = rect.left;
    p.y = rect.top;
    p.width = rect.width();
    p.height = rect.height();
    p.parent = client_handle;
    p.menu = static_cast<HMENU>(data.first_child_id + data.children.size());
    p.instance = mcs.hOwner;
    // The child's CREATESTRUCT carries the program's MDICREATESTRUCT, as the platform's does.
    p.param = const_cast<MDICREATESTRUCT*>(&mcs);
    HWND child = s.create_window(p);
    Window* again = s.tree().window(client_handle);
    if (child == 0 || again == nullptr)
        return child;
    data_of(*again).children.push_back(child);
    if (mcs.style & WS_MINIMIZE) {
        if (Window* c = s.tree().window(child))
            s.show_window(*c, SW_SHOWMINNOACTIVE);
    }
    activate(s, client_handle, child, false);
    again = s.tree().window(client_handle);
    if (again != nullptr && (mcs.style & WS_MAXIMIZE) && !(mcs.style & WS_MINIMIZE))
        mdi_maximize_child(s, *again, child);
    if (Window* last = s.tree().window(client_handle))
        mdi_update_window_menu(s, *last);
    return s.tree().window(child) != nullptr ? child : 0;
}

void mdi_destroy_child(System& s, Window& client, HWND child) {
    HWND client_handle = client.handle;
    Window* c = s.tree().window(child);
    if (c == nullptr || mdi_client_of(s, *c) != &client)
        return;
    if (data_of(client).active == child) {
        HWND next = successor(s, client, child);
        activate(s, client_handle, next, true);
    }
    DestroyWindow(child);
    mdi_forget_child(s, client_handle, child);
}

void mdi_forget_child(System& s, HWND client_handle, HWND child) {
    Window* client = s.tree().window(client_handle);
    MdiClientData* data = client != nullptr ? client->data_as<MdiClientData>() : nullptr;
    if (data == nullptr)
        return;
    auto& kids = data->children;
    auto it = std::find(kids.begin(), kids.end(), child);
    if (it == kids.end())
        return;
    // The identifiers stay a run from the first child's: the last child takes the gap.
    auto index = static_cast<std::size_t>(it - kids.begin());
    if (index + 1 != kids.size()) {
        kids[index] = kids.back();
        if (Window* moved = s.tree().window(kids[index]))
            moved->id = static_cast<UINT>(data->first_child_id + index);
    }
    kids.pop_back();
    if (data->destroying)
        return;
    if (data->active == child) {
        // Gone without WM_MDIDESTROY: it still hears that it lost activation.
        activate(s, client_handle, successor(s, *client, child), true);
        if ((client = s.tree().window(client_handle)) == nullptr)
            return;
        data = client->data_as<MdiClientData>();
        if (data->active == child)
            data->active = 0;
    }
    mdi_sync_frame(s, *client);
    mdi_update_window_menu(s, *client);
}

void mdi_activate_child(System& s, Window& client, HWND child) {
    activate(s, client.handle, child, false);
}

void mdi_next_child(System& s, Window& client, HWND from, bool previous) {
    std::vector<Window*> kids = mdi_children_in_z_order(s, client);
    kids.erase(
        std::remove_if(kids.begin(), kids.end(), [](const Window* w) { return !w->enabled(); }),
        kids.end());
    if (kids.empty())
        return;
    HWND current = from != 0 ? from : data_of(client).active;
    auto it = std::find_if(kids.begin(), kids.end(),
                           [&](const Window* w) { return w->handle == current; });
    if (it == kids.end()) {
        activate(s, client.handle, kids.front()->handle, false);
        return;
    }
    if (kids.size() < 2)
        return;
    if (previous) {
        // The child at the bottom comes up.
        activate(s, client.handle, kids.back()->handle, false);
        return;
    }
    // The next child comes up and the current one goes to the bottom, so that repeated
    // steps visit every child in turn.
    Window* leaving = *it;
    Window* next = (it + 1 == kids.end()) ? kids.front() : *(it + 1);
    HWND leaving_handle = leaving->handle;
    activate(s, client.handle, next->handle, false);
    Window* again = s.tree().window(client.handle);
    Window* left = s.tree().window(leaving_handle);
    if (again != nullptr && left != nullptr)
        send_to_bottom(s, *again, *left);
}

} // namespace win16::user
