// Menu bars and pop-up menus in cells.
#include <algorithm>

#include "win16/display/cells/cell_style.h"
#include "win16/user/style_parts.h"

namespace win16::display {

using user::MenuItemLook;

namespace {

using user::split_menu_text;

bool right_aligned(const MenuItemLook& item) { return user::menu_item_right_aligned(item); }

// A text entry takes its label and one blank on each side; the accelerator part of the split text
// has no place in a bar. The other kinds are boxes three cells wide, which puts their mark in the
// middle cell.
int width_of(const MenuItemLook& item) {
    if (item.kind != MenuItemLook::Kind::text)
        return 3;
    return shown_length(split_menu_text(item.text).first) + 2;
}

// Bar entries in cells: each entry has a blank on either side of its text; what does not
// fit goes on a row of its own; the right-aligned entries stand at the right end of the last
// row. Gives one cell rectangle per entry (rows counted from 0) and the number of rows.
std::pair<std::vector<CellRect>, int> bar_cells(int left, int right,
                                                std::span<const MenuItemLook> items) {
    // One rectangle per entry from the start, so the two passes can fill them out of order and the
    // index still matches items.
    std::vector<CellRect> cells(items.size());
    int x = left, row = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (right_aligned(items[i]))
            continue;
        int width = width_of(items[i]);
        // The test on x keeps an entry wider than the bar from leaving an empty row before it: at
        // the left edge it stays and runs past right. With columns 0 to 20 and widths 8, 9 and 7,
        // the first two end at 8 and 17; 17 + 7 is over 20, so the third takes columns 0 to 7 of
        // row 1.
        if (x + width > right && x > left) {
            ++row;
            x = left;
        }
        cells[i] = CellRect{x, row, x + width, row + 1};
        x += width;
    }
    // The right-aligned entries are measured together, because they move to a new row as a group
    // or not at all.
    int group = 0;
    for (const MenuItemLook& item : items) {
        if (right_aligned(item))
            group += width_of(item);
    }
    if (group > 0 && x + group > right && x > left) {
        ++row;
        x = left;
    }
    int edge = right;
    // Going backwards from the right edge leaves the right-aligned entries in their item order
    // when read from left to right.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (!right_aligned(items[i]))
            continue;
        int width = width_of(items[i]);
        // The limit at x matters when the group alone is wider than a row. In columns 0 to 10 with
        // widths 6 and 7, the last entry gets 3 to 10 and the one before it only 0 to 3; a further
        // one would get an empty rectangle.
        int from = std::max(x, edge - width);
        cells[i] = CellRect{from, row, edge, row + 1};
        edge = from;
    }
    // There is at least one row, even for a bar without entries.
    return {cells, row + 1};
}

} // namespace

// Columns come from the screen's cell grid and need only scaling, while rows count from the bar's
// own top and step by menu_height, the same step menu_bar_height uses.
std::vector<Rect> CellStyle::layout_menu_bar(const Rect& bar,
                                             std::span<const MenuItemLook> items) const {
    const int cw = geometry_.cell_size().width;
    const int mh = metrics_.menu_height;
    CellRect cells = geometry_.cells(bar);
    auto [placed, rows] = bar_cells(cells.left, cells.right, items);
    std::vector<Rect> rects(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CellRect& c = placed[i];
        // An entry that got no columns keeps a default rectangle, so the result has as many
        // elements as items, in the same order.
        if (c.empty())
            continue;
        rects[i] = Rect{c.left * cw, bar.top + c.top * mh, c.right * cw, bar.top + c.bottom * mh};
    }
    return rects;
}

// Runs the same wrapping as layout_menu_bar, but from column 0. Breaks depend only on the number
// of columns, so the two agree as long as the bar covers as many whole cells as width gives here.
int CellStyle::menu_bar_height(int width, std::span<const MenuItemLook> items) const {
    int rows = bar_cells(0, std::max(0, width / geometry_.cell_size().width), items).second;
    return rows * metrics_.menu_height;
}

