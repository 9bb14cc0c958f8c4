// Menus behind HMENU handles: menu bars and pop-up menus, their items, and the registry
// that owns them all for the window system. The platform's menu functions and the menu
// loop work on these; the registry also knows which menu is open right now.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/user/mnemonic.h"
#include "win16/user/style.h"

namespace win16::kernel {
class HandleTable;
}

namespace win16::user {

class System;
class MenuSession;

// The item flags that describe what an item is and how it shows, as GetMenuState gives them.
inline constexpr UINT menu_state_flags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP |
                                         MF_MENUBARBREAK | MF_MENUBREAK | MF_SEPARATOR | MF_HILITE |
                                         MF_HELP;

struct MenuItem {
    std::string text; // with its '&' mnemonic; a leading '\b' places a bar item at the right end
    UINT id = 0;      // the command; 0 for separators and pop-ups
    UINT flags = 0;   // menu_state_flags bits
    HMENU popup = 0;  // the pop-up this item opens (MF_POPUP)

    bool separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool grayed() const { return (flags & MF_GRAYED) != 0; }
    // Greyed or disabled: it cannot be chosen.
    bool inactive() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
    bool opens_popup() const { return popup != 0; }
    // Whether a bar item stands at the bar's right end.
    bool right_aligned() const {
        return (flags & MF_HELP) != 0 || (!text.empty() && text[0] == '\b');
    }
    // The key that chooses it: the character after its '&', else its first character.
    char mnemonic() const;
};

struct Menu {
    HMENU handle = 0;
    bool popup = false; // made as a pop-up (CreatePopupMenu, a level of a resource)
    std::vector<MenuItem> items;
};

// How an item looks, for the style to draw.
MenuItemLook look_of(const MenuItem& item, bool highlighted);

class MenuRegistry {
public:
    MenuRegistry(System& system, kernel::HandleTable& handles);
    ~MenuRegistry();
    MenuRegistry(const MenuRegistry&) = delete;
    MenuRegistry& operator=(const MenuRegistry&) = delete;

    // A new empty menu; 0 when the handle space is full.
    HMENU create(bool popup);
    Menu* find(HMENU handle) const;
    // Destroys the menu and every pop-up it holds.
    bool destroy(HMENU handle);

    // An item by command (MF_BYCOMMAND, pop-ups searched too, the first in item order) or
    // by position (MF_BYPOSITION).
    struct ItemRef {
        Menu* menu = nullptr;
        std::size_t index = 0;
        MenuItem& item() const { return menu->items[index]; }
    };
    std::optional<ItemRef> item(HMENU menu, UINT id_or_position, UINT flags) const;

    // Something about the menu changed: whatever shows it is drawn again.
    void changed(HMENU handle);

    // A window's own system menu, made on first use.
    HMENU system_menu(HWND hwnd) const;
    void set_system_menu(HWND hwnd, HMENU menu);
    // The window is going: its system menu and its menu bar go with it.
    void window_gone(HWND hwnd, HMENU menu_bar);

    // The menu that is open, while a menu loop runs.
    MenuSession* session() const { return session_; }
    void set_session(MenuSession* session) { session_ = session; }

private:
    void destroy_tree(HMENU handle, int depth);

    System& system_;
    kernel::HandleTable& handles_;
    std::map<HMENU, std::unique_ptr<Menu>> menus_;
    std::map<HWND, HMENU> system_menus_;
    MenuSession* session_ = nullptr;
};

// The menus of the current window system.
MenuRegistry& menus();

} // namespace win16::user
