/*
 * Lays out the visible minimized children of a parent in a grid that fills from the bottom left. A
 * position in the order becomes a rectangle through icon_slot, and arrange_icons moves each icon
 * to the slot of its rank. No order is stored between calls: it is read from the rectangles the
 * icons have at that moment.
 */
#include "win16/user/icon_arrange.h"

#include <algorithm>

#include "win16/user/style.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

int icons_per_row(System& s, const Window& parent) {
    Size icon = s.style().minimized_size();
    // At least 1, even in a parent narrower than one icon, because the callers divide by it.
    return std::max(1, icon.width > 0 ? parent.client.width() / icon.width : 1);
}

std::vector<Window*> icons_of(const Window& parent) {
    std::vector<Window*> icons;
    for (Window* w : parent.children) {
        if (w->minimized() && w->visible())
            icons.push_back(w);
    }
    return icons;
}

} // namespace

Rect icon_slot(System& s, const Window& parent, int index) {
    Size icon = s.style().minimized_size();
    int per_row = icons_per_row(s, parent);
    int row = index / per_row;
    int column = index % per_row;
    // Rows count up from the bottom edge. With 8 icons of 80 by 64 in a row and a client height of
    // 400, index 9 is row 1, column 1: left 80, top 400 - 128 = 272.
    return Rect::from_size(column * icon.width, parent.client.height() - (row + 1) * icon.height,
                           icon.width, icon.height);
}

void arrange_icons(System& s, Window& parent) {
    HWND parent_handle = parent.handle;
    std::vector<Window*> icons = icons_of(parent);
    // The bottom row first, each row left to right: the order they show in now.
    std::stable_sort(icons.begin(), icons.end(), [](const Window* a, const Window* b) {
        if (a->rect.top != b->rect.top)
            return a->rect.top > b->rect.top;
        return a->rect.left < b->rect.left;
    });
    std::vector<HWND> handles;
    // Handles, not pointers, are kept across the moves, since a window procedure run by one move
    // may destroy the parent or another icon.
    for (Window* w : icons)
        handles.push_back(w->handle);
    for (std::size_t i = 0; i < handles.size(); ++i) {
        Window* p = s.tree().window(parent_handle);
        Window* w = s.tree().window(handles[i]);
        if (p == nullptr)
            return;
        if (w == nullptr)
            continue;
        Rect slot = icon_slot(s, *p, static_cast<int>(i));
        if (!(w->rect == slot))
            s.set_window_rect(*w, slot, true);
    }
}

void keep_icons_in_view(System& s, Window& parent) {
    Rect area{0, 0, parent.client.width(), parent.client.height()};
    for (const Window* w : icons_of(parent)) {
        if (!area.contains(w->rect)) {
            arrange_icons(s, parent);
            return;
        }
    }
}

int icon_rows_height(System& s, const Window& parent) {
    auto count = static_cast<int>(icons_of(parent).size());
    if (count == 0)
        return 0;
    int per_row = icons_per_row(s, parent);
    // Rounds up: 9 icons at 8 to a row give (9 + 7) / 8 = 2 rows.
    int rows = (count + per_row - 1) / per_row;
    // Windows arranged above the icons keep at least half the area.
    return std::min(rows * s.style().minimized_size().height, parent.client.height() / 2);
}

} // namespace win16::user

void ArrangeIconicWindows(HWND hwnd) {
    auto& s = win16::user::system();
    if (auto* w = s.tree().window(hwnd))
        win16::user::arrange_icons(s, *w);
}
