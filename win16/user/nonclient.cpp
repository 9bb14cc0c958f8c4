/*
 * Turns the state of a window into the FrameSpec a display style understands, then leaves layout,
 * painting and hit testing of the frame to that style. Sizing, painting and hit testing each build
 * the spec through spec_for and pass it to layout_frame, so they agree on where the parts lie.
 * Nothing is kept between calls: the parts are worked out again from the window's present state.
 */
#include "win16/user/nonclient.h"

#include "win16/gdi/objects.h"
#include "win16/user/menus/menu_bar.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// The style comes as a parameter, not from the window, so that client_for can lay out a frame for
// a style the window does not have yet.
FrameSpec spec_for(System& system, const Window& w, const Rect& screen_window, DWORD style) {
    FrameSpec spec;
    spec.window = screen_window;
    spec.style = style;
    spec.ex_style = w.ex_style;
    spec.minimized = w.minimized();
    spec.maximized = w.maximized();
    spec.has_menu = !w.is_child() && w.menu != 0;
    if (spec.has_menu)
        spec.menu_height = menu_bar_height(system, w, screen_window.width());
    return spec;
}

} // namespace

FrameSpec frame_spec(System& system, const Window& w) {
    return spec_for(system, w, screen_rect(&w), w.style);
}

FrameParts frame_parts(System& system, const Window& w) {
    return system.style().layout_frame(frame_spec(system, w));
}

Rect client_for(System& system, const Window& w, const Rect& window_rect) {
    return client_for(system, w, window_rect, w.style);
}

Rect client_for(System& system, const Window& w, const Rect& window_rect, DWORD style) {
    // A display may snap by absolute position, so the frame is laid out where it will show.
    Point base = w.parent ? client_origin(w.parent) : Point{};
    FrameSpec spec = spec_for(system, w, window_rect.offset(base), style);
    FrameParts parts = system.style().layout_frame(spec);
    // Back to the parent's client coordinates: with the parent's client at (10, 20), a window at
    // (5, 5) is laid out at (15, 25) and its client rectangle then moved by (-10, -20).
    return parts.client.offset(Point{} - base);
}

ScrollBarLook scroll_bar_look(const Window& w, int bar) {
    const ScrollInfo& info = bar == SB_VERT ? w.vscroll : w.hscroll;
    ScrollBarLook look;
    look.vertical = bar == SB_VERT;
    look.minimum = info.minimum;
    look.maximum = info.maximum;
    look.position = info.position;
    look.enabled = info.enabled && w.enabled();
    return look;
}

void paint_nonclient(System& system, Window& w) {
    FrameSpec spec = frame_spec(system, w);
    FrameParts parts = system.style().layout_frame(spec);
    Rect clip = visible_rect(&w);
    gdi::Canvas& canvas = system.driver().canvas();
    FrameLook look;
    look.title = w.text;
    look.active = w.frame_active;
    look.enabled = w.enabled();
    if (w.minimized() && w.cls != nullptr)
        look.icon = system.gdi().icon(w.cls->icon);
    // The frame goes first, since the menu bar, scroll bars and size box are drawn after it and
    // within it; a part the layout left empty is skipped.
    system.style().paint_frame(canvas, clip, spec, parts, look);
    if (!parts.menu_bar.empty())
        paint_menu_bar(system, w, parts.menu_bar, clip);
    if (!parts.vscroll.empty())
        system.style().paint_scroll_bar(canvas, clip, parts.vscroll, scroll_bar_look(w, SB_VERT));
    if (!parts.hscroll.empty())
        system.style().paint_scroll_bar(canvas, clip, parts.hscroll, scroll_bar_look(w, SB_HORZ));
    if (!parts.size_box.empty())
        canvas.fill(parts.size_box, system.gdi().system_colour(COLOR_BTNFACE), clip);
}

int hit_test_nonclient(System& system, const Window& w, Point screen) {
    FrameSpec spec = frame_spec(system, w);
    FrameParts parts = system.style().layout_frame(spec);
    return system.style().hit_test_frame(spec, parts, screen);
}

} // namespace win16::user
