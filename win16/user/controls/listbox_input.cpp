// A list box's mouse, keyboard and scrolling. A click selects (or, with multiple
// selection, toggles) the item under it; a double click then tells the parent; the keys
// move the caret and the selection, and Enter is a double click on the caret's item; the
// wheel and the scroll bar move what is shown.
#include <algorithm>
#include <cctype>

#include "win16/user/controls/listbox_data.h"
#include "win16/user/controls/tip.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

Point client_point(LPARAM lParam) {
    POINT p = MAKEPOINT(lParam);
    return Point{p.x, p.y};
}

// Moves the caret (and, with single selection, the selection) to an item, as a key does.
void move_to(System& s, Window& w, int index) {
    ListData& d = list_data(w);
    if (d.count() == 0)
        return;
    index = std::clamp(index, 0, d.count() - 1);
    HWND hwnd = w.handle;
    bool changed = false;
    const int old_caret = d.caret, old_current = d.current, old_top = d.top;
    if (!is_multiple(w) && d.current != index) {
        d.current = index;
        changed = true;
    }
    d.caret = index;
    ensure_visible(s, w, index);
    if (d.top != old_top || !d.redraw) {
        repaint(s, w);
    } else {
        // Nothing scrolled: only the items whose look changed are painted again.
        for (int item : {old_caret, old_current, d.caret, d.current}) {
            if (!d.valid(item))
                continue;
            Rect r = item_rect(s, w, item);
            s.painter().invalidate(w, &r, true);
        }
    }
    offer_tip(s, w, index);
    if (changed)
        if (Window* again = s.tree().window(hwnd))
            notify(s, *again, LBN_SELCHANGE);
}

} // namespace

LRESULT list_mouse(System& s, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    ListData& d = list_data(*w);
    switch (message) {
    case WM_LBUTTONDOWN: {
        s.focus_state().set_focus(hwnd);
        if ((w = s.tree().window(hwnd)) == nullptr)
            return 0;
        int index = item_at(s, *w, client_point(lParam));
        list_data(*w).pressed = index;
        if (index < 0)
            return 0;
        ListData& data = list_data(*w);
        data.caret = index;
        if (is_multiple(*w)) {
            data.items[static_cast<std::size_t>(index)].selected =
                !data.items[static_cast<std::size_t>(index)].selected;
        } else {
            data.current = index;
            data.tracking = true;
            s.focus_state().set_capture(hwnd);
        }
        repaint(s, *w);
        notify(s, *w, LBN_SELCHANGE);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        int first = d.pressed;
        // The first press of the pair has already selected; the second only tells, and only
        // when it hits the same item (the pair may straddle two items on a fine display).
        int index = item_at(s, *w, client_point(lParam));
        d.pressed = -1;
        if (index >= 0 && index == first)
            notify(s, *w, LBN_DBLCLK);
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (!d.tracking) {
            // A pointer that rests on an entry for a moment gets the entry's tip.
            int index = item_at(s, *w, client_point(lParam));
            if (index != d.hover) {
                d.hover = index;
                hide_tips(s, hwnd);
                if (index >= 0)
                    SetTimer(hwnd, tip_timer, tip_delay_ms, nullptr);
                else
                    KillTimer(hwnd, tip_timer);
            }
            return 0;
        }
        Point p = client_point(lParam);
        p.x = std::clamp(p.x, 0, std::max(0, w->client.width() - 1));
        if (p.y < 0) {
            move_to(s, *w, d.current - 1);
            return 0;
        }
        if (p.y >= w->client.height()) {
            move_to(s, *w, d.current + 1);
            return 0;
        }
        int index = item_at(s, *w, p);
        if (index >= 0 && index != d.current)
            move_to(s, *w, index);
        return 0;
    }
    case WM_LBUTTONUP:
        if (d.tracking) {
            d.tracking = false;
            if (s.focus_state().capture_handle() == hwnd)
                s.focus_state().release_capture();
        }
        return 0;
    case WM_MOUSEWHEEL: {
        int notches = static_cast<std::int16_t>(wParam) / 120;
        if (is_multicolumn(*w))
            set_top(s, *w, d.top - notches * rows_shown(s, *w));
        else
            set_top(s, *w, d.top - notches * 3);
        return 0;
    }
    default: return 0;
    }
}

