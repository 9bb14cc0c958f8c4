// The menu loop's keyboard: arrows along the bar and within a pop-up, Enter, Escape, and the
// mnemonics of items.
#include <cctype>

#include "win16/user/menus/menu.h"
#include "win16/user/menus/menu_loop.h"
#include "win16/user/menus/menu_popup.h"

namespace win16::user {

void MenuLoop::on_key(UINT vk, char ch) {
    bool in_popup = !session_.popups.empty();
    std::size_t innermost = in_popup ? session_.popups.size() - 1 : 0;
    switch (vk) {
    case VK_ESCAPE:
        // Inside a cascade, Escape takes back one level only.
        if (session_.popups.size() > 1) {
            close_popups_from(innermost);
        } else if (in_popup && session_.bar_selected &&
                   session_.bar_selected->kind != BarEntry::Kind::system_menu) {
            // Back to the bar, its title still highlighted; a second Escape leaves.
            close_popups_from(0);
        } else {
            // Reached from a bar with nothing open, from the window's own system menu and from a
            // pop-up menu alone: there is no title to fall back to.
            end();
        }
        return;
    case VK_F10:
    case VK_MENU: end(); return;
    case VK_UP:
    case VK_DOWN:
        if (in_popup)
            move_in_popup(vk == VK_DOWN ? 1 : -1);
        else if (session_.bar_selected)
            open_bar_entry(*session_.bar_selected, true);
        return;
    case VK_LEFT:
        // From a cascade, Left returns to the parent pop-up. From the first pop-up it moves to the
        // previous title, which does nothing for a pop-up menu alone, as no bar entry is selected.
        if (session_.popups.size() > 1)
            close_popups_from(innermost);
        else
            move_along_bar(-1);
        return;
    case VK_RIGHT:
        if (in_popup) {
            int selected = popup_selection(system_, session_.popups[innermost].window);
            const MenuItem* item = item_at(innermost, selected);
            if (item != nullptr && item->popup != 0 && !item->inactive()) {
                open_cascade(innermost, selected, true);
                return;
            }
        }
        // Without a cascade to open, Right leaves for the next title even from a deep level;
        // open_bar_entry closes all the pop-ups first.
        move_along_bar(1);
        return;
    case VK_RETURN:
        if (in_popup) {
            // With nothing highlighted the selection is negative, item_at gives null and choose
            // does nothing.
            choose(innermost, popup_selection(system_, session_.popups[innermost].window), true);
        } else if (session_.bar_selected) {
            // False means that nothing opened; choose_bar_command then sorts out whether the title
            // is a command that can be chosen.
            if (!open_bar_entry(*session_.bar_selected, true))
                choose_bar_command(*session_.bar_selected);
        }
        return;
    default: break;
    }
    // Control characters and the space are no mnemonics. The cast keeps characters above 127 from
    // counting as negative.
    if (static_cast<unsigned char>(ch) > ' ')
        on_mnemonic(ch);
}

void MenuLoop::move_in_popup(int step) {
    if (session_.popups.empty())
        return;
    std::size_t level = session_.popups.size() - 1;
    const Menu* menu = system_.menus().find(session_.popups[level].menu);
    if (menu == nullptr || menu->items.empty())
        return;
    int count = static_cast<int>(menu->items.size());
    int at = popup_selection(system_, session_.popups[level].window);
    // With no selection the search starts just outside the list: from -1 a step down reaches item
    // 0, from count a step up reaches the last item.
    if (at < 0)
        at = step > 0 ? -1 : count;
    // Greyed items can be highlighted, as the user reads them; separators cannot.
    for (int k = 1; k <= count; ++k) {
        // Adding count after the first remainder keeps the index from going negative: with 5
        // items, a step up from 0 gives (-1 + 5) % 5 = 4. After count steps each item has been
        // tried, so a menu of separators alone ends the loop with no change.
        int i = ((at + step * k) % count + count) % count;
        if (!menu->items[static_cast<std::size_t>(i)].separator()) {
            select(level, i, false);
            return;
        }
    }
}

void MenuLoop::move_along_bar(int step) {
    if (!session_.bar_selected)
        return;
    std::vector<BarEntry> entries = navigable_entries();
    if (entries.empty())
        return;
    int count = static_cast<int>(entries.size());
    // If the selected entry is no longer on the bar, the move counts from the first one.
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (entries[static_cast<std::size_t>(i)].same_as(*session_.bar_selected))
            at = i;
    }
    const BarEntry& next = entries[static_cast<std::size_t>(((at + step) % count + count) % count)];
    // An open pop-up carries over to the neighbour, while a bar that is only highlighted stays
    // shut.
    if (session_.popups.empty())
        set_bar_selection(next);
    else
        open_bar_entry(next, true);
}

// Searches the innermost pop-up, or the bar when none is open. True means that an item was
// highlighted or chosen.
bool MenuLoop::on_mnemonic(char ch) {
    char key = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    bool in_popup = !session_.popups.empty();
    HMENU handle = 0;
    std::size_t level = 0;
    if (in_popup) {
        level = session_.popups.size() - 1;
        handle = session_.popups[level].menu;
    } else if (Window* bar = system_.tree().window(session_.bar_window)) {
        handle = bar->menu;
    }
    const Menu* menu = system_.menus().find(handle);
    if (menu == nullptr)
        return false;
    std::vector<int> matches;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        if (!menu->items[i].separator() && menu->items[i].mnemonic() == key)
            matches.push_back(static_cast<int>(i));
    }
    if (matches.empty()) {
        // The owner may know the key (WM_MENUCHAR): 2 in the high word chooses the item in
        // the low word, 1 closes the menu.
        UINT flags = in_popup ? MF_POPUP : 0;
        if (in_popup && session_.popups[level].system_of != 0)
            flags |= MF_SYSMENU;
        LRESULT answer = system_.send(session_.owner, WM_MENUCHAR, static_cast<unsigned char>(ch),
                                      MAKELPARAM(flags, handle));
        // After closing, matches is still empty, so this case returns false as well. An index from
        // the owner counts only if the menu has such an item: (3, 2) chooses item 3 of at least 4.
        if (HIWORD(answer) == 1)
            end();
        else if (HIWORD(answer) == 2 && LOWORD(answer) < menu->items.size())
            matches.push_back(LOWORD(answer));
        if (matches.empty())
            return false;
    }
    int index = matches.front();
    if (matches.size() > 1) {
        // Several items share the key: each press highlights the next of them.
        int current = in_popup ? popup_selection(system_, session_.popups[level].window)
                      : session_.bar_selected ? session_.bar_selected->position
                                              : -1;
        // Matches are in ascending order and index starts as the first, so the search wraps: with
        // 1, 4 and 6, a highlight on 4 moves to 6, and one on 6 goes back to 1.
        for (int m : matches) {
            if (m > current) {
                index = m;
                break;
            }
        }
    }
    if (in_popup) {
        select(level, index, false);
        // Only a single match is chosen at once; with several, the user confirms the highlighted
        // one with Enter.
        if (matches.size() == 1)
            choose(level, index, true);
        return true;
    }
    // The index counts items of the bar menu, while the entries also hold system menus, so the
    // entry is found by its position and not by its place in the list.
    for (const BarEntry& entry : navigable_entries()) {
        if (entry.kind != BarEntry::Kind::item || entry.position != index)
            continue;
        if (matches.size() > 1)
            set_bar_selection(entry);
        else if (!open_bar_entry(entry, true))
            choose_bar_command(entry);
        return true;
    }
    // The bar menu has the item, but the bar shows no entry for it.
    return false;
}

} // namespace win16::user
