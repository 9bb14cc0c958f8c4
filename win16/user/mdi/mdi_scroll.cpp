// The MDI client's scroll bars. A client made with WS_HSCROLL or WS_VSCROLL shows a bar
// while a child lies partly outside its client area in that direction, and scrolling it
// moves every child. Children's moves and sizes only ask for a new look at the bars: the
// client takes it once the queue reaches the request, so arranging many windows shows no
// bar that comes and goes on the way.
#include "win16/user/mdi/mdi_scroll.h"

#include <algorithm>

#include "win16/user/mdi/mdi_client.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

constexpr DWORD both_bars = WS_HSCROLL | WS_VSCROLL;

// Where the children lie, in the client's own coordinates; empty with none. A maximized
// child fills the client, and then there is nothing to scroll.
Rect children_extent(System& s, Window& client) {
    if (mdi_maximized_child(s, client) != 0)
        return {};
    Rect all;
    for (const Window* child : client.children) {
        if (child->visible())
            all = all.unite(child->rect);
    }
    return all;
}

// The client area the client has with these bars, from its own origin.
Rect view_with(System& s, const Window& client, DWORD bars) {
    Rect area = client_for(s, client, client.rect, (client.style & ~both_bars) | bars);
    return Rect::from_size(0, 0, area.width(), area.height());
}

void set_bar(HWND client, int bar, int overhang_before, int content, int view) {
    SetScrollRange(client, bar, 0, std::max(0, content - view), FALSE);
    SetScrollPos(client, bar, overhang_before, TRUE);
}

} // namespace

void mdi_ask_scroll(System& s, Window& client) {
    MdiClientData* data = client.data_as<MdiClientData>();
    if (data == nullptr || data->bars == 0 || data->scroll_asked || data->destroying)
        return;
    data->scroll_asked = s.queue().post(client.handle, mdi_calc_scroll_message, 0, 0);
}

void mdi_calc_scroll(System& s, Window& client) {
    MdiClientData* data = client.data_as<MdiClientData>();
    if (data == nullptr)
        return;
    data->scroll_asked = false;
    if (data->bars == 0 || data->destroying || data->scrolling)
        return;
    HWND hwnd = client.handle;
    Rect extent = children_extent(s, client);
    // Each bar decided on the room the other leaves: a bar that shows may push children
    // out across it.
    DWORD bars = 0;
    if (!extent.empty()) {
        for (int pass = 0; pass < 2; ++pass) {
            Rect view = view_with(s, client, bars);
            if ((data->bars & WS_HSCROLL) && (extent.left < 0 || extent.right > view.right))
                bars |= WS_HSCROLL;
            if ((data->bars & WS_VSCROLL) && (extent.top < 0 || extent.bottom > view.bottom))
                bars |= WS_VSCROLL;
        }
    }
    data->scrolling = true;
    ShowScrollBar(hwnd, SB_HORZ, (bars & WS_HSCROLL) != 0 ? TRUE : FALSE);
    ShowScrollBar(hwnd, SB_VERT, (bars & WS_VSCROLL) != 0 ? TRUE : FALSE);
    Window* again = s.tree().window(hwnd);
    if (again == nullptr)
        return;
    data->scrolling = false;
    // The bars' ranges run over the children and the view together; the view stands at
    // the client's origin.
    Rect view = view_with(s, *again, again->style & both_bars);
    Rect content = extent.empty() ? view : view.unite(extent);
    if (bars & WS_HSCROLL)
        set_bar(hwnd, SB_HORZ, view.left - content.left, content.width(), view.width());
    if (bars & WS_VSCROLL)
        set_bar(hwnd, SB_VERT, view.top - content.top, content.height(), view.height());
}

void mdi_scroll(System& s, Window& client, int bar, WPARAM code, int thumb) {
    MdiClientData* data = client.data_as<MdiClientData>();
    HWND hwnd = client.handle;
    if (data == nullptr || !(client.style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)))
        return;
    int minimum = 0, maximum = 0;
    GetScrollRange(hwnd, bar, &minimum, &maximum);
    int position = GetScrollPos(hwnd, bar);
    const Metrics& m = s.metrics();
    int line = bar == SB_HORZ ? m.char_size.width : m.char_size.height;
    int page = std::max(line, bar == SB_HORZ ? client.client.width() : client.client.height());
    int next = position;
    switch (code) {
    case SB_LINEUP: next -= line; break;
    case SB_LINEDOWN: next += line; break;
    case SB_PAGEUP: next -= page; break;
    case SB_PAGEDOWN: next += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: next = thumb; break;
    case SB_TOP: next = minimum; break;
    case SB_BOTTOM: next = maximum; break;
    default: return;
    }
    next = std::clamp(next, minimum, std::max(minimum, maximum));
    int delta = position - next;
    if (delta == 0)
        return;
    Point by = bar == SB_HORZ ? Point{delta, 0} : Point{0, delta};
    data->scrolling = true;
    std::vector<HWND> children;
    for (const Window* child : client.children)
        children.push_back(child->handle);
    for (HWND child : children) {
        if (Window* c = s.tree().window(child))
            s.set_window_rect(*c, c->rect.offset(by), true);
    }
    if (Window* again = s.tree().window(hwnd)) {
        data->scrolling = false;
        mdi_calc_scroll(s, *again);
    }
}

} // namespace win16::user
