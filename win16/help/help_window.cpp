/*
 * Shows help content in windows of one class and turns their messages into moves of a HelpView.
 * show_help_window reuses a window that already shows a file of the same name, else it creates
 * one, and WM_CREATE gives that window its own copy of the content. From then on help_proc passes
 * keys, scrolling and clicks to the view, and moved brings the scroll bar and the painted text up
 * to date. fit has to run whenever the client size or the content changes, since it makes the page
 * that painting reads.
 */
#include "win16/help/help_window.h"

#include <algorithm>
#include <strings.h>

#include "win16/gdi/objects.h"
#include "win16/help/environment.h"
#include "win16/help/help_view.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/window_class.h"

namespace win16::help {

namespace {

using user::Rect;
using user::System;
using user::Window;

// The menu items' ids, which come back as wParam of WM_COMMAND.
enum : UINT { id_exit = 1, id_how_to_use = 2 };

constexpr int wheel_lines = 3;

// Hung on the window at WM_CREATE. Its type is also the mark by which help_windows tells a help
// window from the others.
struct HelpWindowData final : user::WindowData {
    explicit HelpWindowData(HelpContent content) : view(std::move(content)) {}
    HelpView view;
};

// The height of a line of text in the system font.
int line_height(System& s) { return std::max(1, s.driver().canvas().text_extent(" ").height); }

// A blank's width on either side of the text.
int margin(System& s) { return s.driver().canvas().text_extent(" ").width; }

// Lays the view out for the window's client as it is now, and shows where it stands on the
// scroll bar.
void fit(System& s, Window& w, HelpView& view) {
    Rect client = s.client_screen_rect(&w);
    user::Style& style = s.style();
    // A margin is left on both sides: a client 300 wide with a blank of 8 wraps at 284. A client
    // narrower than its margins still gets a width of one blank.
    view.lay_out(
        std::max(margin(s), client.width() - 2 * margin(s)), client.height() / line_height(s),
        [&style](std::string_view text, int width) { return style.wrap_text(text, width); });
    // Set after the layout, because the last top line depends on how many lines the page now has.
    // The range counts page lines, so a thumb position is a line number.
    SetScrollRange(w.handle, SB_VERT, 0, view.last_top(), TRUE);
    SetScrollPos(w.handle, SB_VERT, view.top(), TRUE);
}

// After a move of the view: the scroll bar and the text follow.
void moved(System& s, Window& w, HelpView& view, bool changed) {
    if (!changed)
        return;
    SetScrollPos(w.handle, SB_VERT, view.top(), TRUE);
    s.invalidate(w, nullptr, true);
}

// Headings of every sort are dark blue and links green; plain text follows the system's window
// text colour.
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
    // Covers the rows below the end of the page and whatever the previous position left behind.
    canvas.fill(client, background, paint.clip());
    int selected_topic = view.selected_topic();
    const std::vector<PageLine>& page = view.page();
    for (int row = 0; view.top() + row < static_cast<int>(page.size()); ++row) {
        int y = client.top + row * line_height(s);
        // Stops at the first row wholly below the client. A row cut by the lower edge is still
        // drawn, though rows() counts whole rows only.
        if (y >= client.bottom)
            break;
        const PageLine& line = page[static_cast<std::size_t>(view.top() + row)];
        // Compares topics, not lines, so each line of a wrapped link is highlighted. With no link
        // chosen the topic is -1, which no link has.
        bool selected = line.kind == PageLine::Kind::link && line.topic == selected_topic;
        COLORREF fg =
            selected ? s.gdi().system_colour(COLOR_HIGHLIGHTTEXT) : colour_of(s, line.kind);
        COLORREF bg = selected ? s.gdi().system_colour(COLOR_HIGHLIGHT) : background;
        canvas.text(user::Point{client.left + margin(s), y}, line.text, fg, bg, paint.clip());
    }
}

// The view's move is an argument of moved, so it is done before moved reads the new top for the
// scroll bar.
void on_key(System& s, Window& w, HelpView& view, WPARAM key) {
    switch (key) {
    case VK_UP: return moved(s, w, view, view.scroll_by(-1));
    case VK_DOWN: return moved(s, w, view, view.scroll_by(1));
    case VK_PRIOR: return moved(s, w, view, view.scroll_by(-view.rows()));
    case VK_NEXT: return moved(s, w, view, view.scroll_by(view.rows()));
    case VK_HOME: return moved(s, w, view, view.scroll_to(0));
    case VK_END: return moved(s, w, view, view.scroll_to(view.last_top()));
    case VK_TAB:
        // The high bit of GetKeyState is set while the key is down.
        return moved(s, w, view, view.select_next_link((GetKeyState(VK_SHIFT) & 0x8000) ? -1 : 1));
    case VK_RETURN: return moved(s, w, view, view.jump_to_selected());
    default: return;
    }
}

void on_scroll(System& s, Window& w, HelpView& view, WPARAM code, LPARAM lParam) {
    switch (code) {
    case SB_LINEUP: return moved(s, w, view, view.scroll_by(-1));
    case SB_LINEDOWN: return moved(s, w, view, view.scroll_by(1));
    case SB_PAGEUP: return moved(s, w, view, view.scroll_by(-view.rows()));
    case SB_PAGEDOWN: return moved(s, w, view, view.scroll_by(view.rows()));
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return moved(s, w, view, view.scroll_to(LOWORD(lParam)));
    case SB_TOP: return moved(s, w, view, view.scroll_to(0));
    case SB_BOTTOM: return moved(s, w, view, view.scroll_to(view.last_top()));
    default: return;
    }
}

LRESULT help_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = user::system();
    Window* w = s.window(hwnd);
    if (w == nullptr)
        return 0;
    if (message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // The constructor takes the content by value, so this copies it, and the caller's object
        // need only last until CreateWindow returns.
        w->data =
            std::make_unique<HelpWindowData>(*static_cast<const HelpContent*>(cs->lpCreateParams));
        return 0;
    }
    // A message that arrives before WM_CREATE finds no data and gets the default handling.
    auto* d = w->data_as<HelpWindowData>();
    if (d == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    HelpView& view = d->view;
    switch (message) {
    case WM_SIZE:
        fit(s, *w, view);
        s.invalidate(*w, nullptr, true);
        return 0;
    case WM_PAINT: paint(s, hwnd, view); return 0;
    case WM_ERASEBKGND: return 1; // the paint fills the whole client
    case WM_KEYDOWN: on_key(s, *w, view, wParam); return 0;
    case WM_VSCROLL: on_scroll(s, *w, view, wParam, lParam); return 0;
    case WM_MOUSEWHEEL:
        // Turning the wheel forward gives a positive distance, hence the minus sign: 120 scrolls
        // by -3, three lines towards the top, and -240 by 6 lines down.
        moved(s, *w, view, view.scroll_by(-static_cast<std::int16_t>(wParam) / 120 * wheel_lines));
        return 0;
    case WM_LBUTTONDOWN:
        moved(s, *w, view,
              view.jump_at_line(view.top() +
                                static_cast<std::int16_t>(HIWORD(lParam)) / line_height(s)));
        return 0;
    case WM_COMMAND:
        if (wParam == id_exit)
            DestroyWindow(hwnd);
        else if (wParam == id_how_to_use)
            help::Environment::current().help().show_help_on_help();
        // Help on help has a name of its own, so it opens beside this window unless this window
        // already shows it.
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void register_help_class(System& s) {
    // Called before each new window is created, so a class registered earlier must be left alone.
    if (s.classes().find(help_class_name, 0) != nullptr)
        return;
    // Windows takes a system colour as a class brush when it is given as the colour's number plus
    // one.
    s.classes().register_system_class(help_class_name, CS_HREDRAW | CS_VREDRAW, help_proc, 0,
                                      LoadCursor(0, IDC_ARROW),
                                      static_cast<HBRUSH>(COLOR_WINDOW + 1));
}

// Builds a fresh menu bar for each window created.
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

// The right part of the screen, full height: beside the program's window rather than over
// all of it.
Rect help_window_place(System& s) {
    Rect screen = s.desktop().rect;
    // Five eighths of the screen, but at least 48 characters and never more than the screen. At
    // 640 wide with characters of 8 that is max(400, 384) = 400, placed at x = 240; at 320 wide
    // the 384 is cut to 320.
    int width = std::min(screen.width(),
                         std::max(screen.width() * 5 / 8, 48 * s.metrics().char_size.width));
    return Rect::from_size(screen.right - width, screen.top, width, screen.height());
}

} // namespace

std::vector<HWND> help_windows(System& s, std::string_view name) {
    std::vector<HWND> found;
    // strcasecmp needs a terminated string, which a string_view does not promise.
    std::string wanted(name);
    for (Window* top : s.top_level_windows()) {
        // Windows of other kinds give no HelpWindowData here, and one already marked destroyed is
        // passed over although it is still listed.
        auto* d = top->data_as<HelpWindowData>();
        if (d != nullptr && !top->destroyed &&
            (wanted.empty() || strcasecmp(d->view.content().name.c_str(), wanted.c_str()) == 0))
            found.push_back(top->handle);
    }
    return found;
}

HWND show_help_window(System& s, const HelpContent& content) {
    std::vector<HWND> open = help_windows(s, content.name);
    if (!open.empty()) {
        Window* w = s.window(open.front());
        HelpView& view = w->data_as<HelpWindowData>()->view;
        // Also forgets the old layout, so nothing may paint or move the view sensibly until fit
        // has run below.
        view.set_content(content);
        SetWindowText(w->handle, content.title.c_str());
        // Restored before fit, so that the page is laid out for the full client and not for the
        // icon.
        if (IsIconic(w->handle))
            ShowWindow(w->handle, SW_RESTORE);
        fit(s, *w, view);
        s.invalidate(*w, nullptr, true);
        BringWindowToTop(w->handle);
        SetActiveWindow(w->handle);
        return w->handle;
    }
    register_help_class(s);
    Rect place = help_window_place(s);
    // The content's address travels as the creation parameter. The const_cast only satisfies the
    // parameter's type: help_proc reads it back as const.
    HWND hwnd = CreateWindow(help_class_name, content.title.c_str(),
                             WS_OVERLAPPEDWINDOW | WS_VSCROLL, place.left, place.top, place.width(),
                             place.height(), 0, help_menu(), 0, const_cast<HelpContent*>(&content));
    // HelpEngine::show turns this 0 into false for its caller.
    if (hwnd == 0)
        return 0;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}

} // namespace win16::help
