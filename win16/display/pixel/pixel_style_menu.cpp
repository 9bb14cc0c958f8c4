// Menu bars and pop-up menus in pixels: entries padded by a character's width on either
// side, a line under the bar, pop-ups in a one-pixel frame with a check column, the
// accelerators flush right and a mark for a cascade.
#include <algorithm>

#include "win16/display/pixel/pixel_style.h"
#include "win16/user/style_parts.h"

namespace win16::display {

using user::MenuItemLook;

namespace {

using user::split_menu_text;

bool right_aligned(const MenuItemLook& item) { return user::menu_item_right_aligned(item); }

// The rectangles keep the index of their entry, whichever pass of place_bar fills them in.
struct Placed {
    std::vector<Rect> rects; // relative to the bar's top-left, rows of one row height
    int rows = 1;
};

} // namespace

// Sums the font's advances over the characters that are drawn. Backspaces and tabs take no room.
// With with_prefix, an ampersand is skipped and the character after it counted, so "&File"
// measures as "File" and "&&" as a single ampersand; an ampersand at the very end is counted as
// itself.
int PixelStyle::shown_width(std::string_view text, bool with_prefix) const {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\b' || text[i] == '\t')
            continue;
        if (with_prefix && text[i] == '&' && i + 1 < text.size())
            ++i;
        width += canvas_.font().advance(static_cast<unsigned char>(text[i]));
    }
    return width;
}

namespace {

// Entries left to right; what does not fit goes on a row of its own; the right-aligned
// entries stand at the right end of the last row.
Placed place_bar(const PixelStyle& style, int width, int row_height, int box, int pad,
                 std::span<const MenuItemLook> items) {
    // Works in three steps: the left entries are placed with wrapping, the right-aligned ones are
    // measured as one group, and the group is then placed from the right edge inwards.
    Placed out;
    out.rects.resize(items.size());
    auto width_of = [&](const MenuItemLook& item) {
        if (item.kind != MenuItemLook::Kind::text)
            return box;
        return style.shown_width(split_menu_text(item.text).first) + 2 * pad;
    };
    int x = 0, row = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (right_aligned(items[i]))
            continue;
        int w = width_of(items[i]);
        // With a width of 100, entries of 60 and 50 give 110, so the second starts row 1. The test
        // for x > 0 keeps an entry wider than the whole bar on the row it is on, where otherwise
        // an empty row would come before it.
        if (x + w > width && x > 0) {
            ++row;
            x = 0;
        }
        out.rects[i] = Rect::from_size(x, row * row_height, w, row_height);
        x += w;
    }
    int group = 0;
    for (const MenuItemLook& item : items) {
        if (right_aligned(item))
            group += width_of(item);
    }
    // The group moves to a new row as a whole and is never split: with x at 70, a group of 40 does
    // not fit in 100 and gets a row to itself.
    if (group > 0 && x + group > width && x > 0) {
        ++row;
        x = 0;
    }
    int edge = width;
    // Going backwards from the right edge keeps the entries in reading order, with the last one
    // outermost.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (!right_aligned(items[i]))
            continue;
        int w = width_of(items[i]);
        // The bound at x keeps the group off the left entries. A group wider than the bar loses
        // room at its left: its first entries are narrowed, down to empty rectangles.
        int from = std::max(x, edge - w);
        out.rects[i] = Rect{from, row * row_height, edge, (row + 1) * row_height};
        edge = from;
    }
    out.rows = row + 1;
    return out;
}

} // namespace

std::vector<Rect> PixelStyle::layout_menu_bar(const Rect& bar,
                                              std::span<const MenuItemLook> items) const {
    // menu_height includes the line under the bar, so a row of entries is one pixel less.
    int row = metrics_.menu_height - 1;
    Placed placed = place_bar(*this, bar.width(), row, metrics_.caption_height,
                              metrics_.char_size.width, items);
    for (Rect& r : placed.rects) {
        // An empty rectangle stays in the list unmoved, so that indexes still match the entries;
        // paint_menu_bar skips it.
        if (!r.empty())
            r = r.offset(bar.origin());
    }
    return placed.rects;
}

// Runs the same placement as layout_menu_bar, so both agree on the rows as long as they get the
// same width and entries. The line is added once, not per row: with a menu_height of 20, two rows
// make 2 * 19 + 1 = 39.
int PixelStyle::menu_bar_height(int width, std::span<const MenuItemLook> items) const {
    int row = metrics_.menu_height - 1;
    Placed placed = place_bar(*this, std::max(0, width), row, metrics_.caption_height,
                              metrics_.char_size.width, items);
    return placed.rows * row + 1;
}

