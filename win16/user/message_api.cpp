// The message, input, timer and cursor functions.
#include <algorithm>

#include <windows.h>

#include "win16/gdi/objects.h"
#include "win16/user/system.h"

using win16::user::Point;
using win16::user::System;
using win16::user::Window;

namespace {

System& sys() { return win16::user::system(); }

} // namespace

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    if (msg == nullptr)
        return FALSE;
    // The last two arguments are remove and wait: this call takes the message out and blocks until
    // there is one, PeekMessage never waits, and WaitMessage waits without removing.
    sys().queue().next_message(*msg, hwnd, first, last, true, true);
    // WM_QUIT is still copied to the caller, who can read the exit code from it; FALSE is what
    // ends the usual message loop.
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    if (msg == nullptr)
        return FALSE;
    // Only the PM_REMOVE bit of the flags is looked at. Without it the message stays queued and
    // will be found again.
    return sys().queue().next_message(*msg, hwnd, first, last, (remove & PM_REMOVE) != 0, false)
               ? TRUE
               : FALSE;
}

BOOL WaitMessage() {
    MSG msg;
    // The message found is dropped here but stays in the queue for the next GetMessage or
    // PeekMessage.
    sys().queue().next_message(msg, 0, 0, 0, false, true);
    return TRUE;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return sys().queue().post(hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return sys().send(hwnd, message, wParam, lParam);
}

// Turns a key press into a character message that is posted behind it, and returns TRUE only when
// there was a character to post. The key message itself is not changed and still has to be
// dispatched.
BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr)
        return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
        return FALSE;
    // The key's character travels in the scan-code byte (see the input router).
    auto ch = static_cast<unsigned char>((msg->lParam >> 16) & 0xFF);
    // Keys without a character, such as the arrows, carry 0 here. A byte of 0x61 would post the
    // character 'a'.
    if (ch == 0)
        return FALSE;
    // Bit 29 is set while Alt is held. A WM_SYSKEYDOWN without it, as sent when no window has the
    // focus, gives an ordinary WM_CHAR.
    UINT char_message =
        msg->message == WM_SYSKEYDOWN && (msg->lParam & (1L << 29)) ? WM_SYSCHAR : WM_CHAR;
    sys().queue().post(msg->hwnd, char_message, ch, msg->lParam);
    return TRUE;
}

LONG DispatchMessage(const MSG* msg) {
    if (msg == nullptr)
        return 0;
    // A timer's procedure is called for a timer of no window too.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        // A timer set with a procedure carries its address in lParam. It is called directly with
        // the message's time as last argument, and the window's own procedure does not see the
        // message.
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    // A message posted to no window has no procedure to go to. This check must come after the
    // timer case, which does serve such messages.
    if (msg->hwnd == 0)
        return 0;
    return sys().send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exit_code) { sys().queue().post_quit(exit_code); }

// Calls the given procedure directly, which lets a subclassing program pass a message on to the
// procedure it replaced.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (proc == nullptr)
        return 0;
    return proc(hwnd, message, wParam, lParam);
}

BOOL InSendMessage() { return FALSE; }

DWORD GetMessageTime() { return sys().queue().message_time(); }

DWORD GetMessagePos() {
    Point p = sys().queue().message_pos();
    // x goes in the low word and y in the high word, so 10, 20 gives 0x0014000A. Each is cut to 16
    // bits, so a caller must take them out as signed values.
    return static_cast<DWORD>(MAKELONG(p.x, p.y));
}

DWORD GetTickCount() { return sys().clock().now(); }

HWND SetFocus(HWND hwnd) { return sys().focus_state().set_focus(hwnd); }

HWND GetFocus() { return sys().focus_state().focus_handle(); }

HWND SetActiveWindow(HWND hwnd) { return sys().focus_state().set_active(hwnd); }

HWND GetActiveWindow() { return sys().focus_state().active_handle(); }

HWND SetCapture(HWND hwnd) { return sys().focus_state().set_capture(hwnd); }

void ReleaseCapture() { sys().focus_state().release_capture(); }

HWND GetCapture() { return sys().focus_state().capture_handle(); }

void GetCursorPos(LPPOINT point) {
    if (point == nullptr)
        return;
    Point p = sys().input().cursor_pos();
    *point = POINT{p.x, p.y};
}

void SetCursorPos(int x, int y) { sys().input().set_cursor_pos(Point{x, y}); }

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (instance != 0)
        return 0; // programs of this environment bring no cursors of their own
    // The name is matched against the stock cursors; one that is not among them gives 0.
    auto shape = win16::gdi::stock_cursor_shape(name);
    if (!shape)
        return 0;
    return sys().gdi().cursor_handle(*shape);
}

HCURSOR SetCursor(HCURSOR cursor) { return sys().cursor().set(cursor); }

int ShowCursor(BOOL show) { return show ? 1 : 0; }

int GetKeyState(int virtual_key) { return sys().input().key_state(virtual_key); }

UINT SetTimer(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc) {
    return sys().timers().set(hwnd, id, elapse_ms, proc);
}

BOOL KillTimer(HWND hwnd, UINT id) { return sys().timers().kill(hwnd, id) ? TRUE : FALSE; }

void MessageBeep(UINT type) { sys().beep(type); }

UINT GetDoubleClickTime() { return static_cast<UINT>(sys().metrics().double_click_ms); }

// Scroll bars.

