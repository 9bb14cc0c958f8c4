// A list box's shared workings: its data, its order, where its items lie, what it shows
// and its scroll bars.
#include <algorithm>
#include <iterator>

#include "win16/user/controls/listbox_data.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

namespace win16::user {

// The data is made at first use, so callers get a reference without testing for null. It lives in
// the window and lasts only as long as w.data is not replaced.
ListData& list_data(Window& w) {
    if (w.data_as<ListData>() == nullptr)
        w.data = std::make_unique<ListData>();
    return *w.data_as<ListData>();
}

bool is_multiple(const Window& w) { return (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool is_multicolumn(const Window& w) { return (w.style & LBS_MULTICOLUMN) != 0; }
bool is_sorted(const Window& w) { return (w.style & LBS_SORT) != 0; }

namespace {

// ASCII case folding without the locale: the entries are ANSI names, and a directory fill
// orders many thousands of them.
constexpr unsigned char folded(char c) {
    // As unsigned values, bytes above 127 sort after all of ASCII instead of before it.
    auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

} // namespace

// The one order used by sorted inserts and by add_many; the two must agree, or the binary search
// in sorted_position would miss its place. Case is ignored, and where one text begins the other
// the shorter comes first: "AB" goes before "abc".
bool list_less(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = folded(a[i]);
        unsigned char cb = folded(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

// Never below 1, because rows_shown and item_at divide by it.
int item_height(System& s) { return std::max(1, s.metrics().list_item_height); }

// Counts whole rows only: a client height of 100 with items of 16 gives 6. Even a window too low
// for one row counts as showing one, which keeps the divisions by this number valid.
int rows_shown(System& s, const Window& w) {
    return std::max(1, w.client.height() / item_height(s));
}

int column_width(System& s, const Window& w) {
    // The window is const here, so its data is read without being made; without data, or with no
    // width set, the style's metric holds.
    auto* d = w.data_as<ListData>();
    int width =
        d != nullptr && d->column_width > 0 ? d->column_width : s.metrics().list_column_width;
    return std::max(1, width);
}

int columns_shown(System& s, const Window& w) {
    if (!is_multicolumn(w))
        return 1;
    return std::max(1, w.client.width() / column_width(s, w));
}

int items_shown(System& s, const Window& w) { return rows_shown(s, w) * columns_shown(s, w); }

int items_in_view(System& s, const Window& w) {
    if (!is_multicolumn(w))
        return items_shown(s, w);
    int cw = column_width(s, w);
    int columns = std::max(1, (w.client.width() + cw - 1) / cw);
    return rows_shown(s, w) * columns;
}

Rect item_rect(System& s, Window& w, int index) {
    ListData& d = list_data(w);
    int h = item_height(s);
    // A single column needs no row arithmetic: items above the top simply get a negative y.
    if (!is_multicolumn(w))
        return Rect::from_size(0, (index - d.top) * h, w.client.width(), h);
    int rows = rows_shown(s, w);
    int offset = index - d.top;
    // Items run down a column and then on to the next. The division rounds towards minus infinity,
    // so items before the top land in columns to the left: with 4 rows, offset -1 gives column -1
    // and row 3, the foot of the column before. Plain division would give column 0 and row -1.
    int column = offset >= 0 ? offset / rows : -((-offset + rows - 1) / rows);
    int row = offset - column * rows;
    int cw = column_width(s, w);
    return Rect::from_size(column * cw, row * h, cw, h);
}

// The reverse of item_rect for points within the client area; -1 means that no item lies there.
int item_at(System& s, Window& w, Point p) {
    ListData& d = list_data(w);
    if (p.x < 0 || p.y < 0 || p.x >= w.client.width() || p.y >= w.client.height())
        return -1;
    int h = item_height(s);
    int row = p.y / h;
    int index = d.top + row;
    if (is_multicolumn(w)) {
        // The strip under the last whole row belongs to no item. Without this test, row 4 of a
        // four-row column would hit the first item of the next column.
        if (row >= rows_shown(s, w))
            return -1;
        index = d.top + (p.x / column_width(s, w)) * rows_shown(s, w) + row;
    }
    return d.valid(index) ? index : -1;
}

void repaint(System& s, Window& w) {
    if (list_data(w).redraw)
        s.painter().invalidate(w, nullptr, true);
}

namespace {

// Whether the items overflow the client area the list would have without its scroll bars:
// a bar that shows takes room, so deciding with it shown would keep it for good.
bool overflows(System& s, const Window& w, int count) {
    DWORD bare = w.style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
    Rect client = client_for(s, w, w.rect, bare);
    int rows = std::max(1, client.height() / item_height(s));
    if (!is_multicolumn(w))
        return count > rows;
    int columns = std::max(1, client.width() / column_width(s, w));
    return count > rows * columns;
}

// Shows or hides one of the list's bars; the client area changes with it, and the list
// hears of it through WM_SIZE.
void show_bar(HWND hwnd, int bar, bool show) { ShowScrollBar(hwnd, bar, show ? TRUE : FALSE); }

} // namespace

void update_scroll_bars(System& s, Window& w) {
    ListData& d = list_data(w);
    HWND hwnd = w.handle;
    // A bar the list was made with shows only while the items do not fit, unless the list
    // keeps it (greyed) with LBS_DISABLENOSCROLL. A multi-column list scrolls across, a
    // single column up and down: the other bar has nothing to do.
    if (!(w.style & LBS_DISABLENOSCROLL)) {
        bool needed = overflows(s, w, d.count());
        int along = is_multicolumn(w) ? SB_HORZ : SB_VERT;
        int across = is_multicolumn(w) ? SB_VERT : SB_HORZ;
        if (d.bars & (across == SB_VERT ? WS_VSCROLL : WS_HSCROLL))
            show_bar(hwnd, across, false);
        if (d.bars & (along == SB_VERT ? WS_VSCROLL : WS_HSCROLL))
            show_bar(hwnd, along, needed);
    }
    Window* again = s.tree().window(hwnd);
    if (again == nullptr)
        return;
    if (is_multicolumn(*again)) {
        int rows = rows_shown(s, *again);
        int columns = (d.count() + rows - 1) / rows;
        int last = std::max(0, columns - columns_shown(s, *again));
        SetScrollRange(hwnd, SB_HORZ, 0, last, FALSE);
        SetScrollPos(hwnd, SB_HORZ, d.top / rows, FALSE);
    } else {
        int last = std::max(0, d.count() - rows_shown(s, *again));
        SetScrollRange(hwnd, SB_VERT, 0, last, FALSE);
        SetScrollPos(hwnd, SB_VERT, d.top, FALSE);
    }
    if (Window* still = s.tree().window(hwnd))
        s.painter().invalidate_frame(*still);
}

// Clamps the top so that the last page stays full where it can, then stores it. With several
// columns the top is also rounded down to the head of a column: 20 items in 4 rows with 2 columns
// shown allow at most 12, and a request for 7 gives 4.
void set_top(System& s, Window& w, int top) {
    ListData& d = list_data(w);
    int last_top;
    if (is_multicolumn(w)) {
        int rows = rows_shown(s, w);
        int columns = (d.count() + rows - 1) / rows;
        last_top = std::max(0, columns - columns_shown(s, w)) * rows;
        top = std::clamp(top, 0, last_top) / rows * rows;
    } else {
        last_top = std::max(0, d.count() - rows_shown(s, w));
        top = std::clamp(top, 0, last_top);
    }
    if (top != d.top) {
        d.top = top;
        repaint(s, w);
    }
    // Done even when the top has not moved, since the item count or the page size may have
    // changed.
    update_scroll_bars(s, w);
}

// Scrolls no further than needed. With 6 items shown, item 10 gives top 5 and becomes the last one
// shown. With 4 rows and 2 columns, item 13 gives 13 - 8 + 4 = 9, which set_top rounds to 8, so
// its column becomes the last one shown.
void ensure_visible(System& s, Window& w, int index) {
    ListData& d = list_data(w);
    if (!d.valid(index))
        return;
    int shown = items_shown(s, w);
    if (index < d.top)
        set_top(s, w, is_multicolumn(w) ? index : index);
    else if (index >= d.top + shown)
        set_top(s, w, is_multicolumn(w) ? index - shown + rows_shown(s, w) : index - shown + 1);
}

void notify(System& s, Window& w, int code) {
    if (!(w.style & LBS_NOTIFY) || w.parent == nullptr)
        return;
    // The low word carries the list's handle and the high word the notification code, so the
    // parent can tell both who speaks and why.
    s.send(w.parent->handle, WM_COMMAND, static_cast<WPARAM>(w.id),
           MAKELPARAM(w.handle, static_cast<WORD>(code)));
}

void add_many(System& s, Window& w, std::vector<ListItem> entries) {
    ListData& d = list_data(w);
    auto less = [](const ListItem& a, const ListItem& b) { return list_less(a.text, b.text); };
    // A fill usually comes into an empty list: the entries become its items as they are and
    // are sorted there, with no second copy of them. Into a list that holds entries already,
    // the new ones are sorted apart and merged in.
    std::size_t old = d.items.size();
    if (old == 0) {
        d.items = std::move(entries);
    } else {
        d.items.reserve(old + entries.size());
        std::move(entries.begin(), entries.end(), std::back_inserter(d.items));
    }
    entries = {};
    if (is_sorted(w)) {
        auto first_new = d.items.begin() + static_cast<std::ptrdiff_t>(old);
        // A listing often comes in order already: one pass tells, and saves the sort.
        if (!std::is_sorted(first_new, d.items.end(), less))
            std::stable_sort(first_new, d.items.end(), less);
        if (old > 0)
            std::inplace_merge(d.items.begin(), first_new, d.items.end(), less);
    }
    update_scroll_bars(s, w);
    repaint(s, w);
}

} // namespace win16::user
