// DefWindowProc: what every window does with the messages its procedure leaves alone.
#include <algorithm>
#include <cstring>

#include "win16/gdi/objects.h"
#include "win16/user/menus/menu_tracking.h"
#include "win16/user/move_size.h"
#include "win16/user/nonclient.h"
#include "win16/user/painting.h"
#include "win16/user/scroll_tracking.h"
#include "win16/user/system.h"
#include "win16/user/tracking.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

// The colour a class background stands for: a brush, or a system colour plus one.
std::optional<COLORREF> background_colour(System& system, HBRUSH background) {
    // No value means there is nothing to fill with; WM_ERASEBKGND then reports the background as
    // not erased.
    if (background == 0)
        return std::nullopt;
    // Small values are not handles: COLOR_WINDOW + 1, as the dialog class registers, gives the
    // colour COLOR_WINDOW. The added one keeps colour 0 apart from no background.
    if (background <= COLOR_BTNHIGHLIGHT + 1)
        return system.gdi().system_colour(background - 1);
    const gdi::Brush* brush = system.gdi().brush(background);
    if (brush == nullptr || brush->hollow)
        return std::nullopt;
    return brush->colour;
}

namespace {

// Opposite edges and opposite corners share an arrow, since they size along the same line. Any hit
// that is not a sizing edge gets the plain arrow.
gdi::CursorShape frame_cursor(int hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return gdi::CursorShape::size_we;
    case HTTOP:
    case HTBOTTOM: return gdi::CursorShape::size_ns;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return gdi::CursorShape::size_nwse;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return gdi::CursorShape::size_nesw;
    default: return gdi::CursorShape::arrow;
    }
}

// A press on a caption box acts only if the button comes up over the same box.
void track_caption_box(System& system, HWND hwnd, int hit, WPARAM command) {
    // Follows the pointer until tracking ends, so leaving the box and coming back before the
    // release still counts as a click. The last move or release decides, and a cancel overrules
    // it.
    bool inside = true;
    track_mouse(system, hwnd, [&](TrackEvent event, Point at) {
        Window* w = system.tree().window(hwnd);
        if (w == nullptr)
            return;
        if (event == TrackEvent::move || event == TrackEvent::release)
            inside = hit_test_nonclient(system, *w, at) == hit;
        if (event == TrackEvent::cancel)
            inside = false;
    });
    // Sent once tracking is over, and by handle, so the window's own procedure can still intercept
    // the command.
    if (inside)
        system.send(hwnd, WM_SYSCOMMAND, command, 0);
}

// Carries out a WM_SYSCOMMAND that the window's procedure left alone. Closing is only a WM_CLOSE,
// which the procedure may still turn down; commands not listed do nothing.
LRESULT system_command(System& system, Window& w, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    // The low four bits carry extra detail, such as the hit code, and must be masked off to
    // compare: SC_MOVE | HTCAPTION is 0xF012, which masks to SC_MOVE, 0xF010.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE: system.send(hwnd, WM_CLOSE, 0, 0); return 0;
    case SC_MINIMIZE: system.show_window(w, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: system.show_window(w, SW_SHOWMAXIMIZED); return 0;
    case SC_RESTORE: system.show_window(w, SW_RESTORE); return 0;
    case SC_MOVE:
    case SC_SIZE:
        // The loop gets wParam unmasked, so the edge held in its low bits is kept. An lParam of 0,
        // 0 is taken as no position given, and the pointer's present place is used.
        move_size_loop(system, hwnd, wParam,
                       MAKEPOINT(lParam).x == 0 && MAKEPOINT(lParam).y == 0
                           ? system.input().cursor_pos()
                           : Point{MAKEPOINT(lParam).x, MAKEPOINT(lParam).y});
        return 0;
    case SC_KEYMENU:
    case SC_MOUSEMENU: track_frame_menu(system, hwnd, wParam, lParam); return 0;
    case SC_VSCROLL:
    case SC_HSCROLL:
        track_scroll_bar(system, hwnd, (wParam & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ,
                         Point{MAKEPOINT(lParam).x, MAKEPOINT(lParam).y});
        return 0;
    default: return 0;
    }
}

// Outside dialogs too, Tab moves the focus: from a window to its first control, from a
// control to the next one beside it. Keyboard users reach every control this way.
void move_focus_by_tab(System& system, Window& w, bool backwards) {
    // Tab stops are not consulted here: a visible, enabled child qualifies whatever its WS_TABSTOP
    // style says.
    auto takes_focus = [](const Window* c) {
        return c->visible() && c->enabled() && c->is_child();
    };
    const std::vector<Window*>* ring = nullptr;
    const Window* from = nullptr;
    // A window with controls of its own is entered, even if it is itself a child; only one without
    // them moves on among its siblings. In the first case from stays null, so start remains -1
    // below.
    bool has_controls = std::any_of(w.children.begin(), w.children.end(), takes_focus);
    if (has_controls) {
        ring = &w.children;
    } else if (w.is_child() && w.parent != nullptr) {
        ring = &w.parent->children;
        from = &w;
    }
    if (ring == nullptr || ring->empty())
        return;
    int n = static_cast<int>(ring->size());
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if ((*ring)[static_cast<std::size_t>(i)] == from)
            start = i;
    }
    // Tries each place once, in order from the neighbour. Without a start, forwards gives 0 to n -
    // 1 and backwards n - 1 to 0. With one it wraps: n = 4, start = 0, backwards, k = 1 gives -1 %
    // 4 = -1, then (-1 + 4) % 4 = 3. The second + n is needed because % keeps the sign.
    for (int k = 1; k <= n; ++k) {
        int i =
            start < 0 ? (backwards ? n - k : k - 1) : ((start + (backwards ? -k : k)) % n + n) % n;
        Window* c = (*ring)[static_cast<std::size_t>(i)];
        // At k = n the walk is back at the start, which is excluded, so a lone control keeps the
        // focus and no message is caused.
        if (takes_focus(c) && c != from) {
            system.focus_state().set_focus(c->handle);
            return;
        }
    }
}

