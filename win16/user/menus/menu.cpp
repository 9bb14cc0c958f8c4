/*
 * Keeps the menus in a map from handle to Menu, beside a map from window to system menu, and finds
 * items by command or position. A handle is taken from the handle table when a menu is made and
 * given back when the menu is destroyed or the registry ends. Code that edits an item through an
 * ItemRef calls changed afterwards, so that the windows showing the menu are painted again. The
 * text helpers work on an item's raw text, with its '\b' and '&' marks, for keys, drawing and
 * comparison.
 */
#include "win16/user/menus/menu.h"

#include <cctype>
#include <set>

#include "win16/kernel/handles.h"
#include "win16/user/menus/menu_popup.h"
#include "win16/user/mnemonic.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// Menus hold pop-ups that hold pop-ups; a menu put inside itself must not loop forever.
constexpr int deepest_menu = 16;

// Only one leading '\b' is dropped; it places a bar item and is no part of the label.
std::string_view without_backspace(std::string_view text) {
    if (!text.empty() && text.front() == '\b')
        text.remove_prefix(1);
    return text;
}

} // namespace

// "&File" gives 'f' and "Help", without a mark, gives 'h'. In "Save && E&xit" the doubled '&' is a
// literal one and is stepped over as a pair, so the result is 'x'.
char MenuItem::mnemonic() const {
    std::string_view t = without_backspace(text);
    // Written as i + 1 < size so that an empty text does not wrap around; a lone '&' at the very
    // end marks nothing.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != '&')
            continue;
        if (t[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(t[i + 1])));
        ++i;
    }
    // A text whose '&' signs mark no key, such as "R&&D", gets 0 and does not fall back to its
    // first character.
    if (t.empty() || t.find('&') != std::string_view::npos)
        return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(t.front())));
}

MenuItemLook look_of(const MenuItem& item, bool highlighted) {
    MenuItemLook look;
    look.text = item.text;
    look.separator = item.separator();
    look.grayed = item.grayed();
    look.checked = (item.flags & MF_CHECKED) != 0;
    look.highlighted = highlighted || (item.flags & MF_HILITE) != 0;
    look.has_popup = item.opens_popup();
    look.right_aligned = item.right_aligned();
    return look;
}

std::string shown_menu_text(std::string_view text) {
    return without_mnemonic(without_backspace(text));
}

// "&Close\tAlt+F4" matches "Close", because only one side has a tab and its label alone is
// compared. When both sides have an accelerator, it must agree too. Letter case counts.
bool same_menu_text(std::string_view a, std::string_view b) {
    a = without_backspace(a);
    b = without_backspace(b);
    if (a == b || shown_menu_text(a) == shown_menu_text(b))
        return true;
    // An item's accelerator ("&Close\tAlt+F4") may be left out.
    auto label = [](std::string_view t) { return t.substr(0, t.find('\t')); };
    if (a.find('\t') != std::string_view::npos && b.find('\t') == std::string_view::npos)
        return label(a) == b || shown_menu_text(label(a)) == shown_menu_text(b);
    if (b.find('\t') != std::string_view::npos && a.find('\t') == std::string_view::npos)
        return label(b) == a || shown_menu_text(label(b)) == shown_menu_text(a);
    return false;
}

MenuRegistry::MenuRegistry(System& system, kernel::HandleTable& handles)
    : system_(system), handles_(handles) {}

MenuRegistry::~MenuRegistry() {
    for (auto& [handle, menu] : menus_)
        handles_.release(handle);
}

HMENU MenuRegistry::create(bool popup) {
    HMENU handle = handles_.allocate(kernel::HandleKind::menu);
    if (handle == 0)
        return 0;
    auto menu = std::make_unique<Menu>();
    menu->handle = handle;
    menu->popup = popup;
    menus_.emplace(handle, std::move(menu));
    return handle;
}

