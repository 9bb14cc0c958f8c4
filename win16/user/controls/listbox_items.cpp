// A list box's items: adding, inserting, deleting and reading them, and filling it from a
// directory.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "win16/user/controls/listbox_data.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// Inserts one string; returns its index.
int insert_string(System& s, Window& w, int at, std::string text) {
    ListData& d = list_data(w);
    int index;
    // A position outside the list, such as the -1 a caller may pass, turns into an append, so
    // index is from 0 to the old count and the insert below stays within the vector.
    if (at < 0 || at > d.count())
        at = d.count();
    index = at;
    d.items.insert(d.items.begin() + index, ListItem{std::move(text), false, 0});
    // The selection follows its item, not its number: with current 2, an insert at 2 pushes the
    // selected item to 3. A current of -1 is below any index here, so no selection stays no
    // selection.
    if (d.current >= index)
        ++d.current;
    if (d.caret > index && d.caret < d.count())
        ++d.caret;
    update_scroll_bars(s, w);
    repaint(s, w);
    return index;
}

// A binary search, so the items must already be in list_less order. The upper bound puts a new
// string after those equal to it, which keeps equal entries in the order they were added.
int sorted_position(const ListData& d, std::string_view text) {
    auto it = std::upper_bound(
        d.items.begin(), d.items.end(), text,
        [](std::string_view t, const ListItem& item) { return list_less(t, item.text); });
    return static_cast<int>(it - d.items.begin());
}

} // namespace

// Searches from the item behind after, wraps at the end and tries after itself last. With five
// items and after 3 the order is 4, 0, 1, 2, 3; with -1 it starts at item 0. An empty list gives
// LB_ERR without dividing by n, and an empty prefix matches the first item tried.
int find_prefix(const ListData& d, int after, std::string_view prefix) {
    int n = d.count();
    for (int k = 1; k <= n; ++k) {
        int i = (after + k) % n;
        // In C++ the remainder of a negative number is negative; adding n brings it back into the
        // list.
        if (i < 0)
            i += n;
        const std::string& t = d.items[static_cast<std::size_t>(i)].text;
        // Besides ruling out a match, this keeps t[c] below within the text.
        if (t.size() < prefix.size())
            continue;
        bool same = true;
        // The casts matter: tolower is undefined for negative values, which a plain char above 127
        // can be.
        for (std::size_t c = 0; c < prefix.size() && same; ++c)
            same = std::tolower(static_cast<unsigned char>(t[c])) ==
                   std::tolower(static_cast<unsigned char>(prefix[c]));
        if (same)
            return i;
    }
    return LB_ERR;
}

LRESULT list_items_message(System& s, Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    ListData& d = list_data(w);
    switch (message) {
    case LB_ADDSTRING: {
        std::string text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        // Only this message keeps the sort order; LB_INSERTSTRING puts the text where it is told,
        // even in a sorted list.
        int at = is_sorted(w) ? sorted_position(d, text) : d.count();
        return insert_string(s, w, at, std::move(text));
    }
    case LB_INSERTSTRING: {
        int at = list_index(wParam);
        // An index equal to the count is allowed and appends, and a negative one gets past this
        // test for insert_string to append.
        if (at > d.count())
            return LB_ERR;
        return insert_string(s, w, at, lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
    }
    case LB_DELETESTRING: {
        int i = list_index(wParam);
        if (!d.valid(i))
            return LB_ERR;
        d.items.erase(d.items.begin() + i);
        // Deleting the selected item leaves no selection; deleting one before it moves the index
        // down so that it still names the same item.
        if (d.current == i)
            d.current = -1;
        else if (d.current > i)
            --d.current;
        // With three items and the caret on 2, a delete leaves two items and the caret goes to 1.
        // An emptied list has its caret at 0.
        d.caret = std::clamp(d.caret, 0, std::max(0, d.count() - 1));
        // The shorter list may no longer reach down to the old top. Passing the same top lets
        // set_top clamp it and refresh the scroll bars.
        set_top(s, w, d.top);
        repaint(s, w);
        return d.count();
    }
    // Every index into the old items goes back to its starting value; the column width and the
    // redraw flag stay as they are.
    case LB_RESETCONTENT:
        d.items.clear();
        d.top = 0;
        d.caret = 0;
        d.current = -1;
        d.anchor = 0;
        d.pressed = -1;
        d.hover = -1;
        d.fill_directory.clear();
        update_scroll_bars(s, w);
        repaint(s, w);
        return 0;
    case LB_GETCOUNT: return d.count();
    case LB_GETTEXT: {
        int i = list_index(wParam);
        if (!d.valid(i) || lParam == 0)
            return LB_ERR;
        const std::string& t = d.items[static_cast<std::size_t>(i)].text;
        // The copy takes in the closing zero, so the caller's buffer needs one byte more than
        // LB_GETTEXTLEN reports. The length returned leaves that byte out.
        std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN: {
        int i = list_index(wParam);
        return d.valid(i) ? static_cast<LRESULT>(d.items[static_cast<std::size_t>(i)].text.size())
                          : LB_ERR;
    }
    case LB_FINDSTRING:
        if (d.count() == 0)
            return LB_ERR;
        return find_prefix(d, list_index(wParam),
                           lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
    case LB_GETITEMDATA: {
        int i = list_index(wParam);
        return d.valid(i) ? static_cast<LRESULT>(d.items[static_cast<std::size_t>(i)].data)
                          : LB_ERR;
    }
    case LB_SETITEMDATA: {
        int i = list_index(wParam);
        if (!d.valid(i))
            return LB_ERR;
        d.items[static_cast<std::size_t>(i)].data = static_cast<DWORD>(lParam);
        return 0;
    }
    case LB_DIR:
        return list_dir(s, w, wParam, lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "*.*");
    default: return LB_ERR;
    }
}

} // namespace win16::user
