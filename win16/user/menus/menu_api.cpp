// The menu functions of the platform: making and destroying menus, their items and their
// states, and the menu bars of windows.
#include <algorithm>
#include <cstring>
#include <optional>

#include <windows.h>

#include "win16/user/menus/menu.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

using win16::user::Menu;
using win16::user::MenuItem;
using win16::user::MenuRegistry;
using win16::user::menus;
using win16::user::System;
using win16::user::Window;

namespace {

System& sys() { return win16::user::system(); }

constexpr UINT no_item = 0xFFFF; // (UINT)-1: what the platform answers for "no such item"

// The item that AppendMenu, InsertMenu and ModifyMenu describe. Only text items are
// offered: a bitmap or owner-drawn item is refused.
std::optional<MenuItem> make_item(UINT flags, UINT id, LPCSTR text) {
    if (flags & (MF_BITMAP | MF_OWNERDRAW))
        return std::nullopt;
    MenuItem item;
    // The mask drops bits that only steer the call, such as MF_BYPOSITION, so they never end up in
    // the stored item.
    item.flags = flags & win16::user::menu_state_flags;
    if (flags & MF_SEPARATOR) {
        // A separator keeps no other flag, and no identifier or text, whatever the caller passed.
        item.flags = MF_SEPARATOR;
        return item;
    }
    if (flags & MF_POPUP) {
        // With MF_POPUP the id argument carries the pop-up's handle, which must name an existing
        // menu. The item's own id stays 0.
        if (menus().find(static_cast<HMENU>(id)) == nullptr)
            return std::nullopt;
        item.popup = static_cast<HMENU>(id);
    } else {
        item.id = id;
    }
    item.text = text != nullptr ? text : "";
    return item;
}

// A window's frame again after its menu bar changed: the client shrinks or grows when the
// bar's height does.
void refresh_bar(HWND hwnd) {
    System& s = sys();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr || w->is_child())
        return;
    // client_for works out the client area for the present bar. If it equals the current one,
    // painting the frame is enough; otherwise, as when the items now wrap onto a second row,
    // setting the same window rectangle again makes the new client area take effect.
    if (win16::user::client_for(s, *w, w->rect) == w->client)
        s.painter().invalidate_frame(*w);
    else
        s.set_window_rect(*w, w->rect, true);
}

} // namespace

HMENU CreateMenu() { return menus().create(false); }

HMENU CreatePopupMenu() { return menus().create(true); }

BOOL DestroyMenu(HMENU menu) { return menus().destroy(menu) ? TRUE : FALSE; }

HMENU GetMenu(HWND hwnd) {
    Window* w = sys().tree().window(hwnd);
    return w != nullptr && !w->is_child() ? w->menu : 0;
}

// A menu of 0 takes the bar away. The menu that was there is not destroyed and stays with the
// caller.
BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || w->is_child() || (menu != 0 && menus().find(menu) == nullptr))
        return FALSE;
    w->menu = menu;
    refresh_bar(hwnd);
    return TRUE;
}

void DrawMenuBar(HWND hwnd) { refresh_bar(hwnd); }

// Gives 0 both for a position outside the menu and for an item that opens no pop-up.
HMENU GetSubMenu(HMENU menu, int position) {
    const Menu* m = menus().find(menu);
    if (m == nullptr || position < 0 || static_cast<std::size_t>(position) >= m->items.size())
        return 0;
    return m->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu) {
    const Menu* m = menus().find(menu);
    return m != nullptr ? static_cast<int>(m->items.size()) : -1;
}

// A pop-up item answers like a missing one, since it has no command; a separator answers 0.
UINT GetMenuItemID(HMENU menu, int position) {
    const Menu* m = menus().find(menu);
    if (m == nullptr || position < 0 || static_cast<std::size_t>(position) >= m->items.size())
        return no_item;
    const MenuItem& item = m->items[static_cast<std::size_t>(position)];
    return item.popup != 0 ? no_item : item.id;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    auto ref = menus().item(menu, id, flags);
    if (!ref)
        return no_item;
    const MenuItem& item = ref->item();
    if (item.popup != 0) {
        // A pop-up answers with its number of items in the high byte.
        int count = std::max(0, GetMenuItemCount(item.popup));
        return static_cast<UINT>(((count & 0xFF) << 8) | (item.flags & 0xFF));
    }
    return item.flags & win16::user::menu_state_flags;
}

