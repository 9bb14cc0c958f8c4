/*
 * Turns a wanted client size into a window rectangle on the screen, either at an offset from an
 * owner or centred. Both ways round the client to the display's grid, grow it by the frame, snap
 * the framed corner, and end with keep_on_screen, which has the last word on position.
 */
#include "win16/user/dialogs/dialog_placement.h"

#include "win16/user/style.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

Rect window_for_client(System& system, DWORD style, DWORD ex_style, const Rect& client) {
    // The frame's parts may depend on the window's size; two rounds settle them.
    Rect window = client;
    for (int round = 0; round < 3; ++round) {
        FrameSpec frame;
        frame.window = window;
        frame.style = style;
        frame.ex_style = ex_style;
        FrameParts parts = system.style().layout_frame(frame);
        int left = parts.client.left - window.left;
        int top = parts.client.top - window.top;
        int right = window.right - parts.client.right;
        int bottom = window.bottom - parts.client.bottom;
        // Negative insets grow the client by the frame: with 4 pixels at the left and 24 at the
        // top, a client corner at (100, 100) gives a window corner at (96, 76). Starting from the
        // client each round keeps the frame from being added twice.
        Rect next = client.inset(-left, -top, -right, -bottom);
        if (next == window)
            break;
        window = next;
    }
    return window;
}

Rect keep_on_screen(System& system, Rect window) {
    Rect screen = system.tree().desktop().rect;
    int dx = 0, dy = 0;
    if (window.right > screen.right)
        dx = screen.right - window.right;
    if (window.bottom > screen.bottom)
        dy = screen.bottom - window.bottom;
    window = window.offset(dx, dy);
    // Left and top are corrected last so that they win: on a 640-pixel screen, a window from 10 to
    // 710 first moves to -60, then to 0.
    dx = dy = 0;
    if (window.left < screen.left)
        dx = screen.left - window.left;
    if (window.top < screen.top)
        dy = screen.top - window.top;
    return window.offset(dx, dy);
}

Rect place_dialog(System& system, DWORD style, DWORD ex_style, HWND owner, bool absolute,
                  Point offset, Size client_size) {
    Point base;
    if (Window* o = system.tree().window(owner); o != nullptr && !absolute)
        base = client_origin(o);
    Point corner = system.style().on_grid(base + offset);
    Size size = system.style().whole_squares(client_size);
    Rect client = Rect::from_size(corner.x, corner.y, size.width, size.height);
    Rect window = window_for_client(system, style, ex_style, client);
    // The frame is snapped to the grid too, so the client lands where it was put.
    Point framed = system.style().on_grid(window.origin());
    window = window.offset(framed - window.origin());
    return keep_on_screen(system, window);
}

Rect centre_on_screen(System& system, DWORD style, DWORD ex_style, Size client_size) {
    Size size = system.style().whole_squares(client_size);
    // The position is provisional: the frame pushes the corner off (0, 0), so the later offset is
    // taken from the window's actual origin.
    Rect window =
        window_for_client(system, style, ex_style, Rect::from_size(0, 0, size.width, size.height));
    Rect screen = system.tree().desktop().rect;
    Point corner{(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
    corner = system.style().on_grid(corner);
    window = window.offset(corner - window.origin());
    return keep_on_screen(system, window);
}

} // namespace win16::user
