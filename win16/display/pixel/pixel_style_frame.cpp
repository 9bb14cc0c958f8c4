// Window frames in pixels: a sizing border with its corner marks, a dialog frame, or a
// one-pixel border; a caption bar with its boxes; scroll bars inside the border.
#include <algorithm>

#include "win16/display/pixel/pixel_style.h"
#include "win16/user/style_parts.h"

namespace win16::display {

using user::FrameParts;
using user::FrameSpec;

namespace {

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a plain nonzero test
// would take a window with just a thin border for one with a caption.
bool has_caption(const FrameSpec& s) { return (s.style & WS_CAPTION) == WS_CAPTION; }

enum class Border { none, line, dialog, sizing };

// The order of the tests settles combined styles. WS_THICKFRAME wins over the rest; WS_DLGFRAME
// without WS_BORDER, or the extended style, gives a dialog frame; a full WS_CAPTION falls through
// to the line. Layout, hit testing and painting all ask here, so they agree on the border.
Border border_of(const FrameSpec& s) {
    if (s.style & WS_THICKFRAME)
        return Border::sizing;
    if ((s.ex_style & WS_EX_DLGMODALFRAME) || (s.style & WS_CAPTION) == WS_DLGFRAME)
        return Border::dialog;
    if (s.style & (WS_BORDER | WS_DLGFRAME))
        return Border::line;
    return Border::none;
}

int border_thickness(const FrameSpec& s, const user::Metrics& m) {
    switch (border_of(s)) {
    case Border::sizing: return m.frame_width;
    case Border::dialog: return m.dlgframe_width;
    case Border::line: return m.border_width;
    case Border::none: return 0;
    }
    return 0;
}

} // namespace

// Takes the window less its border as the client, then cuts strips off it in turn: caption, menu,
// vertical bar, horizontal bar. Each step reads the client that the one before left, so their
// order matters. hit_test_frame and paint_frame work from the parts returned here.
FrameParts PixelStyle::layout_frame(const FrameSpec& s) const {
    FrameParts p;
    const Rect& w = s.window;
    if (s.minimized) {
        // An icon is all caption, so that the whole of it answers as one part. No box, menu or
        // scroll bar is laid out, whatever the style says.
        p.caption = w;
        p.client = Rect{w.left, w.top, w.left, w.top};
        return p;
    }
    int b = border_thickness(s, metrics_);
    p.client = w.inset(b, b);
    // A window smaller than its border has an empty client at its border's corner.
    p.client.right = std::max(p.client.left, p.client.right);
    p.client.bottom = std::max(p.client.top, p.client.bottom);
    if (has_caption(s)) {
        // The bar, then a line under it.
        int bar = metrics_.caption_height - 1;
        // With a caption_height of 20, bar is 19: the caption takes rows 0 to 18 inside the
        // border, row 19 is the line paint_frame draws, and the client starts at row 20.
        p.caption = Rect{p.client.left, p.client.top, p.client.right, p.client.top + bar};
        // The minimum keeps the client from turning inside out when the window is too short for
        // its caption.
        p.client.top = std::min(p.client.bottom, p.caption.bottom + 1);
        // A box is one pixel wider than the bar is high, which leaves a column for the dividing
        // line that paint_box draws along one side.
        int box = bar + 1;
        if (s.style & WS_SYSMENU)
            p.sysmenu_box =
                Rect{p.caption.left, p.caption.top, p.caption.left + box, p.caption.bottom};
        // x is the right edge of the next box, working leftwards; without a maximize box, the
        // minimize box takes the corner.
        int x = p.caption.right;
        if (s.style & WS_MAXIMIZEBOX) {
            p.maximize_box = Rect{x - box, p.caption.top, x, p.caption.bottom};
            x -= box;
        }
        if (s.style & WS_MINIMIZEBOX)
            p.minimize_box = Rect{x - box, p.caption.top, x, p.caption.bottom};
    }
    if (s.has_menu && s.menu_height > 0) {
        p.menu_bar =
            Rect{p.client.left, p.client.top, p.client.right, p.client.top + s.menu_height};
        p.client.top = std::min(p.client.bottom, p.menu_bar.bottom);
    }
    bool vscroll = (s.style & WS_VSCROLL) != 0;
    bool hscroll = (s.style & WS_HSCROLL) != 0;
    // A bar lies on a one-pixel border, so the two share their outer line.
    int share = border_of(s) == Border::line ? b : 0;
    if (vscroll) {
        // In a window from 0 to 100 with a border of 1 and a bar 17 wide, client.right is 99: the
        // bar spans 83 to 100, over the border's column, and the client then ends at 83.
        p.vscroll = Rect{p.client.right + share - metrics_.vscroll_width, p.client.top - share,
                         p.client.right + share, p.client.bottom + share};
        p.client.right = std::max(p.client.left, p.vscroll.left);
    }
    if (hscroll) {
        // The client's right edge has already been moved to the vertical bar, so with both bars
        // this one stops there; alone, it runs on over the right border line.
        p.hscroll = Rect{p.client.left - share, p.client.bottom + share - metrics_.hscroll_height,
                         p.client.right + (vscroll ? 0 : share), p.client.bottom + share};
        p.client.bottom = std::max(p.client.top, p.hscroll.top);
        // The vertical bar was laid out to the full height. It now ends one row below the top of
        // the horizontal bar, sharing that row with the size box.
        if (vscroll)
            p.vscroll.bottom = p.hscroll.top + 1;
    }
    if (vscroll && hscroll)
        p.size_box = Rect{p.vscroll.left, p.hscroll.top, p.vscroll.right, p.hscroll.bottom};
    return p;
}

// The shared test names the part first, and just its HTBORDER answers are refined here, into the
// eight sizing codes. A maximized window, or one without a sizing border, keeps HTBORDER.
int PixelStyle::hit_test_frame(const FrameSpec& s, const FrameParts& p, Point at) const {
    auto in = [&](const Rect& r) { return !r.empty() && r.contains(at); };
    int part = user::hit_frame_part(s, p, in);
    if (part != HTBORDER)
        return part;
    if (border_of(s) == Border::sizing && !s.maximized) {
        const Rect& w = s.window;
        int b = metrics_.frame_width;
        // The corners reach along each side as far as a caption box is wide.
        int reach = b + metrics_.caption_height;
        // Right and bottom edges lie outside the rectangle, hence >= there and < on the other
        // sides: with b of 4 in a window from 0 to 100, the right border is columns 96 to 99.
        bool left = at.x < w.left + b, right = at.x >= w.right - b;
        bool top = at.y < w.top + b, bottom = at.y >= w.bottom - b;
        bool near_left = at.x < w.left + reach, near_right = at.x >= w.right - reach;
        bool near_top = at.y < w.top + reach, near_bottom = at.y >= w.bottom - reach;
        // A corner is L-shaped: on one side's strip and near the other side. With b of 4 and reach
        // of 24, (10, 2) gives HTTOPLEFT and (30, 2) gives HTTOP. Corners must be tested before
        // plain sides, which would claim the same points; where corners overlap in a small window,
        // the earlier test wins.
        if ((top && near_left) || (left && near_top))
            return HTTOPLEFT;
        if ((top && near_right) || (right && near_top))
            return HTTOPRIGHT;
        if ((bottom && near_left) || (left && near_bottom))
            return HTBOTTOMLEFT;
        if ((bottom && near_right) || (right && near_bottom))
            return HTBOTTOMRIGHT;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
        if (top)
            return HTTOP;
        if (bottom)
            return HTBOTTOM;
    }
    return HTBORDER;
}

// The height matches how paint_frame fills an icon: icon_height rows at the top, the title's rows
// at the bottom, and 4 between. With an icon of 32 and a font of 16 that is 52.
Size PixelStyle::minimized_size() const {
    return {metrics_.icon_spacing_x - 8, metrics_.icon_height + 4 + canvas_.font().height()};
}

// Paints from the outside in: border, caption bar, boxes, then the title in the room left over.
// The parts must come from layout_frame for the same window. The menu bar and scroll bars are not
// painted here.
void PixelStyle::paint_frame(gdi::Canvas& canvas, const Rect& clip, const FrameSpec& s,
                             const FrameParts& p, const user::FrameLook& look) {
    PixelCanvas& out = pixel_canvas(canvas);
    const Rect& w = s.window;
    if (w.empty())
        return;
    COLORREF frame = system_colour(COLOR_WINDOWFRAME);
    if (s.minimized) {
        // An icon stands on what is behind it: the desktop, or the workspace of an MDI client.
        COLORREF bg = system_colour((s.style & WS_CHILD) ? COLOR_APPWORKSPACE : COLOR_BACKGROUND);
        out.fill(w, bg, clip);
        Rect icon_area = Rect::from_size(w.left, w.top, w.width(), metrics_.icon_height);
        if (look.icon != nullptr)
            out.icon(icon_area, *look.icon, clip);
        int room = w.width();
        // A copy, because it is shortened from its end until it fits; unlike a caption's title, it
        // gets no ellipsis.
        std::string title(look.title);
        while (!title.empty() && out.font().width(title) > room)
            title.pop_back();
        int width = out.font().width(title);
        // The label is one pixel wider than the text on each side. With room of 67 and a title of
        // 40, it starts 12 from the left and is 42 wide, and the text starts at 13.
        Rect label =
            Rect::from_size(w.left + (room - width) / 2 - 1, w.bottom - out.font().height(),
                            width + 2, out.font().height());
        COLORREF fg = system_colour(look.active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT);
        if (look.active)
            out.fill(label, system_colour(COLOR_ACTIVECAPTION), clip);
        out.text(Point{label.left + 1, label.top}, title, fg, gdi::CLR_NONE, clip);
        return;
    }
    int b = border_thickness(s, metrics_);
    switch (border_of(s)) {
    case Border::none: break;
    case Border::line: out.frame(w, frame, clip); break;
    case Border::dialog: {
        COLORREF band = system_colour(look.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVEBORDER);
        out.frame(w, frame, clip);
        out.frame(w.inset(1, 1), band, clip, b - 1);
        break;
    }
    case Border::sizing: {
        COLORREF band = system_colour(look.active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
        out.frame(w, frame, clip);
        // Line, band and inner line must add up to b, or a gap would show beside the client: with
        // b of 4 they are 1, 2 and 1.
        out.frame(w.inset(1, 1), band, clip, b - 2);
        out.frame(w.inset(b - 1, b - 1), frame, clip);
        // The marks across the border where its corners end.
        int reach = b + metrics_.caption_height;
        // Marks are left out when the corners would meet, and when maximized, since hit_test_frame
        // then gives no sizing codes.
        if (w.width() > 2 * reach && w.height() > 2 * reach && !s.maximized) {
            // These are the innermost columns that hit_test_frame still counts as near the left
            // and right sides, so the marks show where the corner zones end. Keep reach the same
            // in both methods.
            for (int x : {w.left + reach - 1, w.right - reach}) {
                out.fill(Rect{x, w.top, x + 1, w.top + b}, frame, clip);
                out.fill(Rect{x, w.bottom - b, x + 1, w.bottom}, frame, clip);
            }
            for (int y : {w.top + reach - 1, w.bottom - reach}) {
                out.fill(Rect{w.left, y, w.left + b, y + 1}, frame, clip);
                out.fill(Rect{w.right - b, y, w.right, y + 1}, frame, clip);
            }
        }
        break;
    }
    }
    if (!has_caption(s)) {
        if (!p.size_box.empty())
            out.fill(p.size_box, system_colour(COLOR_BTNFACE), clip);
        return;
    }
    COLORREF bar = system_colour(look.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    COLORREF text = system_colour(look.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
    out.fill(p.caption, bar, clip);
    // This is the row that layout_frame kept free between the caption and what lies below it.
    out.fill(Rect{p.caption.left, p.caption.bottom, p.caption.right, p.caption.bottom + 1}, frame,
             clip);
    if (!p.sysmenu_box.empty())
        paint_box(out, p.sysmenu_box, (s.style & WS_CHILD) ? Box::system_child : Box::system, clip);
    if (!p.minimize_box.empty())
        paint_box(out, p.minimize_box, Box::minimize, clip);
    if (!p.maximize_box.empty())
        paint_box(out, p.maximize_box, s.maximized ? Box::restore : Box::maximize, clip);
    if (!p.size_box.empty())
        out.fill(p.size_box, system_colour(COLOR_BTNFACE), clip);

    // The title's room runs from the system box, if there is one, to the leftmost box on the
    // right, less 2 pixels at each end.
    int left = p.sysmenu_box.empty() ? p.caption.left : p.sysmenu_box.right;
    int right = !p.minimize_box.empty()   ? p.minimize_box.left
                : !p.maximize_box.empty() ? p.maximize_box.left
                                          : p.caption.right;
    Rect room{left + 2, p.caption.top, right - 2, p.caption.bottom};
    if (room.empty())
        return;
    std::string title(look.title);
    // With 8-pixel characters and room of 100, a title of 15 characters (120) is cut to 11, since
    // 12 with the ellipsis make 96. The ellipsis is a single ANSI character.
    if (out.font().width(title) > room.width()) {
        // Cut to fit, with an ellipsis where it was cut.
        while (!title.empty() && out.font().width(title + "\x85") > room.width())
            title.pop_back();
        title += "\x85";
    }
    int width = out.font().width(title);
    Point at{room.left + (room.width() - width) / 2,
             room.top + (room.height() - out.font().height()) / 2};
    // If even the ellipsis is wider than the room, the start falls left of it; clipping to the
    // room keeps the text off the boxes.
    out.text(at, title, text, gdi::CLR_NONE, clip.intersect(room));
}

void PixelStyle::paint_box(PixelCanvas& out, const Rect& r, Box box, const Rect& clip,
                           bool pressed) {
    COLORREF frame = system_colour(COLOR_WINDOWFRAME);
    COLORREF face = system_colour(COLOR_BTNFACE);
    COLORREF light = system_colour(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = system_colour(COLOR_BTNSHADOW);
    COLORREF mark = system_colour(COLOR_BTNTEXT);
    out.fill(r, face, clip);
    if (box == Box::system || box == Box::system_child) {
        // A line between the box and the title; the bar of a space, or the shorter one
        // of a hyphen for a document window.
        out.fill(Rect{r.right - 1, r.top, r.right, r.bottom}, frame, clip);
        // A box 20 wide gets a bar of 14, or of 10 for a child window. The 1 taken off below
        // leaves the dividing column out of the centring.
        int width = box == Box::system ? r.width() - 6 : r.width() / 2;
        int x = r.left + (r.width() - 1 - width) / 2;
        int y = r.top + r.height() / 2 - 1;
        Rect bar = Rect::from_size(x, y, width, 3);
        // The shadow goes first so that the bar covers all but its lower and right edges. The
        // outline then leaves just the middle row of the three light.
        out.fill(bar.offset(1, 1), shadow, clip);
        out.fill(bar, light, clip);
        out.frame(bar, frame, clip);
        return;
    }
    out.fill(Rect{r.left, r.top, r.left + 1, r.bottom}, frame, clip);
    Rect face_rect{r.left + 1, r.top, r.right, r.bottom};
    if (pressed)
        out.fill(Rect{face_rect.left, face_rect.top, face_rect.right, face_rect.top + 1}, shadow,
                 clip);
    else
        out.bevel(face_rect, light, shadow, clip, 2);
    // A box 19 high gets a mark of 4 rows; the minimum of 2 leaves the restore arrows, one row
    // smaller, at least one row each.
    int size = std::max(2, r.height() / 4);
    Rect inner = face_rect.inset(2, 2);
    switch (box) {
    case Box::minimize: arrow(out, inner, Arrow::down, size, mark, clip); break;
    case Box::maximize: arrow(out, inner, Arrow::up, size, mark, clip); break;
    case Box::restore: {
        Rect upper{inner.left, inner.top, inner.right, inner.top + inner.height() / 2};
        Rect lower{inner.left, upper.bottom, inner.right, inner.bottom};
        arrow(out, upper, Arrow::up, size - 1, mark, clip);
        arrow(out, lower, Arrow::down, size - 1, mark, clip);
        break;
    }
    default: break;
    }
}

void PixelStyle::arrow(PixelCanvas& out, const Rect& r, Arrow direction, int size, COLORREF colour,
                       const Rect& clip) {
    // A triangle of `size` rows, its base 2*size-1 pixels wide.
    bool vertical = direction == Arrow::up || direction == Arrow::down;
    int cx = r.left + (r.width() - 1) / 2;
    int cy = r.top + (r.height() - 1) / 2;
    for (int i = 0; i < size; ++i) {
        // step is how far a row or column reaches on each side of the centre. For size 4 it runs
        // 0, 1, 2, 3 for up and left, where the tip comes first, giving widths 1, 3, 5, 7; down
        // and right run backwards.
        int step = (direction == Arrow::up || direction == Arrow::left) ? i : size - 1 - i;
        if (vertical) {
            int y = cy - size / 2 + i;
            out.fill(Rect{cx - step, y, cx + step + 1, y + 1}, colour, clip);
        } else {
            int x = cx - size / 2 + i;
            out.fill(Rect{x, cy - step, x + 1, cy + step + 1}, colour, clip);
        }
    }
}

} // namespace win16::display
