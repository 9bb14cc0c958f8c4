/*
 * Paints the visible part of a help page and turns keys, scroll bar, wheel and clicks into moves
 * of the HelpView. The view lives in the parent window's data, so the pane looks it up for each
 * message and keeps no state itself. A move reports whether what shows changed, and pane_moved
 * uses that to update the Back button, scroll bar and text. fit_pane has to run when the size or
 * content changes, because it wraps the text into the lines that painting and scrolling count in.
 */
#include "win16/help/help_topic_pane.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "win16/gdi/objects.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/window_class.h"
#include "win16/user/window_geometry.h"

namespace win16::help {

namespace {

using user::Rect;
using user::System;
using user::Window;

constexpr int wheel_lines = 3;

// The bar's button whose mnemonic is the letter, 0 for none.
UINT button_for(char letter) {
    // Case does not count: 't' and 'T' both find "His&tory" and give id_history. The casts keep
    // tolower from getting a negative char, for which its behaviour is undefined.
    for (const BarButton& b : bar_buttons) {
        const char* amp = std::strchr(b.text, '&');
        if (amp != nullptr && std::tolower(static_cast<unsigned char>(amp[1])) ==
                                  std::tolower(static_cast<unsigned char>(letter)))
            return b.id;
    }
    return 0;
}

// The help window's data, for its pane.
HelpWindowData* data_of_pane(const Window& pane) {
    return pane.parent != nullptr ? pane.parent->data_as<HelpWindowData>() : nullptr;
}

// The height of a line of text in the system font.
int line_height(System& s) { return std::max(1, s.driver().canvas().text_extent(" ").height); }

// A blank's width on either side of the text.
int margin(System& s) { return s.driver().canvas().text_extent(" ").width; }

COLORREF colour_of(System& s, PageLine::Kind kind) {
    switch (kind) {
    case PageLine::Kind::title:
    case PageLine::Kind::contents:
    case PageLine::Kind::heading: return RGB(0, 0, 128);
    case PageLine::Kind::link: return RGB(0, 128, 0);
    case PageLine::Kind::text: break;
    }
    return s.gdi().system_colour(COLOR_WINDOWTEXT);
}

void paint(System& s, HWND hwnd, const HelpView& view) {
    user::PaintScope paint(hwnd);
    if (paint.clip().empty())
        return;
    gdi::Canvas& canvas = paint.canvas();
    const Rect& client = paint.client();
    COLORREF background = s.gdi().system_colour(COLOR_WINDOW);
    canvas.fill(client, background, paint.clip());
    int selected_topic = view.selected_topic();
    const std::vector<PageLine>& page = view.page();
    for (int row = 0; view.top() + row < static_cast<int>(page.size()); ++row) {
        int y = client.top + row * line_height(s);
        // Rows stop at the first that starts at or below the client's bottom, so a line cut off
        // there is still drawn: with 100 pixels and lines of 16, seven rows are painted while the
        // view counts six.
        if (y >= client.bottom)
            break;
        const PageLine& line = page[static_cast<std::size_t>(view.top() + row)];
        user::Point at{client.left + margin(s), y};
        if (line.kind != PageLine::Kind::link) {
            canvas.text(at, line.text, colour_of(s, line.kind), background, paint.clip());
            continue;
        }
        // A jump shows underlined, in the jumps' colour or highlighted when Tab chose it;
        // the blanks that indent it are no part of it.
        std::size_t first = line.text.find_first_not_of(' ');
        // A line of blanks only counts as all indent; the substr for the link's words would throw
        // if it were given npos.
        first = first == std::string::npos ? line.text.size() : first;
        std::string_view indent = std::string_view(line.text).substr(0, first);
        canvas.text(at, indent, background, background, paint.clip());
        at.x += canvas.text_extent(indent).width;
        bool selected = line.topic == selected_topic;
        COLORREF fg =
            selected ? s.gdi().system_colour(COLOR_HIGHLIGHTTEXT) : colour_of(s, line.kind);
        COLORREF bg = selected ? s.gdi().system_colour(COLOR_HIGHLIGHT) : background;
        s.style().paint_link(canvas, paint.clip(), at, std::string_view(line.text).substr(first),
                             fg, bg);
    }
}

void on_key(System& s, HWND pane, HelpView& view, WPARAM key) {
    switch (key) {
    // The view clamps each move to the page, so a page down near the end stops at last_top(), and
    // a key that moves nothing leads to no repaint.
    case VK_UP: return pane_moved(s, pane, view.scroll_by(-1));
    case VK_DOWN: return pane_moved(s, pane, view.scroll_by(1));
    case VK_PRIOR: return pane_moved(s, pane, view.scroll_by(-view.rows()));
    case VK_NEXT: return pane_moved(s, pane, view.scroll_by(view.rows()));
    case VK_HOME: return pane_moved(s, pane, view.scroll_to(0));
    case VK_END: return pane_moved(s, pane, view.scroll_to(view.last_top()));
    case VK_TAB:
        return pane_moved(s, pane,
                          view.select_next_link((GetKeyState(VK_SHIFT) & 0x8000) ? -1 : 1));
    case VK_RETURN: return pane_moved(s, pane, view.jump_to_selected());
    default: return;
    }
}

void on_scroll(System& s, HWND pane, HelpView& view, WPARAM code, LPARAM lParam) {
    switch (code) {
    case SB_LINEUP: return pane_moved(s, pane, view.scroll_by(-1));
    case SB_LINEDOWN: return pane_moved(s, pane, view.scroll_by(1));
    case SB_PAGEUP: return pane_moved(s, pane, view.scroll_by(-view.rows()));
    case SB_PAGEDOWN: return pane_moved(s, pane, view.scroll_by(view.rows()));
    // Win16 packs the thumb's position in the low word of lParam. It is a page line already, since
    // fit_pane sets the range to 0 up to last_top().
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return pane_moved(s, pane, view.scroll_to(LOWORD(lParam)));
    case SB_TOP: return pane_moved(s, pane, view.scroll_to(0));
    case SB_BOTTOM: return pane_moved(s, pane, view.scroll_to(view.last_top()));
    default: return;
    }
}

LRESULT pane_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = user::system();
    Window* w = s.tree().window(hwnd);
    HelpWindowData* d = w != nullptr ? data_of_pane(*w) : nullptr;
    // This covers an unknown handle, a pane without a parent and a parent without data, so the
    // code below can use w, its parent and the view unchecked.
    if (d == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    HelpView& view = d->view;
    switch (message) {
    case WM_SIZE:
        fit_pane(s, hwnd);
        s.painter().invalidate(*w, nullptr, true);
        return 0;
    case WM_PAINT: paint(s, hwnd, view); return 0;
    case WM_ERASEBKGND: return 1; // the paint fills the whole client
    case WM_KEYDOWN: on_key(s, hwnd, view, wParam); return 0;
    case WM_SYSCHAR: {
        // Alt and a button's letter presses it; any other goes to the menu bar.
        UINT button = (lParam & (1L << 29)) ? button_for(static_cast<char>(wParam)) : 0;
        if (button == 0)
            return DefWindowProc(hwnd, message, wParam, lParam);
        // A disabled button swallows its letter. The press is posted, not sent, so the command
        // runs after this message is done.
        HWND control = GetDlgItem(w->parent->handle, static_cast<int>(button));
        if (control != 0 && IsWindowEnabled(control))
            PostMessage(w->parent->handle, WM_COMMAND, button, 0);
        return 0;
    }
    case WM_VSCROLL: on_scroll(s, hwnd, view, wParam, lParam); return 0;
    case WM_MOUSEWHEEL:
        // A notch away from the user is 120 and must move towards the top: 120 gives -1 * 3, three
        // lines up.
        pane_moved(s, hwnd, view.scroll_by(-static_cast<std::int16_t>(wParam) / 120 * wheel_lines));
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        pane_moved(s, hwnd,
                   view.jump_at_line(view.top() +
                                     static_cast<std::int16_t>(HIWORD(lParam)) / line_height(s)));
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void register_topic_pane_class(System& s) {
    if (s.classes().find(help_topic_class_name, 0) != nullptr)
        return;
    s.classes().register_system_class(help_topic_class_name, CS_HREDRAW | CS_VREDRAW, pane_proc, 0,
                                      LoadCursor(0, IDC_ARROW),
                                      static_cast<HBRUSH>(COLOR_WINDOW + 1));
}

void fit_pane(System& s, HWND pane) {
    Window* w = s.tree().window(pane);
    HelpWindowData* d = w != nullptr ? data_of_pane(*w) : nullptr;
    if (d == nullptr)
        return;
    HelpView& view = d->view;
    Rect client = client_screen_rect(w);
    user::Style& style = s.style();
    // A blank is kept free at each side, and a pane narrower than that still wraps at one blank's
    // width. The pane starts out 1 by 1, which can give 0 rows here; lay_out raises that to one.
    view.lay_out(
        std::max(margin(s), client.width() - 2 * margin(s)), client.height() / line_height(s),
        [&style](std::string_view text, int width) { return style.wrap_text(text, width); });
    SetScrollRange(pane, SB_VERT, 0, view.last_top(), TRUE);
    SetScrollPos(pane, SB_VERT, view.top(), TRUE);
}

void pane_moved(System& s, HWND pane, bool changed) {
    Window* w = s.tree().window(pane);
    HelpWindowData* d = w != nullptr ? data_of_pane(*w) : nullptr;
    if (d == nullptr)
        return;
    // This comes before the check of changed: a jump to the place already in view moves nothing
    // but still adds to the Back trail.
    if (d->back_button != 0)
        EnableWindow(d->back_button, d->view.can_go_back() ? TRUE : FALSE);
    if (!changed)
        return;
    SetScrollPos(pane, SB_VERT, d->view.top(), TRUE);
    s.painter().invalidate(*w, nullptr, true);
}

} // namespace win16::help