void CellStyle::paint_menu_bar(gdi::Canvas& canvas, const Rect& clip, const Rect& bar,
                               std::span<const MenuItemLook> items,
                               std::span<const Rect> item_rects) {
    CellCanvas& out = cell_canvas(canvas);
    COLORREF bg = system_colour(COLOR_MENU);
    out.fill(bar, bg, clip);
    // Entries and rectangles pair up by index; the loop ends with the shorter span.
    for (std::size_t i = 0; i < items.size() && i < item_rects.size(); ++i) {
        const MenuItemLook& item = items[i];
        CellRect r = geometry_.cells(item_rects[i]);
        if (r.empty())
            continue;
        if (item.kind != MenuItemLook::Kind::text) {
            // The boxes look like the caption's own boxes.
            COLORREF box_fg = system_colour(item.highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
            COLORREF box_bg = system_colour(item.highlighted ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
            char32_t mark = item.kind == MenuItemLook::Kind::system_box ? U'▬' : U'↕';
            for (int c = r.left; c < r.right; ++c)
                out.put(c, r.top, Cell{c == r.left + 1 ? mark : U' ', box_fg, box_bg, 0}, clip);
            continue;
        }
        COLORREF fg = item.grayed ? system_colour(COLOR_GRAYTEXT) : system_colour(COLOR_MENUTEXT);
        COLORREF ibg = bg;
        // Highlighting changes the background for all text entries, but a grayed one keeps its
        // gray text, so it still reads as disabled.
        if (item.highlighted) {
            fg = item.grayed ? system_colour(COLOR_GRAYTEXT) : system_colour(COLOR_HIGHLIGHTTEXT);
            ibg = system_colour(COLOR_HIGHLIGHT);
        }
        std::uint8_t attributes = item.grayed ? cell_dim : 0;
        // The whole entry is blanked in its own background first, so the highlight also covers the
        // blanks beside the text, which starts one cell in.
        for (int c = r.left; c < r.right; ++c)
            out.put(c, r.top, Cell{U' ', fg, ibg, 0}, clip);
        put_mnemonic_text(out, r.left + 1, r.top, split_menu_text(item.text).first, fg, ibg,
                          attributes, clip);
    }
}

// The widest label and the widest accelerator may come from different items, since each has a
// column of its own. A label of 10 and an accelerator of 6 give 1 + 2 + 10 + 8 + 2 + 1 = 24
// columns. The offsets in paint_popup rely on this sum, so change them together.
Size CellStyle::popup_size(std::span<const MenuItemLook> items) const {
    int label = 0, accelerator = 0;
    for (const MenuItemLook& item : items) {
        auto [l, a] = split_menu_text(item.text);
        label = std::max(label, shown_length(l));
        // Measured with the same false argument as in paint_popup, where put_text rather than
        // put_mnemonic_text draws this part.
        accelerator = std::max(accelerator, shown_length(a, false));
    }
    // Border, check column, label, a gap before the accelerator, pop-up mark, border.
    int columns = 1 + 2 + label + (accelerator > 0 ? accelerator + 2 : 0) + 2 + 1;
    // Each item takes one row, separators included, and the border adds a row at the top and one
    // at the bottom.
    int rows = static_cast<int>(items.size()) + 2;
    return {columns * geometry_.cell_size().width, rows * geometry_.cell_size().height};
}

std::vector<Rect> CellStyle::layout_popup(const Rect& popup,
                                          std::span<const MenuItemLook> items) const {
    const int cw = geometry_.cell_size().width;
    const int ch = geometry_.cell_size().height;
    CellRect cells = geometry_.cells(popup);
    std::vector<Rect> rects;
    rects.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Item i stands i + 1 rows below the top border. Its rectangle leaves out the border
        // column on each side, so a highlight never covers the frame.
        int row = cells.top + 1 + static_cast<int>(i);
        rects.push_back(
            Rect{(cells.left + 1) * cw, row * ch, (cells.right - 1) * cw, (row + 1) * ch});
    }
    return rects;
}

void CellStyle::paint_popup(gdi::Canvas& canvas, const Rect& clip, const Rect& popup,
                            std::span<const MenuItemLook> items, std::span<const Rect> item_rects) {
    CellCanvas& out = cell_canvas(canvas);
    CellRect cells = geometry_.cells(popup);
    if (cells.empty())
        return;
    COLORREF bg = system_colour(COLOR_MENU);
    COLORREF frame = system_colour(COLOR_MENUTEXT);
    out.fill(popup, bg, clip);
    for (int c = cells.left; c < cells.right; ++c) {
        out.put(c, cells.top, Cell{U'─', frame, bg, 0}, clip);
        out.put(c, cells.bottom - 1, Cell{U'─', frame, bg, 0}, clip);
    }
    // This pass comes after the horizontal lines because it replaces their end cells with the
    // corners.
    for (int r = cells.top; r < cells.bottom; ++r) {
        bool top = r == cells.top, bottom = r == cells.bottom - 1;
        out.put(cells.left, r, Cell{top ? U'┌' : bottom ? U'└' : U'│', frame, bg, 0}, clip);
        out.put(cells.right - 1, r, Cell{top ? U'┐' : bottom ? U'┘' : U'│', frame, bg, 0}, clip);
    }
    for (std::size_t i = 0; i < items.size() && i < item_rects.size(); ++i) {
        const MenuItemLook& item = items[i];
        CellRect r = geometry_.cells(item_rects[i]);
        // A separator also replaces the two border cells of its row, which lie outside its own
        // rectangle, so that its line joins the frame. It is done before the colours are chosen,
        // so highlighting has no effect on it.
        if (item.separator) {
            out.put(cells.left, r.top, Cell{U'├', frame, bg, 0}, clip);
            out.put(cells.right - 1, r.top, Cell{U'┤', frame, bg, 0}, clip);
            for (int c = r.left; c < r.right; ++c)
                out.put(c, r.top, Cell{U'─', frame, bg, 0}, clip);
            continue;
        }
        COLORREF fg = item.grayed ? system_colour(COLOR_GRAYTEXT) : system_colour(COLOR_MENUTEXT);
        COLORREF ibg = bg;
        if (item.highlighted) {
            fg = item.grayed ? system_colour(COLOR_GRAYTEXT) : system_colour(COLOR_HIGHLIGHTTEXT);
            ibg = system_colour(COLOR_HIGHLIGHT);
        }
        std::uint8_t attributes = item.grayed ? cell_dim : 0;
        for (int c = r.left; c < r.right; ++c)
            out.put(c, r.top, Cell{U' ', fg, ibg, 0}, clip);
        // The mark goes over the first of the two check columns after the row was blanked; the
        // second stays empty before the label.
        if (item.checked)
            out.put(r.left, r.top, Cell{U'√', fg, ibg, 0}, clip);
        auto [label, accelerator] = split_menu_text(item.text);
        put_mnemonic_text(out, r.left + 2, r.top, label, fg, ibg, attributes, clip);
        if (!accelerator.empty()) {
            // Accelerators end at a common column, two cells before the item's right end, which
            // leaves a blank and the pop-up mark. In the 24-column pop-up at column 0 the item
            // spans 1 to 23: the label starts at 3, an accelerator of 6 at 23 - 2 - 6 = 15, and
            // the mark is in column 22.
            int start = r.right - 2 - shown_length(accelerator, false);
            out.put_text(start, r.top, accelerator, fg, ibg, attributes, clip);
        }
        if (item.has_popup)
            out.put(r.right - 1, r.top, Cell{U'►', fg, ibg, 0}, clip);
    }
}

} // namespace win16::display
