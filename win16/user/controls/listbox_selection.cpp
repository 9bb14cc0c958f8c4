// A list box's selection: the current item of a single-selection list, the selected
// items of a multiple-selection list, and the caret.
#include <algorithm>

#include "win16/user/controls/listbox_data.h"
#include "win16/user/system.h"

namespace win16::user {

// The selection is kept in two places: a single-selection list uses d.current, a
// multiple-selection list the selected flag of each item. Messages that fit only one kind answer
// LB_ERR for the other, so the two do not mix.
LRESULT list_selection_message(System& s, Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    ListData& d = list_data(w);
    switch (message) {
    case LB_SETSEL: {
        if (!is_multiple(w))
            return LB_ERR;
        // Here the index comes in lParam, and wParam says whether to select or deselect. An index
        // of -1 means all the items.
        int i = list_index(lParam);
        bool select = wParam != 0;
        if (i == -1) {
            for (ListItem& item : d.items)
                item.selected = select;
        } else if (d.valid(i)) {
            d.items[static_cast<std::size_t>(i)].selected = select;
        } else {
            return LB_ERR;
        }
        repaint(s, w);
        return 0;
    }
    case LB_GETSEL: {
        int i = list_index(wParam);
        if (!d.valid(i))
            return LB_ERR;
        bool selected =
            is_multiple(w) ? d.items[static_cast<std::size_t>(i)].selected : i == d.current;
        return selected ? 1 : 0;
    }
    case LB_SETCURSEL: {
        if (is_multiple(w))
            return LB_ERR;
        int i = list_index(wParam);
        // The index -1 is let through to clear the selection. The reply is then -1 too, the same
        // value as LB_ERR, so a caller cannot tell the two apart by it.
        if (i != -1 && !d.valid(i))
            return LB_ERR;
        d.current = i;
        // Clearing the selection leaves the caret and the scroll position where they were.
        if (i >= 0) {
            d.caret = i;
            ensure_visible(s, w, i);
        }
        repaint(s, w);
        return i;
    }
    case LB_GETCURSEL:
        // With several items selected there is no one current item, so the caret's item is
        // reported.
        if (is_multiple(w))
            return d.count() > 0 ? d.caret : LB_ERR;
        return d.valid(d.current) ? d.current : LB_ERR;
    case LB_SELECTSTRING: {
        if (is_multiple(w))
            return LB_ERR;
        // The search starts behind the index in wParam and wraps, so -1 searches from the first
        // item. A failed search leaves the selection as it was.
        int i =
            find_prefix(d, list_index(wParam), lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
        if (i == LB_ERR)
            return LB_ERR;
        d.current = d.caret = i;
        ensure_visible(s, w, i);
        repaint(s, w);
        return i;
    }
    case LB_GETSELCOUNT: {
        if (!is_multiple(w))
            return LB_ERR;
        return static_cast<LRESULT>(std::count_if(d.items.begin(), d.items.end(),
                                                  [](const ListItem& i) { return i.selected; }));
    }
    case LB_GETSELITEMS: {
        if (!is_multiple(w) || lParam == 0)
            return LB_ERR;
        // The caller's array must have room for wParam ints. The loop stops at that number even if
        // more items are selected, and the reply is how many were written, in rising order.
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < d.count() && n < static_cast<int>(wParam); ++i) {
            if (d.items[static_cast<std::size_t>(i)].selected)
                out[n++] = i;
        }
        return n;
    }
    case LB_SELITEMRANGE: {
        if (!is_multiple(w))
            return LB_ERR;
        // Both ends are included and the list's end cuts the range short: 2 to 9 in a list of five
        // changes items 2, 3 and 4. A first above last changes nothing.
        int first = LOWORD(lParam), last = HIWORD(lParam);
        for (int i = std::max(0, first); i <= last && i < d.count(); ++i)
            d.items[static_cast<std::size_t>(i)].selected = wParam != 0;
        repaint(s, w);
        return 0;
    }
    case LB_SETCARETINDEX: {
        int i = list_index(wParam);
        if (!d.valid(i))
            return LB_ERR;
        // Only the caret moves; the selection stays.
        d.caret = i;
        ensure_visible(s, w, i);
        repaint(s, w);
        return 0;
    }
    case LB_GETCARETINDEX: return d.caret;
    default: return LB_ERR;
    }
}

} // namespace win16::user