// Turns a press on the frame into a system command. It is sent rather than carried out directly,
// so the window's procedure sees WM_SYSCOMMAND first and may handle it itself.
LRESULT nonclient_press(System& system, Window& w, int hit, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (hit) {
    case HTCAPTION: return system.send(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
    case HTSYSMENU:
    case HTMENU:
        return system.send(hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(SC_MOUSEMENU | hit), lParam);
    case HTMINBUTTON: track_caption_box(system, hwnd, hit, SC_MINIMIZE); return 0;
    case HTMAXBUTTON:
        // The same box restores a window that is already maximized.
        track_caption_box(system, hwnd, hit, w.maximized() ? SC_RESTORE : SC_MAXIMIZE);
        return 0;
    case HTVSCROLL: return system.send(hwnd, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, lParam);
    case HTHSCROLL: return system.send(hwnd, WM_SYSCOMMAND, SC_HSCROLL | HTHSCROLL, lParam);
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        // Relies on the sizing hit codes being consecutive from HTLEFT to HTBOTTOMRIGHT: HTLEFT
        // (10) gives SC_SIZE + 1 and HTBOTTOMRIGHT (17) gives SC_SIZE + 8. The low digit then
        // tells the sizing loop which edge was taken.
        return system.send(hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(SC_SIZE + (hit - HTLEFT + 1)),
                           lParam);
    default: return 0;
    }
}

} // namespace

} // namespace win16::user

using namespace win16::user;