namespace {

// Finds the state of a window's own frame scroll bar. The pointer leads into the Window and is
// good only as long as that window lives. SB_CTL gives null, because a scroll bar control is a
// window with its own state.
win16::user::ScrollInfo* scroll_info(HWND hwnd, int bar) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return nullptr;
    if (bar == SB_VERT)
        return &w->vscroll;
    if (bar == SB_HORZ)
        return &w->hscroll;
    return nullptr;
}

void redraw_scroll(HWND hwnd, int bar, BOOL redraw) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr || !redraw)
        return;
    // A control is itself the scroll bar, so its whole window is redrawn; the other bars lie in
    // the window's frame, outside the client area.
    if (bar == SB_CTL)
        sys().painter().invalidate(*w, nullptr, true);
    else
        sys().painter().invalidate_frame(*w);
}

} // namespace

int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw) {
    // A control is asked by message, and its answer is returned as the old position.
    if (bar == SB_CTL)
        return static_cast<int>(sys().send(hwnd, WM_USER + 0x70 /* scroll bar: set position */,
                                           static_cast<WPARAM>(position), redraw));
    auto* info = scroll_info(hwnd, bar);
    if (info == nullptr)
        return 0;
    int old = info->position;
    // With a range of 0 to 100, a position of 150 becomes 100. The inner max guards against a
    // maximum below the minimum, since std::clamp needs its bounds in order; the position is then
    // the minimum.
    info->position = std::clamp(position, info->minimum, std::max(info->minimum, info->maximum));
    // Compared after clamping, so pushing further against the end of the range does not redraw the
    // bar.
    if (old != info->position)
        redraw_scroll(hwnd, bar, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    if (bar == SB_CTL)
        return static_cast<int>(
            sys().send(hwnd, WM_USER + 0x71 /* scroll bar: get position */, 0, 0));
    auto* info = scroll_info(hwnd, bar);
    return info != nullptr ? info->position : 0;
}

void SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw) {
    auto* info = scroll_info(hwnd, bar);
    if (info == nullptr)
        return;
    // Programs often set the same range again; nothing is redrawn then.
    if (info->minimum == minimum && info->maximum == maximum)
        return;
    info->minimum = minimum;
    info->maximum = maximum;
    // The old position is pulled into the new range: 80 becomes 50 when the range shrinks to 0 to
    // 50. The bounds are guarded as in SetScrollPos.
    info->position = std::clamp(info->position, minimum, std::max(minimum, maximum));
    redraw_scroll(hwnd, bar, redraw);
}

// Either output may be null when the caller does not want it. Both read 0 when there is no such
// window or bar.
void GetScrollRange(HWND hwnd, int bar, int* minimum, int* maximum) {
    auto* info = scroll_info(hwnd, bar);
    if (minimum != nullptr)
        *minimum = info != nullptr ? info->minimum : 0;
    if (maximum != nullptr)
        *maximum = info != nullptr ? info->maximum : 0;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    Window* w = sys().tree().window(hwnd);
    if (w == nullptr)
        return;
    // SB_CTL and unknown values give no bits, so the style comes out unchanged and the call ends
    // at the comparison below.
    DWORD bits = bar == SB_VERT   ? WS_VSCROLL
                 : bar == SB_HORZ ? WS_HSCROLL
                 : bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL)
                                  : 0;
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    if (style == w->style)
        return;
    w->style = style;
    // The rectangle passed is the one the window already has; only the style differs, and it must
    // be stored first so that this call sees the new bars.
    sys().set_window_rect(*w, w->rect, true);
}

// Rectangles.

void SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (rect != nullptr)
        *rect = RECT{left, top, right, bottom};
}

void SetRectEmpty(LPRECT rect) { SetRect(rect, 0, 0, 0, 0); }

BOOL IsRectEmpty(const RECT* rect) {
    // Edges that meet or are reversed count as empty, so left 10 with right 10 is empty whatever
    // the height. Null counts as empty too.
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top ? TRUE : FALSE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    return rect != nullptr && win16::gdi::Rect::from(*rect).contains(Point{point.x, point.y})
               ? TRUE
               : FALSE;
}

BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
    if (out == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    // The result is worked out in full before it is stored, so the output may be the same
    // rectangle as either input.
    auto r = win16::gdi::Rect::from(*a).intersect(win16::gdi::Rect::from(*b));
    *out = r.to_RECT();
    // The output is written even when the two do not overlap; FALSE tells the caller so.
    return r.empty() ? FALSE : TRUE;
}

BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b) {
    if (out == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    // As in IntersectRect, the output may be one of the inputs. FALSE means that the union itself
    // is empty.
    auto r = win16::gdi::Rect::from(*a).unite(win16::gdi::Rect::from(*b));
    *out = r.to_RECT();
    return r.empty() ? FALSE : TRUE;
}

void OffsetRect(LPRECT rect, int dx, int dy) {
    if (rect != nullptr)
        *rect = win16::gdi::Rect::from(*rect).offset(dx, dy).to_RECT();
}

// Each edge moves outward, so the width grows by twice dx: 10 to 20 with dx 2 becomes 8 to 22.
// Negative values shrink, and too large a one reverses the edges (dx -6 gives 16 to 14), which
// IsRectEmpty reports as empty.
void InflateRect(LPRECT rect, int dx, int dy) {
    if (rect != nullptr)
        *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
}

// A null on either side gives FALSE, even when both are null.
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a != nullptr && b != nullptr && win16::gdi::Rect::from(*a) == win16::gdi::Rect::from(*b)
               ? TRUE
               : FALSE;
}

// With either pointer null nothing is copied and the output keeps its old contents.
void CopyRect(LPRECT out, const RECT* in) {
    if (out != nullptr && in != nullptr)
        *out = *in;
}
