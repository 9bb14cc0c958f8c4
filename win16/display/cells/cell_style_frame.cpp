// Window frames in cells: the caption row doubles as the top border; side and bottom
// borders take one cell; a scroll bar takes the place of the border it runs along.
#include <algorithm>

#include "win16/display/cells/cell_style.h"
#include "win16/user/style_parts.h"

namespace win16::display {

using user::FrameParts;
using user::FrameSpec;

namespace {

// WS_CAPTION consists of two bits, one of them WS_BORDER, so both must be set; testing for any bit
// would give every bordered window a caption.
bool has_caption(const FrameSpec& s) { return (s.style & WS_CAPTION) == WS_CAPTION; }

bool has_border(const FrameSpec& s) {
    return has_caption(s) || (s.style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0 ||
           (s.ex_style & WS_EX_DLGMODALFRAME) != 0;
}

using gdi::floor_div;

} // namespace

// Works from the outside in: caption or border, then menu bar, then scroll bars, each taking its
// part from what is left of the client area. paint_frame and hit_test_frame both rely on these
// rectangles.
FrameParts CellStyle::layout_frame(const FrameSpec& s) const {
    FrameParts p;
    const int cw = geometry_.cell_size().width;
    const int ch = geometry_.cell_size().height;
    const Rect& w = s.window;
    // A minimized window is caption all over, and its client area is empty at the top left corner.
    if (s.minimized) {
        p.caption = w;
        p.client = Rect{w.left, w.top, w.left, w.top};
        return p;
    }
    CellRect cells = geometry_.cells(w);
    int left = 0, top = 0, right = 0, bottom = 0;
    // The caption stands in for the top border, so the top inset is the caption height and no
    // border row is added.
    if (has_caption(s)) {
        top = metrics_.caption_height;
        left = right = cw;
        bottom = ch;
        p.caption = Rect{w.left, w.top, w.right, w.top + metrics_.caption_height};
        int box = 3 * cw;
        if (s.style & WS_SYSMENU)
            p.sysmenu_box = Rect{w.left, w.top, w.left + box, p.caption.bottom};
        // x is the right edge of the next box and moves left only when a box was placed. With
        // cells 8 wide and the window ending at 320, the maximize box spans 296 to 320 and the
        // minimize box 272 to 296; without a maximize box the minimize box moves to the edge.
        int x = w.right;
        if (s.style & WS_MAXIMIZEBOX) {
            p.maximize_box = Rect{x - box, w.top, x, p.caption.bottom};
            x -= box;
        }
        if (s.style & WS_MINIMIZEBOX)
            p.minimize_box = Rect{x - box, w.top, x, p.caption.bottom};
    } else if (has_border(s)) {
        // A border is laid out only where a cell remains inside it. A field 10 wide and 1 high
        // keeps the side cells for its brackets but no top or bottom, and one under three columns
        // wide gets no border. paint_frame repeats these limits, so they must be changed together.
        if (cells.height() >= 3 && cells.width() >= 3) {
            left = right = cw;
            top = bottom = ch;
        } else if (cells.width() >= 3) {
            left = right = cw;
        }
    }
    p.client = w.inset(left, top, right, bottom);
    if (s.has_menu && s.menu_height > 0) {
        p.menu_bar =
            Rect{p.client.left, p.client.top, p.client.right, p.client.top + s.menu_height};
        // A menu bar taller than the client area leaves the client empty, not upside down.
        p.client.top = std::min(p.client.bottom, p.menu_bar.bottom);
    }
    bool vscroll = (s.style & WS_VSCROLL) != 0;
    bool hscroll = (s.style & WS_HSCROLL) != 0;
    if (vscroll) {
        // With a border on the right the bar lies in that border and the client keeps its width;
        // otherwise the bar's width comes off the client. The vertical bar goes first because the
        // horizontal one below ends at the client's right edge.
        if (right >= cw) {
            p.vscroll = Rect{w.right - right, p.client.top, w.right, p.client.bottom};
        } else {
            p.vscroll = Rect{p.client.right - metrics_.vscroll_width, p.client.top, p.client.right,
                             p.client.bottom};
            p.client.right = p.vscroll.left;
        }
    }
    if (hscroll) {
        if (bottom >= ch) {
            p.hscroll = Rect{p.client.left, w.bottom - bottom, p.client.right, w.bottom};
        } else {
            p.hscroll = Rect{p.client.left, p.client.bottom - metrics_.hscroll_height,
                             p.client.right, p.client.bottom};
            p.client.bottom = p.hscroll.top;
            // The vertical bar was laid out to the old bottom of the client; inside the client it
            // must now end where the horizontal bar begins.
            if (vscroll && right < cw)
                p.vscroll.bottom = p.client.bottom;
        }
    }
    if (vscroll && hscroll) {
        p.size_box = Rect{p.vscroll.left, p.hscroll.top, p.vscroll.right, p.hscroll.bottom};
        // When both bars lie in the border, the place where they meet is the frame's own corner,
        // so there is no size box.
        if (right >= cw && bottom >= ch)
            p.size_box = Rect{};
    }
    // Insets and bars can take more than a small window has; the client then becomes empty instead
    // of getting a negative size.
    if (p.client.right < p.client.left)
        p.client.right = p.client.left;
    if (p.client.bottom < p.client.top)
        p.client.bottom = p.client.top;
    return p;
}

// The hit is decided by whole cells, as the frame is painted. The shared hit_frame_part picks the
// part, and only a plain border result is refined here into sizing edges.
int CellStyle::hit_test_frame(const FrameSpec& s, const FrameParts& p, Point at) const {
    const int cw = geometry_.cell_size().width;
    const int ch = geometry_.cell_size().height;
    // The cell under the point, and the cells of the window.
    int column = floor_div(at.x, cw);
    // Rounding down matters for negative coordinates: with cells 16 high, y = -3 is in row -1,
    // where plain division would give row 0.
    int row = floor_div(at.y, ch);
    auto in = [&](const Rect& r) { return !r.empty() && geometry_.cells(r).contains(column, row); };
    int part = user::hit_frame_part(s, p, in);
    if (part != HTBORDER)
        return part;
    if ((s.style & WS_THICKFRAME) && !s.maximized) {
        CellRect cells = geometry_.cells(s.window);
        bool at_left = column == cells.left;
        bool at_right = column == cells.right - 1;
        bool at_bottom = row == cells.bottom - 1;
        // The corners come before the sides, since a corner cell also lies on a side. Along the
        // bottom each corner is two cells wide: in a window over columns 0 to 39 these are 0 and
        // 1, and 38 and 39.
        if (at_bottom && column <= cells.left + 1)
            return HTBOTTOMLEFT;
        if (at_bottom && column >= cells.right - 2)
            return HTBOTTOMRIGHT;
        if (at_left)
            return HTLEFT;
        if (at_right)
            return HTRIGHT;
        if (at_bottom)
            return HTBOTTOM;
    }
    return HTBORDER;
}

// Three rows, matching paint_frame: two for the icon and the last for the title.
Size CellStyle::minimized_size() const {
    Size cell = geometry_.cell_size();
    return {12 * cell.width, 3 * cell.height};
}

// The border is drawn before the caption, which then covers the top border row. The parts must
// come from layout_frame for the same spec, as the client rectangle in them decides which cells
// are left alone.
void CellStyle::paint_frame(gdi::Canvas& canvas, const Rect& clip, const FrameSpec& s,
                            const FrameParts& p, const user::FrameLook& look) {
    CellCanvas& out = cell_canvas(canvas);
    CellRect cells = geometry_.cells(s.window);
    if (cells.empty())
        return;
    if (s.minimized) {
        COLORREF bg = system_colour(COLOR_APPWORKSPACE);
        out.fill(s.window, bg, clip);
        // The icon is 4 by 2 cells and centred; in a width of 12 it takes columns 4 to 7.
        CellRect icon_cells{cells.left + (cells.width() - 4) / 2, cells.top,
                            cells.left + (cells.width() - 4) / 2 + 4, cells.top + 2};
        if (look.icon != nullptr)
            out.icon(geometry_.pixels(icon_cells), *look.icon, clip);
        // The title is cut to the width, one character per cell, so the centring below cannot
        // start before the window.
        std::string title(look.title.substr(0, static_cast<std::size_t>(cells.width())));
        COLORREF fg =
            look.active ? system_colour(COLOR_CAPTIONTEXT) : system_colour(COLOR_WINDOWTEXT);
        COLORREF tbg = look.active ? system_colour(COLOR_ACTIVECAPTION) : bg;
        int start = cells.left + (cells.width() - static_cast<int>(title.size())) / 2;
        out.put_text(start, cells.bottom - 1, title, fg, tbg, 0, clip);
        return;
    }
    bool caption = has_caption(s);
    bool thick = (s.style & WS_THICKFRAME) != 0;
    COLORREF frame_fg = system_colour(COLOR_WINDOWFRAME);
    COLORREF border_bg =
        thick ? system_colour(look.active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
              : system_colour(COLOR_WINDOW);
    if (caption || has_border(s)) {
        CellRect client = geometry_.cells(p.client);
        bool full_box = caption || (cells.height() >= 3 && cells.width() >= 3);
        if (full_box) {
            int bottom = cells.bottom - 1;
            int top = cells.top;
            char32_t tl = U'┌', tr = U'┐', bl = U'└', br = U'┘', hz = U'─', vt = U'│';
            if (thick && look.active) {
                tl = U'╔';
                tr = U'╗';
                bl = U'╚';
                br = U'╝';
                hz = U'═';
                vt = U'║';
            }
            for (int r = top; r <= bottom; ++r) {
                for (int c = cells.left; c < cells.right; ++c) {
                    // Client cells are left as they are. A scroll bar lying in the border is
                    // outside the client, so frame glyphs are put in its cells too, and the bar
                    // has to be painted after the frame.
                    if (client.contains(c, r))
                        continue;
                    bool left_edge = c == cells.left, right_edge = c == cells.right - 1;
                    bool top_edge = r == top, bottom_edge = r == bottom;
                    // Cells outside the client that are not on the edge, such as those of a menu
                    // bar, are not the frame's to draw.
                    if (!(left_edge || right_edge || top_edge || bottom_edge))
                        continue;
                    char32_t g = top_edge      ? (left_edge    ? tl
                                                  : right_edge ? tr
                                                               : hz)
                                 : bottom_edge ? (left_edge    ? bl
                                                  : right_edge ? br
                                                               : hz)
                                               : vt;
                    out.put(c, r, Cell{g, frame_fg, border_bg, 0}, clip);
                }
            }
        } else if (cells.width() >= 3) {
            // Too low for a box, the window gets a bracket at each end of every row.
            for (int r = cells.top; r < cells.bottom; ++r) {
                out.put(cells.left, r, Cell{U'[', frame_fg, system_colour(COLOR_WINDOW), 0}, clip);
                out.put(cells.right - 1, r, Cell{U']', frame_fg, system_colour(COLOR_WINDOW), 0},
                        clip);
            }
        }
    }
    if (!caption)
        return;

    CellRect bar = geometry_.cells(p.caption);
    COLORREF fg = system_colour(look.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
    COLORREF bg = system_colour(look.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // An inactive caption is drawn as a line so the window's top stays visible on a light
    // workspace.
    char32_t filler = look.active ? U' ' : U'─';
    for (int c = bar.left; c < bar.right; ++c)
        out.put(c, bar.top, Cell{filler, fg, bg, 0}, clip);
    COLORREF box_fg = system_colour(COLOR_BTNTEXT);
    COLORREF box_bg = system_colour(COLOR_BTNFACE);
    // A box is three cells wide, with its mark in the middle one.
    auto box = [&](const Rect& r, char32_t mark) {
        if (r.empty())
            return;
        CellRect b = geometry_.cells(r);
        for (int c = b.left; c < b.right; ++c)
            out.put(c, b.top, Cell{c == b.left + 1 ? mark : U' ', box_fg, box_bg, 0}, clip);
    };
    box(p.sysmenu_box, U'▬');
    box(p.minimize_box, U'▼');
    box(p.maximize_box, s.maximized ? U'↕' : U'▲');
    int left = p.sysmenu_box.empty() ? bar.left + 1 : geometry_.cells(p.sysmenu_box).right + 1;
    int right = bar.right - 1;
    // The minimize box is asked first because it stands to the left of the maximize box, so the
    // title must stop before it.
    if (!p.minimize_box.empty())
        right = geometry_.cells(p.minimize_box).left - 1;
    else if (!p.maximize_box.empty())
        right = geometry_.cells(p.maximize_box).left - 1;
    int room = right - left;
    // The title gets a blank on either side, so two columns leave nothing for the text.
    if (room <= 2)
        return;
    std::string title(look.title);
    if (static_cast<int>(title.size()) > room - 2) {
        // With a room of 10, a title of 12 characters keeps 7; the ellipsis is a single character
        // and makes 8, and the two blanks fill the 10.
        title.resize(static_cast<std::size_t>(std::max(0, room - 3)));
        title += "\x85"; // an ellipsis
    }
    std::string shown = " " + title + " ";
    // The title is centred between the boxes, not in the whole window. In 40 columns with all
    // three boxes, left is 4 and right is 33, so a title of 7, shown as 9, starts at 4 + (29 - 9)
    // / 2 = 14.
    int start = left + (room - static_cast<int>(shown.size())) / 2;
    out.put_text(start, bar.top, shown, fg, bg, look.active ? cell_bold : 0, clip);
}

} // namespace win16::display
