// The "listbox" class: one or many selected items, sorted or not, in one column or many.
// The window messages are handled here; the list box messages by what they concern.
#include "win16/user/controls/controls.h"
#include "win16/user/controls/listbox_data.h"
#include "win16/user/controls/tip.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

LRESULT listbox_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    ListData& d = list_data(*w);
    switch (message) {
    case WM_CREATE:
        // Records which bars the creator asked for, taken from the style before update_scroll_bars
        // runs.
        d.bars = w->style & (WS_VSCROLL | WS_HSCROLL);
        update_scroll_bars(s, *w);
        return 0;
    case WM_PAINT: list_paint(s, hwnd, *w); return 0;
    // Answering 1 says the background is dealt with, so no separate erase shows before WM_PAINT
    // draws.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
        // The top item is set again at its present value because a new size can change how many
        // items fit below it.
        set_top(s, *w, d.top);
        repaint(s, *w);
        return 0;
    case WM_SETFOCUS:
        // The repaint is asked for before the parent is told: the parent may destroy the list in
        // answer, and neither w nor d is used after that.
        repaint(s, *w);
        notify(s, *w, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        repaint(s, *w);
        notify(s, *w, LBN_KILLFOCUS);
        return 0;
    case WM_ENABLE: repaint(s, *w); return 0;
    case WM_SETREDRAW:
        // Turning redraw off only sets the flag; turning it on asks for one repaint to show what
        // changed meanwhile.
        d.redraw = wParam != 0;
        if (d.redraw)
            repaint(s, *w);
        return 0;
    case WM_TIMER:
        if (wParam == tip_timer) {
            // A window timer repeats until killed, and the tip is to be offered once for each
            // wait.
            KillTimer(hwnd, tip_timer);
            // The pointer may have left, or the item may have been removed, since the timer was
            // set, so both are checked again now.
            Window* under = window_from_point(s.tree(), s.input().cursor_pos());
            if (under == w && d.valid(d.hover))
                offer_tip(s, *w, d.hover);
        }
        return 0;
    // The tips go first, while the handle still names a window.
    case WM_DESTROY: hide_tips(s, hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    // Keeps a dialog from taking the arrow keys and typed characters for itself, so they reach
    // list_key.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_MOUSEWHEEL: return list_mouse(s, hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_CHAR: return list_key(s, hwnd, message, wParam, lParam);
    case WM_VSCROLL:
    case WM_HSCROLL:
        // The position is read as a signed 16-bit number: 0xFFFF arrives as -1, not 65535.
        list_scroll(s, *w, message, wParam, static_cast<std::int16_t>(LOWORD(lParam)));
        return 0;

    // From here on, messages are sorted into items, selection and view. A new one must be listed
    // in a group as well as handled there, or it falls through to DefWindowProc.
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_GETCOUNT:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_FINDSTRING:
    case LB_GETITEMDATA:
    case LB_SETITEMDATA:
    case LB_DIR: return list_items_message(s, *w, message, wParam, lParam);
    case LB_SETSEL:
    case LB_GETSEL:
    case LB_SETCURSEL:
    case LB_GETCURSEL:
    case LB_SELECTSTRING:
    case LB_GETSELCOUNT:
    case LB_GETSELITEMS:
    case LB_SELITEMRANGE:
    case LB_SETCARETINDEX:
    case LB_GETCARETINDEX: return list_selection_message(s, *w, message, wParam, lParam);
    case LB_GETTOPINDEX:
    case LB_SETTOPINDEX:
    case LB_SETCOLUMNWIDTH:
    case LB_GETITEMRECT: return list_view_message(s, *w, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user
