#include "win16/help/help_window.h"

#include <algorithm>
#include <strings.h>

#include "win16/gdi/objects.h"
#include "win16/help/help_page.h"
#include "win16/kernel/environment.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/window_class.h"

namespace win16::help {

namespace {

using user::Rect;
using user::System;
using user::Window;

enum : UINT { id_exit = 1, id_how_to_use = 2 };

constexpr int wheel_lines = 3;

struct HelpWindowData final : user::WindowData {
    HelpContent content;
    std::vector<PageLine> page;
    int laid_out_width = -1;
    int top = 0;           // the first line shown
    int selected_link = -1; // into link_lines(page), chosen with Tab, taken with Enter
};

int line_height(System& s) { return std::max(1, s.metrics().char_size.height); }
int margin(System& s) { return s.metrics().char_size.width; }

Rect client_rect(System& s, const Window& w) { return s.client_screen_rect(&w); }

int rows_shown(System& s, const Window& w) {
    return std::max(1, client_rect(s, w).height() / line_height(s));
}

int last_top(System& s, const Window& w, const HelpWindowData& d) {
    return std::max(0, static_cast<int>(d.page.size()) - rows_shown(s, w));
}

void lay_out(System& s, Window& w, HelpWindowData& d) {
    int width = std::max(margin(s), client_rect(s, w).width() - 2 * margin(s));
    if (width == d.laid_out_width)
        return;
    d.laid_out_width = width;
    // Keep the topic in view across a new width: the heading above the first line shown.
    int topic = -1;
    for (int i = std::min(d.top, static_cast<int>(d.page.size()) - 1); i >= 0 && topic < 0; --i) {
        if (d.page[static_cast<std::size_t>(i)].kind == PageLine::Kind::heading)
            topic = d.page[static_cast<std::size_t>(i)].topic;
    }
    user::Style& style = s.style();
    d.page = lay_out_page(d.content.document, d.content.title, width,
                          [&style](std::string_view text, int w_) { return style.wrap_text(text, w_); });
    d.top = topic >= 0 ? topic_line(d.page, topic) : 0;
}

void scroll_to(System& s, Window& w, HelpWindowData& d, int top) {
    int last = last_top(s, w, d);
    top = std::clamp(top, 0, last);
    SetScrollRange(w.handle, SB_VERT, 0, last, TRUE);
    SetScrollPos(w.handle, SB_VERT, top, TRUE);
    if (top != d.top) {
        d.top = top;
        s.invalidate(w, nullptr, true);
    }
}

void refresh(System& s, Window& w, HelpWindowData& d) {
    lay_out(s, w, d);
    scroll_to(s, w, d, d.top);
    s.invalidate(w, nullptr, true);
}

// A jump: the topic's heading at the top of the window.
void jump_to_link(System& s, Window& w, HelpWindowData& d, int link) {
    std::vector<int> links = link_lines(d.page);
    if (link < 0 || static_cast<std::size_t>(link) >= links.size())
        return;
    d.selected_link = link;
    int topic = d.page[static_cast<std::size_t>(links[static_cast<std::size_t>(link)])].topic;
    s.invalidate(w, nullptr, true);
    scroll_to(s, w, d, topic_line(d.page, topic));
}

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

void paint(System& s, HWND hwnd, HelpWindowData& d) {
    user::PaintScope paint(hwnd);
    if (paint.clip().empty())
        return;
    gdi::Canvas& canvas = paint.canvas();
    const Rect& client = paint.client();
    COLORREF background = s.gdi().system_colour(COLOR_WINDOW);
    canvas.fill(client, background, paint.clip());
    std::vector<int> links = link_lines(d.page);
    int selected_topic = d.selected_link >= 0 && static_cast<std::size_t>(d.selected_link) < links.size()
                             ? d.page[static_cast<std::size_t>(links[static_cast<std::size_t>(d.selected_link)])].topic
                             : -1;
    int height = line_height(s);
    for (int row = 0; d.top + row < static_cast<int>(d.page.size()); ++row) {
        int y = client.top + row * height;
        if (y >= client.bottom)
            break;
        const PageLine& line = d.page[static_cast<std::size_t>(d.top + row)];
        bool selected = line.kind == PageLine::Kind::link && line.topic == selected_topic;
        COLORREF fg = selected ? s.gdi().system_colour(COLOR_HIGHLIGHTTEXT) : colour_of(s, line.kind);
        COLORREF bg = selected ? s.gdi().system_colour(COLOR_HIGHLIGHT) : background;
        canvas.text(user::Point{client.left + margin(s), y}, line.text, fg, bg, paint.clip());
    }
}

LRESULT on_key(System& s, Window& w, HelpWindowData& d, WPARAM key) {
    int rows = rows_shown(s, w);
    switch (key) {
    case VK_UP: scroll_to(s, w, d, d.top - 1); break;
    case VK_DOWN: scroll_to(s, w, d, d.top + 1); break;
    case VK_PRIOR: scroll_to(s, w, d, d.top - rows); break;
    case VK_NEXT: scroll_to(s, w, d, d.top + rows); break;
    case VK_HOME: scroll_to(s, w, d, 0); break;
    case VK_END: scroll_to(s, w, d, last_top(s, w, d)); break;
    case VK_TAB: {
        // Tab walks the contents' links, Shift+Tab backwards; the contents come into view.
        int count = static_cast<int>(link_lines(d.page).size());
        if (count == 0)
            break;
        int step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
        d.selected_link = d.selected_link < 0 ? (step > 0 ? 0 : count - 1)
                                              : (d.selected_link + step + count) % count;
        int line = link_lines(d.page)[static_cast<std::size_t>(d.selected_link)];
        if (line < d.top || line >= d.top + rows)
            scroll_to(s, w, d, line - rows / 2);
        s.invalidate(w, nullptr, true);
        break;
    }
    case VK_RETURN: jump_to_link(s, w, d, d.selected_link); break;
    default: break;
    }
    return 0;
}

LRESULT on_scroll(System& s, Window& w, HelpWindowData& d, WPARAM code, LPARAM lParam) {
    int rows = rows_shown(s, w);
    switch (code) {
    case SB_LINEUP: scroll_to(s, w, d, d.top - 1); break;
    case SB_LINEDOWN: scroll_to(s, w, d, d.top + 1); break;
    case SB_PAGEUP: scroll_to(s, w, d, d.top - rows); break;
    case SB_PAGEDOWN: scroll_to(s, w, d, d.top + rows); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scroll_to(s, w, d, LOWORD(lParam)); break;
    case SB_TOP: scroll_to(s, w, d, 0); break;
    case SB_BOTTOM: scroll_to(s, w, d, last_top(s, w, d)); break;
    default: break;
    }
    return 0;
}

void on_click(System& s, Window& w, HelpWindowData& d, LPARAM at) {
    int line = d.top + static_cast<std::int16_t>(HIWORD(at)) / line_height(s);
    if (line < 0 || line >= static_cast<int>(d.page.size()) ||
        d.page[static_cast<std::size_t>(line)].kind != PageLine::Kind::link)
        return;
    std::vector<int> links = link_lines(d.page);
    int topic = d.page[static_cast<std::size_t>(line)].topic;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (d.page[static_cast<std::size_t>(links[i])].topic == topic)
            jump_to_link(s, w, d, static_cast<int>(i));
    }
}

LRESULT help_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = user::system();
    Window* w = s.window(hwnd);
    if (w == nullptr)
        return 0;
    if (message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        auto data = std::make_unique<HelpWindowData>();
        data->content = *static_cast<const HelpContent*>(cs->lpCreateParams);
        w->data = std::move(data);
        return 0;
    }
    HelpWindowData* d = w->data_as<HelpWindowData>();
    if (d == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        refresh(s, *w, *d);
        return 0;
    case WM_PAINT:
        paint(s, hwnd, *d);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint fills the whole client
    case WM_KEYDOWN:
        return on_key(s, *w, *d, wParam);
    case WM_VSCROLL:
        return on_scroll(s, *w, *d, wParam, lParam);
    case WM_MOUSEWHEEL:
        scroll_to(s, *w, *d, d->top - static_cast<std::int16_t>(wParam) / 120 * wheel_lines);
        return 0;
    case WM_LBUTTONDOWN:
        on_click(s, *w, *d, lParam);
        return 0;
    case WM_COMMAND:
        if (wParam == id_exit)
            DestroyWindow(hwnd);
        else if (wParam == id_how_to_use)
            s.environment().help().show_help_on_help();
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void register_help_class(System& s) {
    if (s.classes().find(help_class_name, 0) != nullptr)
        return;
    s.classes().register_system_class(help_class_name, CS_HREDRAW | CS_VREDRAW, help_proc, 0,
                                      LoadCursor(0, IDC_ARROW),
                                      static_cast<HBRUSH>(COLOR_WINDOW + 1));
}

HMENU help_menu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, id_exit, "E&xit");
    AppendMenu(bar, MF_POPUP, file, "&File");
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, id_how_to_use, "&How to Use Help");
    AppendMenu(bar, MF_POPUP, help, "&Help");
    return bar;
}

