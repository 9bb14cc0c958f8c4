// Moving and sizing windows. Where the display draws a tracking outline, the outline
// follows and the window takes its place when the move ends; elsewhere the window itself
// follows, on the display's grid. A move keeps the caption within the parent's client
// area; sizing keeps to the window's track sizes (WM_GETMINMAXINFO). With the mouse the
// loop lasts while the button is held; from the keyboard, arrows step a character of the
// system font, Enter keeps the place and Escape goes back to where the window was. Sizing
// by keyboard takes the side of the first arrow of each direction: Right then Down sizes
// by the bottom right corner.
#include "win16/user/move_size.h"

#include <algorithm>
#include <cstdlib>

#include "win16/user/style.h"
#include "win16/user/system.h"
#include "win16/user/tracking.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

struct Edges {
    bool left = false, right = false, top = false, bottom = false;
};

// The sides that SC_SIZE's low bits name: 1 left, 2 right, 3 top, 4 top left, 5 top right,
// 6 bottom, 7 bottom left, 8 bottom right.
Edges edges_of(int side) {
    Edges e;
    e.left = side == 1 || side == 4 || side == 7;
    e.right = side == 2 || side == 5 || side == 8;
    e.top = side >= 3 && side <= 5;
    e.bottom = side >= 6 && side <= 8;
    return e;
}

// Clamps to [low, high] widened to take in 0, so a window never jumps at the start and one
// already beyond a limit may still come back.
int clamp_offset(int value, int low, int high) {
    return std::clamp(value, std::min(low, 0), std::max(high, 0));
}

class Tracker {
public:
    Tracker(System& system, Window& w, bool sizing)
        : system_(system), hwnd_(w.handle), original_(w.rect), sizing_(sizing) {
        const Metrics& m = system.metrics();
        step_ = m.char_size;
        caption_ = m.caption_height;
        MINMAXINFO info{};
        Size screen = system.driver().screen_size();
        info.ptMinTrackSize = POINT{m.min_track_width, m.min_track_height};
        info.ptMaxTrackSize =
            POINT{screen.width + 2 * m.frame_width, screen.height + 2 * m.frame_height};
        system.send(hwnd_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        min_ = Size{std::max(1, info.ptMinTrackSize.x), std::max(1, info.ptMinTrackSize.y)};
        max_ = Size{std::max(min_.width, info.ptMaxTrackSize.x),
                    std::max(min_.height, info.ptMaxTrackSize.y)};
        if (Window* again = system.tree().window(hwnd_);
            again != nullptr && again->parent != nullptr)
            area_ = Rect{0, 0, again->parent->client.width(), again->parent->client.height()};
    }

    Size step() const { return step_; }
    Edges& edges() { return edges_; }

    // The window's rectangle for an offset of the pointer (or of the keys) from the start.
    Rect rect_for(int dx, int dy) const {
        Rect r = original_;
        if (!sizing_) {
            // The caption stays reachable: its row inside the parent, and a little of the
            // window on either side.
            int margin = caption_;
            dx = clamp_offset(dx, area_.left + margin - original_.right,
                              area_.right - margin - original_.left);
            dy = clamp_offset(dy, area_.top - original_.top,
                              area_.bottom - caption_ - original_.top);
            return original_.offset(dx, dy);
        }
        if (edges_.left)
            r.left = std::clamp(original_.left + dx, original_.right - max_.width,
                                original_.right - min_.width);
        if (edges_.right)
            r.right = std::clamp(original_.right + dx, original_.left + min_.width,
                                 original_.left + max_.width);
        if (edges_.top)
            r.top = std::clamp(original_.top + dy, original_.bottom - max_.height,
                               original_.bottom - min_.height);
        if (edges_.bottom)
            r.bottom = std::clamp(original_.bottom + dy, original_.top + min_.height,
                                  original_.top + max_.height);
        return r;
    }

    // The offset that gives a rectangle, so keys pressed against a limit do not pile up.
    Point offset_of(const Rect& r) const {
        if (!sizing_)
            return r.origin() - original_.origin();
        return Point{edges_.left ? r.left - original_.left : r.right - original_.right,
                     edges_.top ? r.top - original_.top : r.bottom - original_.bottom};
    }

    // The place the move or size has reached: its outline where the display draws one,
    // else the window itself.
    void track(const Rect& r) {
        Window* w = system_.tree().window(hwnd_);
        if (w == nullptr)
            return;
        reached_ = r;
        Size screen = system_.driver().screen_size();
        Point base;
        Rect clip = Rect::from_size(0, 0, screen.width, screen.height);
        // The outline shows where the window may: within its parent's client area.
        if (w->parent != nullptr) {
            base = client_origin(w->parent);
            clip = clip.intersect(client_screen_rect(w->parent)).intersect(visible_rect(w->parent));
        }
        outlined_ = system_.driver().show_outline(r.offset(base), clip);
        if (!outlined_)
            show(r);
    }
    // The window goes where the outline was.
    void finish() {
        lift_outline();
        show(reached_);
    }
    void cancel() {
        lift_outline();
        show(original_);
    }

private:
    void show(const Rect& r) {
        Window* w = system_.tree().window(hwnd_);
        if (w != nullptr && !(w->rect == r))
            system_.set_window_rect(*w, r, true);
    }
    void lift_outline() {
        if (outlined_)
            system_.driver().show_outline(Rect{}, Rect{});
        outlined_ = false;
    }

    System& system_;
    HWND hwnd_;
    Rect original_;
    Rect reached_ = original_;
    bool outlined_ = false;
    bool sizing_;
    Edges edges_;
    Size step_{1, 1};
    int caption_ = 0;
    Size min_;
    Size max_;
    Rect area_;
};

// Returns whether the pointer went further than a double click may stray: a press on an
// icon that stays put is a click, which opens the icon's system menu.
bool track_by_mouse(System& system, HWND hwnd, Tracker& tracker, Point start, bool icon) {
    const Style& style = system.style();
    const Metrics& m = system.metrics();
    Point pressed = style.hit_point(start);
    bool strayed = false;
    track_mouse(system, hwnd, [&](TrackEvent event, Point at) {
        switch (event) {
        case TrackEvent::move:
        case TrackEvent::release: {
            // From where the press showed to where the pointer shows.
            Point offset = style.hit_point(at) - pressed;
            if (std::abs(offset.x) > m.double_click_dx || std::abs(offset.y) > m.double_click_dy)
                strayed = true;
            if (icon && !strayed) {
                if (event == TrackEvent::release)
                    tracker.cancel();
                break;
            }
            tracker.track(tracker.rect_for(offset.x, offset.y));
            if (event == TrackEvent::release)
                tracker.finish();
            break;
        }
        case TrackEvent::cancel: tracker.cancel(); break;
        case TrackEvent::tick: break;
        }
    });
    return strayed;
}

bool is_press(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN;
}

bool is_input(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSEWHEEL) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONDBLCLK);
}