LRESULT list_key(System& s, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    ListData& d = list_data(*w);
    if (message == WM_CHAR) {
        auto c = static_cast<unsigned char>(wParam);
        if (c == ' ' && is_multiple(*w)) {
            if (d.valid(d.caret)) {
                d.items[static_cast<std::size_t>(d.caret)].selected =
                    !d.items[static_cast<std::size_t>(d.caret)].selected;
                repaint(s, *w);
                notify(s, *w, LBN_SELCHANGE);
            }
            return 0;
        }
        if (c <= ' ' || d.count() == 0)
            return 0;
        // The first letter goes to the next item that starts with it.
        for (int k = 1; k <= d.count(); ++k) {
            int i = (d.caret + k) % d.count();
            const std::string& t = d.items[static_cast<std::size_t>(i)].text;
            std::size_t first = t.size() > 1 && t[0] == '[' ? 1 : 0;
            if (first < t.size() &&
                std::tolower(static_cast<unsigned char>(t[first])) == std::tolower(c)) {
                move_to(s, *w, i);
                break;
            }
        }
        return 0;
    }
    int rows = rows_shown(s, *w);
    int page = is_multicolumn(*w) ? items_shown(s, *w) : rows;
    int from = is_multiple(*w) || d.current < 0 ? d.caret : d.current;
    switch (wParam) {
    case VK_UP: move_to(s, *w, d.current < 0 && !is_multiple(*w) ? 0 : from - 1); return 0;
    case VK_DOWN: move_to(s, *w, d.current < 0 && !is_multiple(*w) ? 0 : from + 1); return 0;
    case VK_LEFT: move_to(s, *w, from - (is_multicolumn(*w) ? rows : 1)); return 0;
    case VK_RIGHT: move_to(s, *w, from + (is_multicolumn(*w) ? rows : 1)); return 0;
    case VK_PRIOR: move_to(s, *w, from - page); return 0;
    case VK_NEXT: move_to(s, *w, from + page); return 0;
    case VK_HOME: move_to(s, *w, 0); return 0;
    case VK_END: move_to(s, *w, d.count() - 1); return 0;
    case VK_RETURN: {
        // Enter opens the current item as a double click on it would, for keyboard users;
        // in a dialog the dialog manager takes Enter first. Where nothing is selected (after
        // Tab, or a refill) the caret's item is selected first, as the pair's first press
        // would select it, so that whoever reads the selection finds that item.
        if (!d.valid(from))
            return 0;
        const bool none_selected =
            is_multiple(*w) ? std::none_of(d.items.begin(), d.items.end(),
                                           [](const ListItem& item) { return item.selected; })
                            : d.current < 0;
        if (none_selected) {
            if (is_multiple(*w))
                d.items[static_cast<std::size_t>(from)].selected = true;
            else
                d.current = from;
            repaint(s, *w);
            notify(s, *w, LBN_SELCHANGE);
            if ((w = s.tree().window(hwnd)) == nullptr)
                return 0;
        }
        notify(s, *w, LBN_DBLCLK);
        return 0;
    }
    default: return DefWindowProc(hwnd, WM_KEYDOWN, wParam, lParam);
    }
}

void list_scroll(System& s, Window& w, UINT message, WPARAM code, int position) {
    ListData& d = list_data(w);
    bool horizontal = message == WM_HSCROLL;
    if (horizontal != is_multicolumn(w))
        return;
    int rows = rows_shown(s, w);
    int step = horizontal ? rows : 1;
    int page = horizontal ? items_shown(s, w) : rows;
    switch (code) {
    case SB_LINEUP: set_top(s, w, d.top - step); break;
    case SB_LINEDOWN: set_top(s, w, d.top + step); break;
    case SB_PAGEUP: set_top(s, w, d.top - page); break;
    case SB_PAGEDOWN: set_top(s, w, d.top + page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: set_top(s, w, position * step); break;
    case SB_TOP: set_top(s, w, 0); break;
    case SB_BOTTOM: set_top(s, w, d.count()); break;
    default: break;
    }
}

} // namespace win16::user