// The right part of the screen, full height, beside the program's window rather than over
// all of it.
Rect help_window_place(System& s) {
    Rect screen = s.desktop().rect;
    int width = std::min(screen.width(), std::max(screen.width() * 5 / 8, 48 * s.metrics().char_size.width));
    return Rect::from_size(screen.right - width, screen.top, width, screen.height());
}

} // namespace

std::vector<HWND> help_windows(System& s, std::string_view name) {
    std::vector<HWND> found;
    for (Window* top : s.top_level_windows()) {
        auto* d = top->data_as<HelpWindowData>();
        if (d != nullptr && !top->destroyed &&
            (name.empty() || strcasecmp(d->content.name.c_str(), std::string(name).c_str()) == 0))
            found.push_back(top->handle);
    }
    return found;
}

HWND show_help_window(System& s, const HelpContent& content) {
    std::vector<HWND> open = help_windows(s, content.name);
    if (!open.empty()) {
        Window* w = s.window(open.front());
        auto* d = w->data_as<HelpWindowData>();
        d->content = content;
        d->page.clear();
        d->laid_out_width = -1;
        d->top = 0;
        d->selected_link = -1;
        SetWindowText(w->handle, content.title.c_str());
        if (IsIconic(w->handle))
            ShowWindow(w->handle, SW_RESTORE);
        refresh(s, *w, *d);
        BringWindowToTop(w->handle);
        SetActiveWindow(w->handle);
        return w->handle;
    }
    register_help_class(s);
    Rect place = help_window_place(s);
    HWND hwnd = CreateWindow(help_class_name, content.title.c_str(), WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                             place.left, place.top, place.width(), place.height(), 0,
                             help_menu(), 0, const_cast<HelpContent*>(&content));
    if (hwnd == 0)
        return 0;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}

} // namespace win16::help
