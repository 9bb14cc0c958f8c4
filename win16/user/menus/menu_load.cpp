// LoadMenu: a menu bar built from a menu resource of the module.
#include <span>

#include "win16/kernel/kernel.h"
#include "win16/user/environment.h"
#include "win16/user/menus/menu.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

constexpr int deepest_level = 16;

// Fills `menu` with one level of the resource from `next` on: up to the item marked
// MF_END, or to the end of the resource when the mark is missing.
bool load_level(MenuRegistry& registry, HMENU handle, std::span<const MENUITEMRESOURCE> items,
                std::size_t& next, int depth) {
    while (next < items.size()) {
        const MENUITEMRESOURCE& source = items[next++];
        bool last = (source.flags & MF_END) != 0;
        MenuItem item;
        item.text = source.text != nullptr ? source.text : "";
        item.flags = source.flags & menu_state_flags & ~static_cast<UINT>(MF_END | MF_POPUP);
        if (source.flags & MF_POPUP) {
            if (depth >= deepest_level)
                return false;
            item.popup = registry.create(true);
            if (item.popup == 0)
                return false;
            item.flags |= MF_POPUP;
            // The pop-up belongs to this menu before its own items are read, so a failure
            // below still frees everything made so far.
            registry.find(handle)->items.push_back(item);
            if (!load_level(registry, item.popup, items, next, depth + 1))
                return false;
        } else {
            if (item.separator())
                item.text.clear();
            else
                item.id = source.id;
            registry.find(handle)->items.push_back(item);
        }
        if (last)
            return true;
    }
    return true;
}

} // namespace

} // namespace win16::user

using namespace win16::user;

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const MENURESOURCE* resource =
        win16::user::Environment::current().kernel().find_menu(instance, name);
    if (resource == nullptr)
        return 0;
    MenuRegistry& registry = menus();
    HMENU bar = registry.create(false);
    if (bar == 0)
        return 0;
    std::size_t next = 0;
    if (!load_level(registry, bar, resource->items, next, 0)) {
        registry.destroy(bar);
        return 0;
    }
    return bar;
}
