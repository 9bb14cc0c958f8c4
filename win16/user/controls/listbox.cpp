// The "listbox" class: one or many selected items, sorted or not, in one column or many.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "win16/user/controls/controls.h"
#include "win16/user/controls/listbox_data.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// Inserts one string; returns its index.
int insert_string(System& s, Window& w, int at, std::string text) {
    ListData& d = list_data(w);
    int index;
    if (at < 0 || at > d.count())
        at = d.count();
    index = at;
    d.items.insert(d.items.begin() + index, ListItem{std::move(text), false, 0});
    if (d.current >= index)
        ++d.current;
    if (d.caret > index && d.caret < d.count())
        ++d.caret;
    update_scroll_bars(s, w);
    repaint(s, w);
    return index;
}

int sorted_position(const ListData& d, std::string_view text) {
    auto it = std::upper_bound(d.items.begin(), d.items.end(), text,
                               [](std::string_view t, const ListItem& item) { return list_less(t, item.text); });
    return static_cast<int>(it - d.items.begin());
}

int find_prefix(const ListData& d, int after, std::string_view prefix) {
    int n = d.count();
    for (int k = 1; k <= n; ++k) {
        int i = (after + k) % n;
        if (i < 0)
            i += n;
        const std::string& t = d.items[static_cast<std::size_t>(i)].text;
        if (t.size() < prefix.size())
            continue;
        bool same = true;
        for (std::size_t c = 0; c < prefix.size() && same; ++c)
            same = std::tolower(static_cast<unsigned char>(t[c])) ==
                   std::tolower(static_cast<unsigned char>(prefix[c]));
        if (same)
            return i;
    }
    return LB_ERR;
}

void paint(System& s, HWND hwnd, Window& w) {
    PaintScope scope(hwnd);
    if (scope.clip().empty())
        return;
    ListData& d = list_data(w);
    Style& style = scope.style();
    style.paint_list_background(scope.canvas(), scope.clip(), scope.client(), w.enabled());
    bool focused = s.focus() == hwnd;
    int shown = items_shown(s, w);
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
}

} // namespace

