// What a list box shows: its painting, the first item shown, its columns and where an
// item lies.
#include "win16/user/controls/listbox_data.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"

namespace win16::user {

void list_paint(System& s, HWND hwnd, Window& w) {
    PaintScope scope(hwnd);
    if (scope.clip().empty())
        return;
    ListData& d = list_data(w);
    Style& style = scope.style();
    style.paint_list_background(scope.canvas(), scope.clip(), scope.client(), w.enabled());
    bool focused = s.focus_state().focus_handle() == hwnd;
    // A column the right edge cuts shows as far as it goes; scrolling moves by whole ones.
    int shown = items_in_view(s, w);
    Point origin = scope.client().origin();
    for (int i = d.top; i < d.count() && i < d.top + shown; ++i) {
        Rect r = item_rect(s, w, i).offset(origin).intersect(scope.client());
        if (!r.intersects(scope.clip()))
            continue;
        const ListItem& item = d.items[static_cast<std::size_t>(i)];
        ListItemLook look;
        look.text = item.text;
        look.selected = is_multiple(w) ? item.selected : i == d.current;
        look.caret = focused && i == d.caret;
        look.enabled = w.enabled();
        style.paint_list_item(scope.canvas(), scope.clip(), r, look);
    }
    // An empty list with the focus shows its focus rectangle on the first row, so that the
    // focus can be seen wherever it is.
    if (focused && d.count() == 0) {
        ListItemLook look;
        look.caret = true;
        look.enabled = w.enabled();
        Rect r = item_rect(s, w, d.top).offset(origin).intersect(scope.client());
        if (r.intersects(scope.clip()))
            style.paint_list_item(scope.canvas(), scope.clip(), r, look);
    }
}

LRESULT list_view_message(System& s, Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    ListData& d = list_data(w);
    switch (message) {
    case LB_GETTOPINDEX: return d.top;
    case LB_SETTOPINDEX: {
        int i = list_index(wParam);
        // An empty list has no valid index, yet 0 is accepted there, so going to the top does not
        // fail.
        if (!d.valid(i) && !(i == 0 && d.count() == 0))
            return LB_ERR;
        set_top(s, w, i);
        return 0;
    }
    case LB_SETCOLUMNWIDTH:
        d.column_width = static_cast<int>(wParam);
        // A new width changes how many columns fit, and so the furthest top. set_top repaints only
        // if the top moves, hence the repaint after it.
        set_top(s, w, d.top);
        repaint(s, w);
        return 0;
    case LB_GETITEMRECT: {
        int i = list_index(wParam);
        if (!d.valid(i) || lParam == 0)
            return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = item_rect(s, w, i).to_RECT();
        return 0;
    }
    default: return LB_ERR;
    }
}

} // namespace win16::user