// Copies the raw text, '&' and tab included, and cuts it to leave room for the final zero: "Open"
// with a maximum of 3 gives "Op" and returns 2.
int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int maximum, UINT flags) {
    auto ref = menus().item(menu, id, flags);
    if (!ref || buffer == nullptr || maximum <= 0)
        return 0;
    const std::string& text = ref->item().text;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(maximum - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text) {
    Menu* m = menus().find(menu);
    auto item = make_item(flags, id, text);
    if (m == nullptr || !item)
        return FALSE;
    m->items.push_back(std::move(*item));
    menus().changed(menu);
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text) {
    Menu* m = menus().find(menu);
    auto item = make_item(flags, id, text);
    if (m == nullptr || !item)
        return FALSE;
    Menu* into = m;
    std::size_t at = m->items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end (-1, say) appends.
        at = std::min<std::size_t>(position, m->items.size());
    } else {
        // The command may be found inside a nested pop-up. The new item then goes in front of it
        // there, and that pop-up, not the menu passed in, is the one reported as changed.
        auto ref = menus().item(menu, position, MF_BYCOMMAND);
        if (!ref)
            return FALSE;
        into = ref->menu;
        at = ref->index;
    }
    into->items.insert(into->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(*item));
    menus().changed(into->handle);
    return TRUE;
}

// The same flags both find the old item and describe the new one. The new item replaces the old
// one whole, so states not passed again are lost.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text) {
    auto ref = menus().item(menu, position, flags);
    auto item = make_item(flags, id, text);
    if (!ref || !item)
        return FALSE;
    // Both handles are read before the item is overwritten and the old pop-up destroyed. An item
    // that is given the same pop-up again keeps it, as destroying it would leave the item with a
    // dead handle.
    HMENU old_popup = ref->item().popup;
    HMENU owner = ref->menu->handle;
    ref->item() = std::move(*item);
    // A pop-up that the item no longer opens goes.
    if (old_popup != 0 && old_popup != ref->item().popup)
        menus().destroy(old_popup);
    menus().changed(owner);
    return TRUE;
}

namespace {

// Shared by DeleteMenu and RemoveMenu, which differ only in whether the item's pop-up is destroyed
// as well.
BOOL take_item(HMENU menu, UINT position, UINT flags, bool destroy_popup) {
    auto ref = menus().item(menu, position, flags);
    if (!ref)
        return FALSE;
    // Copied before the erase, after which the index in ref would name the next item or the end.
    HMENU popup = ref->item().popup;
    HMENU owner = ref->menu->handle;
    ref->menu->items.erase(ref->menu->items.begin() + static_cast<std::ptrdiff_t>(ref->index));
    if (destroy_popup && popup != 0)
        menus().destroy(popup);
    menus().changed(owner);
    return TRUE;
}

} // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return take_item(menu, position, flags, true);
}

// The pop-up stays alive after its item is gone, so the caller can put it into another menu or has
// to destroy it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return take_item(menu, position, flags, false);
}

// The enable argument also says how to find the item, through MF_BYPOSITION. MF_ENABLED is 0, so
// passing it clears both state bits. The result is the earlier state, or -1 for no such item:
// enabling a greyed item returns MF_GRAYED.
BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) {
    auto ref = menus().item(menu, id, enable);
    if (!ref)
        return -1;
    constexpr UINT state = MF_GRAYED | MF_DISABLED;
    MenuItem& item = ref->item();
    UINT previous = item.flags & state;
    item.flags = static_cast<UINT>((item.flags & ~state) | (enable & state));
    // Setting the state it already has causes no painting.
    if ((enable & state) != previous)
        menus().changed(ref->menu->handle);
    return static_cast<BOOL>(previous);
}

// Returns the earlier check mark as MF_CHECKED or 0, and -1 for no such item.
BOOL CheckMenuItem(HMENU menu, UINT id, UINT check) {
    auto ref = menus().item(menu, id, check);
    if (!ref)
        return -1;
    MenuItem& item = ref->item();
    UINT previous = item.flags & MF_CHECKED;
    item.flags =
        static_cast<UINT>((item.flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED));
    menus().changed(ref->menu->handle);
    return static_cast<BOOL>(previous);
}

BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT id, UINT hilite) {
    auto ref = menus().item(menu, id, hilite);
    // The window only has to exist. What gets painted is decided by changed, from the windows that
    // show the menu.
    if (!ref || sys().tree().window(hwnd) == nullptr)
        return FALSE;
    MenuItem& item = ref->item();
    item.flags =
        static_cast<UINT>((item.flags & ~static_cast<UINT>(MF_HILITE)) | (hilite & MF_HILITE));
    menus().changed(ref->menu->handle);
    return TRUE;
}
