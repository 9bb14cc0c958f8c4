/*
 * Runs a message loop of its own until the button is released or tracking is cancelled, turning
 * mouse, timer and Escape messages into calls of the caller's function. The capture ties the loop
 * to its owner, and losing it ends the loop. Every way out reports one closing event before the
 * timer and the capture are given back.
 */
#include "win16/user/tracking.h"

#include "win16/user/system.h"

namespace win16::user {

namespace {
constexpr UINT tracking_timer = 0xFEED;
}

void track_mouse(System& system, HWND owner, const std::function<void(TrackEvent, Point)>& on_event,
                 unsigned repeat_ms) {
    system.focus_state().set_capture(owner);
    if (repeat_ms > 0)
        system.timers().set(owner, tracking_timer, static_cast<UINT>(repeat_ms), nullptr);
    MSG msg;
    for (;;) {
        // Checked on each round, since a callback or a dispatched message may have destroyed the
        // owner or moved the capture. The callback must therefore cope with a cancel that comes
        // after its window is gone.
        if (system.tree().window(owner) == nullptr ||
            system.focus_state().capture_handle() != owner) {
            on_event(TrackEvent::cancel, system.input().cursor_pos());
            break;
        }
        system.queue().next_message(msg, 0, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            // The quit message is posted again with its exit code so that the enclosing loop ends
            // too.
            system.queue().post_quit(static_cast<int>(msg.wParam));
            on_event(TrackEvent::cancel, system.input().cursor_pos());
            break;
        }
        Point at{msg.pt.x, msg.pt.y};
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
            on_event(TrackEvent::move, at);
            continue;
        }
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
            on_event(TrackEvent::release, at);
            break;
        }
        // Other timers, the owner's included, fall through to be dispatched.
        if (msg.message == WM_TIMER && msg.hwnd == owner && msg.wParam == tracking_timer) {
            on_event(TrackEvent::tick, system.input().cursor_pos());
            continue;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            on_event(TrackEvent::cancel, at);
            break;
        }
        // Presses of other buttons and keys are dropped while tracking; the rest goes on.
        if ((msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
            (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
            (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCRBUTTONDBLCLK))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (repeat_ms > 0)
        system.timers().kill(owner, tracking_timer);
    // Another window may hold the capture by now, and it must keep it.
    if (system.focus_state().capture_handle() == owner)
        system.focus_state().release_capture();
}

} // namespace win16::user
