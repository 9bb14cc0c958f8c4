// The children's entries in the frame's window menu: "&1 Title" for the child with the
// first identifier, and so on, the active child checked; past nine children the list ends
// in "&More Windows...". With no window menu (a null handle at creation) no menu lists
// them.
#include <vector>

#include "win16/user/mdi/mdi_client.h"
#include "win16/user/menus/window_menu.h"
#include "win16/user/system.h"

namespace win16::user {

void mdi_update_window_menu(System& s, Window& client) {
    const MdiClientData* data = client.data_as<MdiClientData>();
    if (data == nullptr || data->window_menu == 0 || data->destroying)
        return;
    std::vector<WindowMenuEntry> entries;
    for (std::size_t i = 0; i < data->children.size() && i < mdi_listed_children; ++i) {
        const Window* child = s.tree().window(data->children[i]);
        if (child == nullptr)
            continue;
        WindowMenuEntry entry;
        entry.id = static_cast<UINT>(data->first_child_id + i);
        entry.text = std::to_string(i + 1);
        entry.text.insert(0, 1, '&');
        entry.text.append(1, ' ').append(child->text);
        entry.checked = data->children[i] == data->active;
        entries.push_back(std::move(entry));
    }
    if (data->children.size() > mdi_listed_children) {
        WindowMenuEntry more;
        more.id = static_cast<UINT>(data->first_child_id + mdi_listed_children);
        more.text = "&More Windows...";
        entries.push_back(std::move(more));
    }
    set_window_menu_entries(s, data->window_menu, data->first_child_id, entries);
}

void mdi_clear_window_menu(System& s, Window& client) {
    const MdiClientData* data = client.data_as<MdiClientData>();
    if (data != nullptr && data->window_menu != 0)
        set_window_menu_entries(s, data->window_menu, data->first_child_id, {});
}

} // namespace win16::user