// Expects the rectangles of layout_menu_bar for the same entries, matched by index; if the lists
// differ in length, the shorter one ends the loop.
void PixelStyle::paint_menu_bar(gdi::Canvas& canvas, const Rect& clip, const Rect& bar,
                                std::span<const MenuItemLook> items,
                                std::span<const Rect> item_rects) {
    PixelCanvas& out = pixel_canvas(canvas);
    out.fill(bar, system_colour(COLOR_MENU), clip);
    out.fill(Rect{bar.left, bar.bottom - 1, bar.right, bar.bottom},
             system_colour(COLOR_WINDOWFRAME), clip);
    // Leaves out the bottom pixel row, so that neither a highlight nor a box can paint over the
    // line.
    Rect inside = clip.intersect(Rect{bar.left, bar.top, bar.right, bar.bottom - 1});
    for (std::size_t i = 0; i < items.size() && i < item_rects.size(); ++i) {
        const MenuItemLook& item = items[i];
        const Rect& r = item_rects[i];
        if (r.empty())
            continue;
        if (item.kind == MenuItemLook::Kind::system_box) {
            paint_box(out, r, Box::system_child, inside, item.highlighted);
            continue;
        }
        if (item.kind == MenuItemLook::Kind::restore_box) {
            paint_box(out, r, Box::restore, inside, item.highlighted);
            continue;
        }
        COLORREF fg = system_colour(item.grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
        // A grayed entry gets the highlight bar behind it but keeps its gray text.
        if (item.highlighted) {
            out.fill(r, system_colour(COLOR_HIGHLIGHT), inside);
            if (!item.grayed)
                fg = system_colour(COLOR_HIGHLIGHTTEXT);
        }
        // The indent of one character's width is the pad that place_bar added on either side, so
        // the two must change together.
        Point at{r.left + metrics_.char_size.width, r.top + (r.height() - out.font().height()) / 2};
        std::string_view label = split_menu_text(item.text).first;
        if (!label.empty() && label[0] == '\b')
            label.remove_prefix(1);
        mnemonic_text(out, at, label, fg, inside.intersect(r), true, item.grayed);
    }
}

namespace {

constexpr int separator_height = 8;

// The two extra pixels leave one above and one below the text once it is centred. popup_size and
// layout_popup both rely on this height; if they differed, the entries would not fill the frame.
int item_height(const MenuItemLook& item, int text_height) {
    return item.separator ? separator_height : text_height + 2;
}

} // namespace

// The label and accelerator columns each take their widest text, which may come from different
// entries. With characters 8 wide, a label of 60 and an accelerator of 40 the width is 1 + 16 + 60
// + 16 + 40 + 16 + 1 = 150; with no accelerators it is 94.
Size PixelStyle::popup_size(std::span<const MenuItemLook> items) const {
    int label = 0, accelerator = 0, height = 0;
    for (const MenuItemLook& item : items) {
        auto [l, a] = split_menu_text(item.text);
        label = std::max(label, shown_width(l));
        accelerator = std::max(accelerator, shown_width(a, false));
        height += item_height(item, canvas_.font().height());
    }
    const int cw = metrics_.char_size.width;
    // Frame, check column, label, a gap before the accelerator, cascade mark, frame.
    int width = 1 + 2 * cw + label + (accelerator > 0 ? 2 * cw + accelerator : 0) + 2 * cw + 1;
    return {width, height + 2};
}

// Stacks the entries from just inside the frame. Heights are not fitted to the pop-up, so it must
// have the height popup_size gave for the last entry to end at the bottom frame.
std::vector<Rect> PixelStyle::layout_popup(const Rect& popup,
                                           std::span<const MenuItemLook> items) const {
    std::vector<Rect> rects;
    rects.reserve(items.size());
    int y = popup.top + 1;
    for (const MenuItemLook& item : items) {
        int h = item_height(item, canvas_.font().height());
        rects.push_back(Rect{popup.left + 1, y, popup.right - 1, y + h});
        y += h;
    }
    return rects;
}

void PixelStyle::paint_popup(gdi::Canvas& canvas, const Rect& clip, const Rect& popup,
                             std::span<const MenuItemLook> items,
                             std::span<const Rect> item_rects) {
    PixelCanvas& out = pixel_canvas(canvas);
    if (popup.empty())
        return;
    COLORREF frame = system_colour(COLOR_WINDOWFRAME);
    out.fill(popup.inset(1, 1), system_colour(COLOR_MENU), clip);
    out.frame(popup, frame, clip);
    const int cw = metrics_.char_size.width;
    for (std::size_t i = 0; i < items.size() && i < item_rects.size(); ++i) {
        const MenuItemLook& item = items[i];
        const Rect& r = item_rects[i];
        // Handled before the highlight, so a separator never shows one. In its 8 pixels the line
        // lies 4 below the top.
        if (item.separator) {
            int y = r.top + r.height() / 2;
            out.fill(Rect{r.left, y, r.right, y + 1}, frame, clip);
            continue;
        }
        COLORREF fg = system_colour(item.grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
        if (item.highlighted) {
            out.fill(r, system_colour(COLOR_HIGHLIGHT), clip);
            if (!item.grayed)
                fg = system_colour(COLOR_HIGHLIGHTTEXT);
        }
        Rect inside = clip.intersect(r);
        int text_top = r.top + (r.height() - out.font().height()) / 2;
        if (item.checked) {
            // A tick: a short stroke down to the right, then a long one up.
            int x = r.left + 3, y = r.top + r.height() / 2;
            // Three columns step down from y - 1 to y + 1; the next six climb from y + 1 to y - 4.
            // Each piece is 3 pixels high, and the tick covers 9 columns starting 3 pixels into
            // the check column.
            for (int k = 0; k < 3; ++k)
                out.fill(Rect::from_size(x + k, y + k - 1, 1, 3), fg, inside);
            for (int k = 0; k < 6; ++k)
                out.fill(Rect::from_size(x + 3 + k, y + 1 - k, 1, 3), fg, inside);
        }
        auto [label, accelerator] = split_menu_text(item.text);
        mnemonic_text(out, Point{r.left + 2 * cw, text_top}, label, fg, inside, true, item.grayed);
        if (!accelerator.empty()) {
            // Measured without prefix handling, as in popup_size, so that an ampersand in an
            // accelerator counts towards its width. The text ends where the cascade column begins,
            // which keeps it clear of the arrow.
            int x = r.right - 2 * cw - shown_width(accelerator, false);
            mnemonic_text(out, Point{x, text_top}, accelerator, fg, inside, false, item.grayed);
        }
        if (item.has_popup)
            arrow(out, Rect{r.right - 2 * cw, r.top, r.right - cw / 2, r.bottom}, Arrow::right, 4,
                  fg, inside);
    }
}

} // namespace win16::display
