/*
 * Builds the help window and routes its commands into the view that its window data owns.
 * show_help_window first looks for an open window on the same file and refills it; otherwise it
 * registers the class and creates one. WM_CREATE then copies the content and makes the buttons and
 * the pane, and WM_SIZE gives them their places. Buttons, menu and the pane's Alt keys all arrive
 * as WM_COMMAND in on_command, which moves the view and hands the outcome to pane_moved.
 */
#include "win16/help/help_window.h"

#include <algorithm>
#include <strings.h>

#include "win16/gdi/objects.h"
#include "win16/help/environment.h"
#include "win16/help/help_place_dialog.h"
#include "win16/help/help_topic_pane.h"
#include "win16/help/help_view.h"
#include "win16/user/mnemonic.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/window_class.h"
#include "win16/user/window_geometry.h"

namespace win16::help {

namespace {

using user::Rect;
using user::System;
using user::Window;

// Kept apart from the bar's identifiers, 101 to 104, as both arrive in on_command.
enum : UINT { id_exit = 1, id_how_to_use = 2 };

// The bar's height and where its buttons go: 14 dialog units high, as a dialog's buttons,
// with a gap round them a quarter of a character high; on a grid (a display of cells),
// whole squares of these (a row of buttons, no gap).
struct BarLayout {
    int height = 0;
    std::vector<Rect> buttons; // client coordinates
};

BarLayout lay_out_bar(System& s) {
    const user::Metrics& m = s.metrics();
    const int cw = std::max(1, m.char_size.width), ch = std::max(1, m.char_size.height);
    const gdi::Size grid = s.style().grid();
    auto on_grid = [](int value, int step) { return step > 0 ? value / step * step : value; };
    // Characters 16 high give 14 * 16 / 8 = 28, a gap of 4 and a bar of 36; on a grid of 16 they
    // give 16, no gap and a bar of 16. A coarser grid could round the button down to nothing, so
    // one character's height is the least.
    const int button_height = std::max(ch, on_grid(14 * ch / 8, grid.height));
    const int gap = on_grid(ch / 4, grid.height);
    const int gap_x = on_grid(ch / 4, grid.width);
    BarLayout bar;
    bar.height = button_height + 2 * gap;
    int x = gap_x;
    for (const BarButton& b : bar_buttons) {
        int label = s.driver().canvas().text_extent(user::without_mnemonic(b.text)).width;
        // With characters 8 wide, a label of 64 gives 88 and one of 32 gives the least width, 64.
        int button_width = std::max(8 * cw, label + 3 * cw);
        bar.buttons.push_back(Rect::from_size(x, gap, button_width, button_height));
        x += button_width + std::max(gap_x, cw);
    }
    return bar;
}

void make_children(System& s, HWND hwnd, HelpWindowData& d) {
    register_topic_pane_class(s);
    for (const BarButton& b : bar_buttons) {
        // Size 1 by 1 is only a start, since place_children sets the real one. The menu argument
        // carries a child's identifier, by which GetDlgItem finds it.
        HWND button = CreateWindow("button", b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 1,
                                   1, hwnd, static_cast<HMENU>(b.id), 0, nullptr);
        if (b.id == id_back)
            d.back_button = button;
    }
    d.pane = CreateWindow(help_topic_class_name, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 1, 1,
                          hwnd, static_cast<HMENU>(1), 0, nullptr);
    EnableWindow(d.back_button, FALSE);
}

void place_children(System& s, Window& w, const HelpWindowData& d) {
    Rect client = client_screen_rect(&w);
    BarLayout bar = lay_out_bar(s);
    std::size_t i = 0;
    for (const BarButton& b : bar_buttons) {
        const Rect& r = bar.buttons[i++];
        MoveWindow(GetDlgItem(w.handle, static_cast<int>(b.id)), r.left, r.top, r.width(),
                   r.height(), TRUE);
    }
    // In a window lower than the bar the pane gets height 0, not a negative one.
    int top = std::min(bar.height, client.height());
    MoveWindow(d.pane, 0, top, client.width(), client.height() - top, TRUE);
}

void paint_bar(System& s, HWND hwnd) {
    user::PaintScope paint(hwnd);
    if (paint.clip().empty())
        return;
    Rect bar = paint.client();
    bar.bottom = std::min(bar.bottom, bar.top + lay_out_bar(s).height);
    paint.canvas().fill(bar, s.gdi().system_colour(COLOR_BTNFACE), paint.clip());
}

void on_command(System& s, HWND hwnd, HelpWindowData& d, UINT id) {
    HelpView& view = d.view;
    switch (id) {
    // The window's data, and d with it, may be gone after this, so the focus step below must not
    // run.
    case id_exit: DestroyWindow(hwnd); return;
    case id_how_to_use: help::Environment::current().help().show_help_on_help(); return;
    case id_contents: pane_moved(s, d.pane, view.show(HelpView::contents)); break;
    case id_back: pane_moved(s, d.pane, view.back()); break;
    case id_search:
    case id_history: {
        std::vector<int> places = id == id_search ? search_order(view) : view.history();
        int chosen = choose_place(s, hwnd, view, id == id_search, places);
        // The contents are -1 and a valid choice, which is why cancelling is told by no_place, -2.
        if (chosen != no_place)
            pane_moved(s, d.pane, view.show(chosen));
        break;
    }
    default: return;
    }
    // The keys go on scrolling the text, not to the button pressed.
    if (IsWindow(d.pane))
        SetFocus(d.pane);
}

LRESULT help_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = user::system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    if (message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        auto data =
            std::make_unique<HelpWindowData>(*static_cast<const HelpContent*>(cs->lpCreateParams));
        HelpWindowData& d = *data;
        // The data goes in before the children are made, because the pane finds the view through
        // its parent from its first message on. d stays valid: only the pointer moves.
        w->data = std::move(data);
        make_children(s, hwnd, d);
        return 0;
    }
    auto* d = w->data_as<HelpWindowData>();
    if (d == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SIZE: place_children(s, *w, *d); return 0;
    case WM_PAINT: paint_bar(s, hwnd); return 0;
    case WM_SETFOCUS:
        if (IsWindow(d->pane))
            SetFocus(d->pane);
        return 0;
    case WM_COMMAND: on_command(s, hwnd, *d, static_cast<UINT>(wParam)); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void register_help_class(System& s) {
    if (s.classes().find(help_class_name, 0) != nullptr)
        return;
    s.classes().register_system_class(help_class_name, CS_HREDRAW | CS_VREDRAW, help_proc, 0,
                                      LoadCursor(0, IDC_ARROW),
                                      static_cast<HBRUSH>(COLOR_WINDOW + 1));
}

// A menu passed to CreateWindow belongs to that window, so each window gets its own.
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
    Rect screen = s.tree().desktop().rect;
    // On a screen 640 wide with characters 8 wide this takes 400; on one 320 wide the least, 384,
    // is cut to 320.
    int width = std::min(screen.width(),
                         std::max(screen.width() * 5 / 8, 48 * s.metrics().char_size.width));
    return Rect::from_size(screen.right - width, screen.top, width, screen.height());
}

} // namespace

HWND help_topic_pane(HWND help_window) {
    Window* w = user::system().tree().window(help_window);
    auto* d = w != nullptr ? w->data_as<HelpWindowData>() : nullptr;
    return d != nullptr ? d->pane : 0;
}

std::vector<HWND> help_windows(System& s, std::string_view name) {
    std::vector<HWND> found;
    // strcasecmp needs a terminating null, which a string_view does not promise.
    std::string wanted(name);
    for (Window* top : s.tree().top_level_windows()) {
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
        Window* w = s.tree().window(open.front());
        HelpWindowData& d = *w->data_as<HelpWindowData>();
        d.view.set_content(content);
        SetWindowText(w->handle, content.title.c_str());
        // A minimized window is restored before fit_pane measures it, so that the text wraps to
        // its real width.
        if (IsIconic(w->handle))
            ShowWindow(w->handle, SW_RESTORE);
        // set_content emptied the page, so it is laid out here; pane_moved then disables Back and
        // repaints, which fit_pane does not do.
        fit_pane(s, d.pane);
        pane_moved(s, d.pane, true);
        BringWindowToTop(w->handle);
        SetActiveWindow(w->handle);
        return w->handle;
    }
    register_help_class(s);
    Rect place = help_window_place(s);
    // The content's pointer has to be good only until WM_CREATE has copied from it; the cast is
    // needed as the parameter is not const.
    HWND hwnd = CreateWindow(help_class_name, content.title.c_str(), WS_OVERLAPPEDWINDOW,
                             place.left, place.top, place.width(), place.height(), 0, help_menu(),
                             0, const_cast<HelpContent*>(&content));
    if (hwnd == 0)
        return 0;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}

} // namespace win16::help