// The last stop for a message. Much of it works by sending further messages, to the window itself,
// its parent or its top-level window, so that their procedures get a say. A handle that names no
// window yields 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = win16::user::system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_NCCALCSIZE: {
        auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
        // The first rectangle comes in as the window's and goes out as its client area.
        if (params != nullptr)
            params->rgrc[0] = client_for(s, *w, Rect::from(params->rgrc[0])).to_RECT();
        return 0;
    }
    case WM_NCHITTEST: {
        POINT p = MAKEPOINT(lParam);
        return hit_test_nonclient(s, *w, Point{p.x, p.y});
    }
    case WM_NCPAINT: paint_nonclient(s, *w); return 0;
    case WM_NCACTIVATE:
        // Only the flag changes here; the caption is redrawn when the invalidated frame is
        // painted. TRUE lets the change of activation go ahead.
        w->frame_active = wParam != 0;
        s.painter().invalidate_frame(*w);
        return TRUE;
    case WM_ERASEBKGND: {
        auto colour = background_colour(s, w->cls ? w->cls->background : 0);
        auto* dc = s.gdi().dc(static_cast<HDC>(wParam));
        // Returning 0 tells the sender that the background is still to be erased.
        if (!colour || dc == nullptr)
            return 0;
        s.driver().canvas().fill(client_screen_rect(w), *colour, dc->clip);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The empty pair marks the update area as painted; without it WM_PAINT would keep coming
        // back.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT:
        // A null pointer clears the text. The frame is invalidated because the caption shows it.
        w->text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        s.painter().invalidate_frame(*w);
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        int maximum = static_cast<int>(wParam);
        if (buffer == nullptr || maximum <= 0)
            return 0;
        // The maximum includes the closing zero: "Hello" with a maximum of 4 copies "Hel", adds
        // the zero and returns 3.
        std::size_t n = std::min(w->text.size(), static_cast<std::size_t>(maximum - 1));
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return system_command(s, *w, wParam, lParam);
    case WM_NCLBUTTONDOWN: return nonclient_press(s, *w, static_cast<int>(wParam), lParam);
    case WM_NCLBUTTONDBLCLK:
        // A double click on a caption maximizes or restores; on an icon it always restores.
        if (wParam == HTCAPTION && (w->minimized() || (w->style & WS_MAXIMIZEBOX))) {
            // An icon needs no WS_MAXIMIZEBOX to be restored. A caption without that style falls
            // through and is handled as a plain press, which starts a move.
            bool restore = w->maximized() || w->minimized();
            return s.send(hwnd, WM_SYSCOMMAND, restore ? SC_RESTORE : SC_MAXIMIZE, lParam);
        }
        if (wParam == HTSYSMENU)
            return s.send(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        // Elsewhere the second click counts as another press, so fast clicks on a scroll bar are
        // not lost.
        return nonclient_press(s, *w, static_cast<int>(wParam), lParam);
    case WM_MOUSEACTIVATE:
        // The question climbs through the parents first, and a nonzero answer from above settles
        // it.
        if (w->is_child() && w->parent != nullptr) {
            LRESULT r = s.send(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
            if (r != 0)
                return r;
        }
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // An icon has no client area to type into, so it is activated without taking the focus.
        if (LOWORD(wParam) != WA_INACTIVE && !w->minimized())
            s.focus_state().set_focus(hwnd);
        return 0;
    case WM_SETCURSOR:
        // Parents get the first chance to choose the cursor; TRUE from one of them ends the matter
        // for the child.
        if (w->is_child() && w->parent != nullptr &&
            s.send(w->parent->handle, WM_SETCURSOR, wParam, lParam) != 0)
            return TRUE;
        // Asked on behalf of a child, the default leaves the child to choose.
        if (static_cast<HWND>(wParam) != hwnd)
            return FALSE;
        if (LOWORD(lParam) == HTCLIENT) {
            // With no class cursor, the one showing is left for the window itself to set.
            if (w->cls == nullptr || w->cls->cursor == 0)
                return FALSE;
            s.cursor().set(w->cls->cursor);
            return TRUE;
        }
        // Over a sizing border the arrows of the way it sizes; elsewhere the arrow.
        s.cursor().set(s.gdi().cursor_handle(
            frame_cursor(static_cast<int>(static_cast<std::int16_t>(LOWORD(lParam))))));
        return TRUE;
    case WM_SYSKEYDOWN: {
        // Menu and close keys belong to the top-level window, even when a control inside it has
        // the focus.
        Window* top = s.tree().top_level_of(w);
        if (top == nullptr)
            return 0;
        // Bit 29 of lParam says that Alt is down. The close is posted, not sent, so the window is
        // not destroyed while this key is still being handled.
        if (wParam == VK_F4 && (lParam & (1L << 29)))
            s.queue().post(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (wParam == VK_F10 || (wParam == VK_MENU))
            s.send(top->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    }
    case WM_SYSCHAR: {
        Window* top = s.tree().top_level_of(w);
        // The character travels in lParam so the menu can be opened at its letter; F10 and Alt
        // alone pass 0 there.
        if (top != nullptr && (lParam & (1L << 29)))
            s.send(top->handle, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_TAB)
            move_focus_by_tab(s, *w, s.input().key_state(VK_SHIFT) != 0);
        return 0;
    case WM_MOUSEWHEEL:
        // The wheel climbs from parent to parent until a procedure handles it; a top-level window
        // ends the climb with 0.
        if (w->is_child() && w->parent != nullptr)
            return s.send(w->parent->handle, message, wParam, lParam);
        return 0;
    case WM_QUERYOPEN:
    // TRUE is consent, to opening an icon and to ending the session.
    case WM_QUERYENDSESSION: return TRUE;
    default: return 0;
    }
}
