// The "button" class: push buttons and default push buttons. A press shows the button
// down while the pointer stays on it; releasing there, or Space or Enter while it has the
// focus, clicks it: BN_CLICKED goes to the parent with the button's identifier.
#include "win16/user/controls/controls.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// The mouse and the Space key each remember a press of their own, while pressed is just what is
// drawn. With the mouse held and dragged off the button, tracking stays true and pressed turns
// false.
struct ButtonData final : WindowData {
    bool pressed = false;  // shown pressed
    bool tracking = false; // the mouse button went down on it
    bool space_down = false;
};

// Makes the data on first use, so a message that comes before WM_CREATE finds it as well.
ButtonData& data_of(Window& w) {
    if (w.data_as<ButtonData>() == nullptr)
        w.data = std::make_unique<ButtonData>();
    return *w.data_as<ButtonData>();
}

// Takes the handle and looks the window up again, since it may be gone by now. The parent handles
// the message before send returns and may destroy the button, so callers return right after this
// without touching the window.
void notify_clicked(System& s, HWND hwnd) {
    Window* w = s.tree().window(hwnd);
    if (w == nullptr || w->parent == nullptr)
        return;
    s.send(w->parent->handle, WM_COMMAND, static_cast<WPARAM>(w->id), MAKELPARAM(hwnd, BN_CLICKED));
}

void set_pressed(System& s, Window& w, bool pressed) {
    ButtonData& d = data_of(w);
    // Stops here when nothing changes, so moving the mouse about inside a held button does not
    // repaint it at each step.
    if (d.pressed == pressed)
        return;
    d.pressed = pressed;
    s.painter().invalidate(w, nullptr, false);
}

} // namespace

LRESULT button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_CREATE: data_of(*w); return 0;
    case WM_PAINT: {
        PaintScope paint(hwnd);
        if (paint.clip().empty())
            return 0;
        ButtonLook look;
        look.text = w->text;
        // The kind of button is in the low four bits of the style; the other bits must be masked
        // off before comparing.
        look.is_default = (w->style & 0x0F) == BS_DEFPUSHBUTTON;
        look.focused = s.focus_state().focus_handle() == hwnd;
        look.pressed = data_of(*w).pressed;
        look.enabled = w->enabled();
        paint.style().paint_button(paint.canvas(), paint.clip(), paint.client(), look);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        s.focus_state().set_focus(hwnd);
        // Moving the focus runs other window procedures, which may destroy this button, so the
        // pointer is fetched anew before use.
        if ((w = s.tree().window(hwnd)) == nullptr)
            return 0;
        data_of(*w).tracking = true;
        s.focus_state().set_capture(hwnd);
        set_pressed(s, *w, true);
        return 0;
    case WM_MOUSEMOVE:
        if (data_of(*w).tracking) {
            POINT p = MAKEPOINT(lParam);
            // The mouse position is relative to the client area, so the rectangle starts at 0, 0
            // rather than at the window's place.
            set_pressed(
                s, *w, Rect{0, 0, w->client.width(), w->client.height()}.contains(Point{p.x, p.y}));
        }
        return 0;
    case WM_LBUTTONUP: {
        ButtonData& d = data_of(*w);
        if (!d.tracking)
            return 0;
        d.tracking = false;
        // Saved before set_pressed clears it. The release point itself is not tested: the last
        // WM_MOUSEMOVE decided whether the pointer was on the button.
        bool inside = d.pressed;
        if (s.focus_state().capture_handle() == hwnd)
            s.focus_state().release_capture();
        // The button is put up before the parent hears of the click, so a parent that opens a box
        // in answer does not leave it drawn as pressed.
        set_pressed(s, *w, false);
        if (inside)
            notify_clicked(s, hwnd);
        return 0;
    }
    case WM_KEYDOWN:
        // Space only presses here and clicks when it is let go; Enter clicks at once and is never
        // shown as a press.
        if (wParam == VK_SPACE) {
            data_of(*w).space_down = true;
            set_pressed(s, *w, true);
        } else if (wParam == VK_RETURN) {
            notify_clicked(s, hwnd);
        } else {
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
        return 0;
    case WM_KEYUP:
        // Space let go counts only if it also went down here, not when the focus arrived with the
        // key already held.
        if (wParam == VK_SPACE && data_of(*w).space_down) {
            data_of(*w).space_down = false;
            set_pressed(s, *w, false);
            notify_clicked(s, hwnd);
        }
        return 0;
    // Losing the focus abandons a press by mouse or Space without a click: with tracking and
    // space_down cleared, the later release finds nothing to finish.
    case WM_KILLFOCUS: {
        ButtonData& d = data_of(*w);
        d.space_down = false;
        if (d.tracking) {
            d.tracking = false;
            if (s.focus_state().capture_handle() == hwnd)
                s.focus_state().release_capture();
        }
        d.pressed = false;
        s.painter().invalidate(*w, nullptr, false);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_ENABLE: s.painter().invalidate(*w, nullptr, false); return 0;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        if ((w = s.tree().window(hwnd)) != nullptr)
            s.painter().invalidate(*w, nullptr, true);
        return r;
    }
    case WM_GETDLGCODE:
        return DLGC_BUTTON |
               ((w->style & 0x0F) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE:
        // Only the low word, which holds the button's own styles, is replaced: 0x50010000 with a
        // wParam of 1 becomes 0x50010001, so the window's general styles survive.
        w->style = (w->style & ~0xFFFFu) | (wParam & 0xFFFFu);
        if (LOWORD(lParam))
            s.painter().invalidate(*w, nullptr, false);
        return 0;
    // Changes just the look: no click is sent, and tracking and space_down stay as they are.
    case BM_SETSTATE: set_pressed(s, *w, wParam != 0); return 0;
    case BM_GETSTATE: return data_of(*w).pressed ? 4 : 0;
    case BM_GETCHECK:
    case BM_SETCHECK: return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user