Menu* MenuRegistry::find(HMENU handle) const {
    auto it = menus_.find(handle);
    return it == menus_.end() ? nullptr : it->second.get();
}

bool MenuRegistry::destroy(HMENU handle) {
    if (find(handle) == nullptr)
        return false;
    destroy_tree(handle, 0);
    return true;
}

// The menu leaves the map before its pop-ups are visited, so a menu that holds itself is not found
// a second time. The local pointer keeps the items alive for the loop below.
void MenuRegistry::destroy_tree(HMENU handle, int depth) {
    auto it = menus_.find(handle);
    if (it == menus_.end())
        return;
    std::unique_ptr<Menu> menu = std::move(it->second);
    menus_.erase(it);
    handles_.release(handle);
    // A window whose system menu this was keeps an entry of 0, which system_menu answers as having
    // none.
    for (auto& [hwnd, system_menu] : system_menus_) {
        if (system_menu == handle)
            system_menu = 0;
    }
    if (depth >= deepest_menu)
        return;
    for (const MenuItem& item : menu->items) {
        if (item.popup != 0)
            destroy_tree(item.popup, depth + 1);
    }
}

namespace {

// Searches depth first, in item order: a command inside the first pop-up wins over the same number
// later on the bar. Nothing is taken out of the map here, so the depth limit alone ends the search
// in a menu that holds itself.
std::optional<MenuRegistry::ItemRef> by_command(const MenuRegistry& registry, Menu* menu, UINT id,
                                                int depth) {
    if (menu == nullptr || depth > deepest_menu)
        return std::nullopt;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        // A pop-up's handle is no command: handles and command numbers overlap.
        if (item.popup != 0) {
            if (auto found = by_command(registry, registry.find(item.popup), id, depth + 1))
                return found;
        } else if (!item.separator() && item.id == id) {
            return MenuRegistry::ItemRef{menu, i};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<MenuRegistry::ItemRef> MenuRegistry::item(HMENU handle, UINT id_or_position,
                                                        UINT flags) const {
    Menu* menu = find(handle);
    if (menu == nullptr)
        return std::nullopt;
    // A position counts within this menu only; pop-ups are searched for commands alone.
    if (flags & MF_BYPOSITION) {
        if (id_or_position >= menu->items.size())
            return std::nullopt;
        return ItemRef{menu, id_or_position};
    }
    return by_command(*this, menu, id_or_position, 0);
}

// Only asks for painting. A bar whose height may have changed also needs DrawMenuBar, which lays
// out the frame again.
void MenuRegistry::changed(HMENU handle) {
    // Menu bars and pop-up menus belong to top-level windows only.
    for (Window* w : system_.tree().top_level_windows()) {
        if (!w->is_child() && w->menu == handle)
            system_.painter().invalidate_frame(*w);
        if (auto* popup = w->data_as<PopupWindowData>(); popup != nullptr && popup->menu == handle)
            system_.painter().invalidate(*w, nullptr, false);
    }
}

HMENU MenuRegistry::system_menu(HWND hwnd) const {
    auto it = system_menus_.find(hwnd);
    if (it == system_menus_.end() || find(it->second) == nullptr)
        return 0;
    return it->second;
}

// The menu that was set before is forgotten, not destroyed.
void MenuRegistry::set_system_menu(HWND hwnd, HMENU menu) {
    if (menu == 0)
        system_menus_.erase(hwnd);
    else
        system_menus_[hwnd] = menu;
}

void MenuRegistry::window_gone(HWND hwnd, HMENU menu_bar) {
    auto it = system_menus_.find(hwnd);
    if (it != system_menus_.end()) {
        // The handle is copied and the entry erased first, because destroy goes through
        // system_menus_ itself.
        HMENU menu = it->second;
        system_menus_.erase(it);
        destroy(menu);
    }
    if (menu_bar != 0)
        destroy(menu_bar);
}

MenuRegistry& menus() { return system().menus(); }

} // namespace win16::user
