#include "win16/user/scroll_tracking.h"

#include <algorithm>

#include "win16/user/nonclient.h"
#include "win16/user/system.h"
#include "win16/user/tracking.h"

namespace win16::user {

namespace {

// The position the thumb stands for when dragged to a point.
int thumb_position(const ScrollParts& parts, const ScrollBarLook& look, Point at) {
    bool vertical = look.vertical;
    int track_start = vertical ? parts.track.top : parts.track.left;
    int track_length = vertical ? parts.track.height() : parts.track.width();
    int thumb_length = vertical ? parts.thumb_rect.height() : parts.thumb_rect.width();
    // At least 1, so a thumb as long as its track does not divide by zero below.
    int span = std::max(1, track_length - thumb_length);
    int offset = std::clamp((vertical ? at.y : at.x) - track_start, 0, span);
    // With a span of 80 and a range of 0 to 200, an offset of 20 gives 50; the product is a long
    // long, so a wide range does not overflow it.
    return look.minimum +
           static_cast<int>(static_cast<long long>(offset) * (look.maximum - look.minimum) / span);
}

} // namespace

void track_scroll_bar(System& system, HWND hwnd, int bar, Point start) {
    Window* w = system.tree().window(hwnd);
    if (w == nullptr)
        return;
    FrameParts frame = frame_parts(system, *w);
    Rect rect = bar == SB_VERT ? frame.vscroll : frame.hscroll;
    ScrollBarLook look = scroll_bar_look(*w, bar);
    ScrollParts parts = system.style().layout_scroll_bar(rect, look);
    UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    if (!look.enabled || look.maximum <= look.minimum)
        return;

    auto code_at = [&](Point p) -> int {
        if (parts.arrow_back_rect.contains(p))
            return SB_LINEUP;
        if (parts.arrow_forward_rect.contains(p))
            return SB_LINEDOWN;
        if (parts.thumb_rect.contains(p))
            return SB_THUMBTRACK;
        if (parts.track.contains(p)) {
            bool before = look.vertical ? p.y < parts.thumb_rect.top : p.x < parts.thumb_rect.left;
            return before ? SB_PAGEUP : SB_PAGEDOWN;
        }
        return -1;
    };
    int code = code_at(start);
    if (code < 0)
        return;
    if (code != SB_THUMBTRACK)
        system.send(hwnd, message, static_cast<WPARAM>(code), 0);
    int last_position = look.position;
    track_mouse(
        system, hwnd,
        [&](TrackEvent event, Point at) {
            if (system.tree().window(hwnd) == nullptr)
                return;
            if (code == SB_THUMBTRACK) {
                if (event == TrackEvent::move) {
                    int pos = thumb_position(parts, look, at);
                    if (pos != last_position) {
                        last_position = pos;
                        system.send(hwnd, message, SB_THUMBTRACK, MAKELPARAM(pos, 0));
                    }
                } else if (event == TrackEvent::release) {
                    system.send(hwnd, message, SB_THUMBPOSITION,
                                MAKELPARAM(thumb_position(parts, look, at), 0));
                }
                return;
            }
            if (event == TrackEvent::tick && code_at(system.input().cursor_pos()) == code)
                system.send(hwnd, message, static_cast<WPARAM>(code), 0);
        },
        code == SB_THUMBTRACK ? 0 : 100);
    system.send(hwnd, message, SB_ENDSCROLL, 0);
}

} // namespace win16::user
