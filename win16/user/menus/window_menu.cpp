// The window menu's list of children, kept at the end of the pop-up after a separator.
#include "win16/user/menus/window_menu.h"

namespace win16::user {

namespace {

// The children's identifiers run from the first one up; a window menu lists at most nine,
// and the client may have numbered more.
constexpr UINT listed_ids = 100;

bool is_separator(HMENU menu, int position) {
    UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return state != 0xFFFF && (state & MF_SEPARATOR) != 0;
}

} // namespace

void set_window_menu_entries(System&, HMENU menu, UINT first_id,
                             std::span<const WindowMenuEntry> entries) {
    int count = GetMenuItemCount(menu);
    if (count < 0)
        return;
    bool had_entries = false;
    for (int position = count - 1; position >= 0; --position) {
        UINT id = GetMenuItemID(menu, position);
        if (id != 0xFFFF && id >= first_id && id < first_id + listed_ids &&
            !is_separator(menu, position)) {
            DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
            had_entries = true;
        }
    }
    count = GetMenuItemCount(menu);
    if (had_entries && count > 0 && is_separator(menu, count - 1))
        DeleteMenu(menu, static_cast<UINT>(count - 1), MF_BYPOSITION);
    if (entries.empty())
        return;
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    for (const WindowMenuEntry& e : entries)
        AppendMenu(menu, MF_STRING | (e.checked ? MF_CHECKED : MF_UNCHECKED), e.id, e.text.c_str());
}

} // namespace win16::user