void track_by_keys(System& system, HWND hwnd, Tracker& tracker, bool sizing) {
    Size step = tracker.step();
    Point offset;
    tracker.track(tracker.rect_for(0, 0));
    MSG msg;
    for (;;) {
        if (system.tree().window(hwnd) == nullptr) {
            tracker.cancel();
            return;
        }
        system.queue().next_message(msg, 0, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            system.queue().post_quit(static_cast<int>(msg.wParam));
            tracker.cancel();
            return;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            Edges& edges = tracker.edges();
            switch (msg.wParam) {
            case VK_RETURN: tracker.finish(); return;
            case VK_ESCAPE: tracker.cancel(); return;
            case VK_LEFT:
            case VK_RIGHT: {
                bool right = msg.wParam == VK_RIGHT;
                if (sizing && !edges.left && !edges.right)
                    (right ? edges.right : edges.left) = true;
                offset.x += right ? step.width : -step.width;
                break;
            }
            case VK_UP:
            case VK_DOWN: {
                bool down = msg.wParam == VK_DOWN;
                if (sizing && !edges.top && !edges.bottom)
                    (down ? edges.bottom : edges.top) = true;
                offset.y += down ? step.height : -step.height;
                break;
            }
            default: continue;
            }
            Rect r = tracker.rect_for(offset.x, offset.y);
            offset = tracker.offset_of(r);
            tracker.track(r);
            continue;
        }
        // A click ends it where it is; other input waits.
        if (is_press(msg.message)) {
            tracker.finish();
            return;
        }
        if (is_input(msg.message))
            continue;
        DispatchMessage(&msg);
    }
}

} // namespace

void move_size_loop(System& system, HWND hwnd, WPARAM command, Point start) {
    Window* w = system.tree().window(hwnd);
    if (w == nullptr || w->maximized())
        return;
    bool sizing = (command & 0xFFF0) == SC_SIZE;
    int low = static_cast<int>(command & 0x000F);
    if (sizing && (w->minimized() || !(w->style & WS_THICKFRAME) || low > 8))
        return;
    Tracker tracker(system, *w, sizing);
    if (system.tree().window(hwnd) == nullptr)
        return;
    if (sizing)
        tracker.edges() = edges_of(low);
    bool by_mouse = low != 0;
    bool icon = w->minimized() && !sizing;
    if (by_mouse) {
        if (!track_by_mouse(system, hwnd, tracker, start, icon) && icon &&
            system.tree().window(hwnd) != nullptr)
            system.send(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, 0);
    } else
        track_by_keys(system, hwnd, tracker, sizing);
}

} // namespace win16::user