LRESULT listbox_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.window(hwnd);
    if (w == nullptr)
        return 0;
    ListData& d = list_data(*w);
    auto index_arg = [&]() { return static_cast<int>(static_cast<std::int16_t>(wParam)); };
    switch (message) {
    case WM_CREATE:
        update_scroll_bars(s, *w);
        return 0;
    case WM_PAINT:
        paint(s, hwnd, *w);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        set_top(s, *w, d.top);
        repaint(s, *w);
        return 0;
    case WM_SETFOCUS:
        repaint(s, *w);
        notify(s, *w, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        repaint(s, *w);
        notify(s, *w, LBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        repaint(s, *w);
        return 0;
    case WM_SETREDRAW:
        d.redraw = wParam != 0;
        if (d.redraw)
            repaint(s, *w);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_MOUSEWHEEL:
        return list_mouse(s, hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_CHAR:
        return list_key(s, hwnd, message, wParam, lParam);
    case WM_VSCROLL:
    case WM_HSCROLL:
        list_scroll(s, *w, message, wParam, static_cast<std::int16_t>(LOWORD(lParam)));
        return 0;

    case LB_ADDSTRING: {
        std::string text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        int at = is_sorted(*w) ? sorted_position(d, text) : d.count();
        return insert_string(s, *w, at, std::move(text));
    }
    case LB_INSERTSTRING: {
        int at = index_arg();
        if (at > d.count())
            return LB_ERR;
        return insert_string(s, *w, at, lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
    }
    case LB_DELETESTRING: {
        int i = index_arg();
        if (!d.valid(i))
            return LB_ERR;
        d.items.erase(d.items.begin() + i);
        if (d.current == i)
            d.current = -1;
        else if (d.current > i)
            --d.current;
        d.caret = std::clamp(d.caret, 0, std::max(0, d.count() - 1));
        set_top(s, *w, d.top);
        repaint(s, *w);
        return d.count();
    }
    case LB_RESETCONTENT:
        d.items.clear();
        d.top = 0;
        d.caret = 0;
        d.current = -1;
        d.anchor = 0;
        update_scroll_bars(s, *w);
        repaint(s, *w);
        return 0;
    case LB_GETCOUNT:
        return d.count();
    case LB_GETTEXT: {
        int i = index_arg();
        if (!d.valid(i) || lParam == 0)
            return LB_ERR;
        const std::string& t = d.items[static_cast<std::size_t>(i)].text;
        std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN: {
        int i = index_arg();
        return d.valid(i) ? static_cast<LRESULT>(d.items[static_cast<std::size_t>(i)].text.size()) : LB_ERR;
    }
    case LB_SETSEL: {
        if (!is_multiple(*w))
            return LB_ERR;
        int i = static_cast<std::int16_t>(LOWORD(lParam));
        bool select = wParam != 0;
        if (i == -1) {
            for (ListItem& item : d.items)
                item.selected = select;
        } else if (d.valid(i)) {
            d.items[static_cast<std::size_t>(i)].selected = select;
        } else {
            return LB_ERR;
        }
        repaint(s, *w);
        return 0;
    }
    case LB_GETSEL: {
        int i = index_arg();
        if (!d.valid(i))
            return LB_ERR;
        bool selected = is_multiple(*w) ? d.items[static_cast<std::size_t>(i)].selected : i == d.current;
        return selected ? 1 : 0;
    }
    case LB_SETCURSEL: {
        if (is_multiple(*w))
            return LB_ERR;
        int i = index_arg();
        if (i != -1 && !d.valid(i))
            return LB_ERR;
        d.current = i;
        if (i >= 0) {
            d.caret = i;
            ensure_visible(s, *w, i);
        }
        repaint(s, *w);
        return i;
    }
    case LB_GETCURSEL:
        if (is_multiple(*w))
            return d.count() > 0 ? d.caret : LB_ERR;
        return d.valid(d.current) ? d.current : LB_ERR;
    case LB_SELECTSTRING: {
        if (is_multiple(*w))
            return LB_ERR;
        int i = find_prefix(d, index_arg(), lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
        if (i == LB_ERR)
            return LB_ERR;
        d.current = d.caret = i;
        ensure_visible(s, *w, i);
        repaint(s, *w);
        return i;
    }
    case LB_FINDSTRING:
        if (d.count() == 0)
            return LB_ERR;
        return find_prefix(d, index_arg(), lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
    case LB_GETTOPINDEX:
        return d.top;
    case LB_SETTOPINDEX: {
        int i = index_arg();
        if (!d.valid(i) && !(i == 0 && d.count() == 0))
            return LB_ERR;
        set_top(s, *w, i);
        return 0;
    }
    case LB_GETSELCOUNT: {
        if (!is_multiple(*w))
            return LB_ERR;
        return static_cast<LRESULT>(
            std::count_if(d.items.begin(), d.items.end(), [](const ListItem& i) { return i.selected; }));
    }
    case LB_GETSELITEMS: {
        if (!is_multiple(*w) || lParam == 0)
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < d.count() && n < static_cast<int>(wParam); ++i) {
            if (d.items[static_cast<std::size_t>(i)].selected)
                out[n++] = i;
        }
        return n;
    }
    case LB_SELITEMRANGE: {
        if (!is_multiple(*w))
            return LB_ERR;
        int first = LOWORD(lParam), last = HIWORD(lParam);
        for (int i = std::max(0, first); i <= last && i < d.count(); ++i)
            d.items[static_cast<std::size_t>(i)].selected = wParam != 0;
        repaint(s, *w);
        return 0;
    }
    case LB_SETCOLUMNWIDTH:
        d.column_width = static_cast<int>(wParam);
        set_top(s, *w, d.top);
        repaint(s, *w);
        return 0;
    case LB_GETITEMRECT: {
        int i = index_arg();
        if (!d.valid(i) || lParam == 0)
            return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = item_rect(s, *w, i).to_RECT();
        return 0;
    }
    case LB_GETITEMDATA: {
        int i = index_arg();
        return d.valid(i) ? static_cast<LRESULT>(d.items[static_cast<std::size_t>(i)].data) : LB_ERR;
    }
    case LB_SETITEMDATA: {
        int i = index_arg();
        if (!d.valid(i))
            return LB_ERR;
        d.items[static_cast<std::size_t>(i)].data = static_cast<DWORD>(lParam);
        return 0;
    }
    case LB_SETCARETINDEX: {
        int i = index_arg();
        if (!d.valid(i))
            return LB_ERR;
        d.caret = i;
        ensure_visible(s, *w, i);
        repaint(s, *w);
        return 0;
    }
    case LB_GETCARETINDEX:
        return d.caret;
    case LB_DIR:
        return list_dir(s, *w, wParam, lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "*.*");
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user
