/*
 * Builds a window's system menu on first request, stores its handle in the menu registry under the
 * window, and greys its commands by the window's style and state. The item list is chosen once,
 * from the style at that moment; later changes of style or state reach it only as grey flags,
 * through update_system_menu. GetSystemMenu runs both steps for programs, and its revert path
 * drops the stored menu so that the next request builds a new one.
 */
#include "win16/user/menus/system_menu.h"

#include <strings.h>

#include "win16/user/menus/menu.h"
#include "win16/user/system.h"

namespace win16::user {

// The class name is compared without regard to case, as window class names are.
bool is_mdi_child(const Window& w) {
    return w.is_child() && w.parent != nullptr && w.parent->cls != nullptr &&
           strcasecmp(w.parent->cls->name.c_str(), "MDICLIENT") == 0;
}

namespace {

// A window that can neither be sized nor minimized nor maximized (a dialog) can only be
// moved and closed.
bool fixed_window(const Window& w) {
    return (w.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0;
}

void add(Menu& menu, const char* text, UINT id) {
    MenuItem item;
    item.text = text;
    item.id = id;
    menu.items.push_back(item);
}

void add_separator(Menu& menu) {
    MenuItem item;
    item.flags = MF_SEPARATOR;
    menu.items.push_back(item);
}

// A dialog with none of the sizing styles gets Move, a separator and Close. A sizable MDI child
// gets nine entries, ending in a separator and Next. The text after the tab is the shortcut shown
// beside the command.
void fill(Menu& menu, const Window& w) {
    bool child = is_mdi_child(w);
    if (!fixed_window(w)) {
        add(menu, "&Restore", SC_RESTORE);
        add(menu, "&Move", SC_MOVE);
        add(menu, "&Size", SC_SIZE);
        add(menu, "Mi&nimize", SC_MINIMIZE);
        add(menu, "Ma&ximize", SC_MAXIMIZE);
    } else {
        add(menu, "&Move", SC_MOVE);
    }
    add_separator(menu);
    add(menu, child ? "&Close\tCtrl+F4" : "&Close\tAlt+F4", SC_CLOSE);
    if (child) {
        add_separator(menu);
        add(menu, "Nex&t\tCtrl+F6", SC_NEXTWINDOW);
    }
}

} // namespace

HMENU system_menu_of(System& system, const Window& w) {
    MenuRegistry& registry = system.menus();
    // An existing menu is returned as it stands, so changes a program made to it are kept.
    if (HMENU existing = registry.system_menu(w.handle))
        return existing;
    HMENU handle = registry.create(true);
    Menu* menu = registry.find(handle);
    if (menu == nullptr)
        return 0;
    fill(*menu, w);
    // Stored only once it is filled, so that a failed creation leaves no entry behind and the next
    // call tries again.
    registry.set_system_menu(w.handle, handle);
    return handle;
}

void update_system_menu(System& system, const Window& w, HMENU handle) {
    Menu* menu = system.menus().find(handle);
    if (menu == nullptr)
        return;
    bool minimized = w.minimized(), maximized = w.maximized();
    for (MenuItem& item : menu->items) {
        if (item.separator() || item.popup != 0)
            continue;
        bool grey = false;
        // Items are matched by identifier and not by position, so this still works after a program
        // has inserted or removed items. For a maximized window Move, Size and Maximize are grey
        // and Restore is enabled.
        switch (item.id) {
        case SC_RESTORE: grey = !minimized && !maximized; break;
        case SC_MOVE: grey = maximized; break;
        case SC_SIZE: grey = minimized || maximized || !(w.style & WS_THICKFRAME); break;
        case SC_MINIMIZE: grey = minimized || !(w.style & WS_MINIMIZEBOX); break;
        case SC_MAXIMIZE: grey = maximized || !(w.style & WS_MAXIMIZEBOX); break;
        // Close, Next and a program's own items keep the flags they have.
        default: continue;
        }
        // Enabling clears both the grey and the disabled flag, since either one would keep the
        // item from being chosen.
        item.flags = grey ? (item.flags | MF_GRAYED)
                          : (item.flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED));
    }
}

} // namespace win16::user

using namespace win16::user;

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr || !(w->style & WS_SYSMENU))
        return 0;
    if (revert) {
        // Back to the standard menu: the copy the program changed goes, a fresh one comes
        // when next needed.
        if (HMENU old = s.menus().system_menu(hwnd)) {
            // The registry lets go of the handle before the menu is destroyed, so the window is
            // not left pointing at a dead menu.
            s.menus().set_system_menu(hwnd, 0);
            s.menus().destroy(old);
        }
        return 0;
    }
    HMENU menu = system_menu_of(s, *w);
    update_system_menu(s, *w, menu);
    return menu;
}
