// Buttons, static texts, edit fields, list boxes and scroll bars in cells.
#include <algorithm>

#include "win16/display/cells/cell_style.h"
#include "win16/text/utf8.h"

namespace win16::display {

void CellStyle::paint_button(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                             const user::ButtonLook& look) {
    CellCanvas& out = cell_canvas(canvas);
    CellRect cells = geometry_.cells(rect);
    if (cells.empty())
        return;
    COLORREF bg = system_colour(COLOR_BTNFACE);
    COLORREF fg = look.enabled ? system_colour(COLOR_BTNTEXT) : system_colour(COLOR_GRAYTEXT);
    std::uint8_t attrs = look.is_default ? cell_bold : 0;
    // Pressed wins over focused, and either one replaces the colours chosen above, including the
    // grey text of a disabled button. The bold of a default button is kept in attrs and survives
    // both.
    if (look.pressed) {
        bg = system_colour(COLOR_BTNSHADOW);
        fg = system_colour(COLOR_BTNHIGHLIGHT);
    } else if (look.focused) {
        bg = system_colour(COLOR_HIGHLIGHT);
        fg = system_colour(COLOR_HIGHLIGHTTEXT);
    }
    for (int r = cells.top; r < cells.bottom; ++r) {
        for (int c = cells.left; c < cells.right; ++c)
            out.put(c, r, Cell{U' ', fg, bg, 0}, clip);
    }
    // The middle row, or the upper of the two middle rows when the height is even: heights 3 and 4
    // both give top + 1.
    int row = cells.top + (cells.height() - 1) / 2;
    int length = shown_length(look.text);
    int room = cells.width();
    // The button Enter presses (the focused one, or a dialog's default) shows angle marks at
    // its ends wherever they fit beside the text, so that it reads from the screen's text
    // and not from its colours alone.
    if ((look.is_default || look.focused) && room >= length + 2) {
        // The two spare columns checked above guarantee that the centred text misses both marks.
        // With room 6 and length 4 the text takes columns 1 to 4 and the marks take 0 and 5.
        out.put(cells.left, row, Cell{U'<', fg, bg, attrs}, clip);
        out.put(cells.right - 1, row, Cell{U'>', fg, bg, attrs}, clip);
    }
    // A text longer than the button starts at the left edge instead of before it, and text_clip
    // cuts its end. Room 10 and length 4 start at column 3.
    int start = cells.left + std::max(0, (room - length) / 2);
    Rect text_clip = clip.intersect(geometry_.pixels(cells));
    put_mnemonic_text(out, start, row, look.text, fg, bg, attrs, text_clip);
}

void CellStyle::paint_static(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                             const user::StaticLook& look) {
    CellCanvas& out = cell_canvas(canvas);
    CellRect cells = geometry_.cells(rect);
    if (cells.empty())
        return;
    Rect area = clip.intersect(geometry_.pixels(cells));
    // CLR_NONE means no background of its own: the fill is skipped, and what was painted under the
    // text stays.
    if (look.background != gdi::CLR_NONE)
        out.fill(rect, look.background, clip);
    COLORREF fg = look.enabled ? system_colour(COLOR_WINDOWTEXT) : system_colour(COLOR_GRAYTEXT);
    // The low four bits choose the layout of the text; SS_NOPREFIX is a separate flag above them,
    // so the two are tested apart.
    DWORD kind = look.style & 0x0F;
    bool prefix = (look.style & SS_NOPREFIX) == 0;
    std::vector<std::string> lines;
    // These kinds are not wrapped and show the text up to its first newline. When there is none,
    // find returns npos and substr takes the whole text.
    if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP) {
        lines.emplace_back(look.text.substr(0, look.text.find('\n')));
    } else {
        lines = wrap_text(look.text, cells.width() * geometry_.cell_size().width);
    }
    // Lines below the last row of the control are dropped.
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < cells.height(); ++i) {
        int length = shown_length(lines[i], prefix);
        int start = cells.left;
        // The length leaves out '&' prefixes, so alignment follows what is seen. An overlong
        // centred line starts at the left and loses its end, while an overlong right-aligned one
        // starts before the left edge and loses its beginning to the clip: 12 characters in 10
        // columns start at left - 2. Other kinds stay at the left.
        if (kind == SS_CENTER)
            start = cells.left + std::max(0, (cells.width() - length) / 2);
        else if (kind == SS_RIGHT)
            start = cells.right - length;
        put_mnemonic_text(out, start, cells.top + static_cast<int>(i), lines[i], fg, gdi::CLR_NONE,
                          0, area, prefix);
    }
}

void CellStyle::paint_edit(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                           const user::EditLook& look) {
    CellCanvas& out = cell_canvas(canvas);
    CellRect cells = geometry_.cells(rect);
    if (cells.empty())
        return;
    COLORREF bg = system_colour(COLOR_WINDOW);
    COLORREF fg = look.enabled ? system_colour(COLOR_WINDOWTEXT) : system_colour(COLOR_GRAYTEXT);
    COLORREF sel_bg = system_colour(COLOR_HIGHLIGHT);
    COLORREF sel_fg = system_colour(COLOR_HIGHLIGHTTEXT);
    int row = cells.top;
    // The selection may run backwards, with its end before its start, so the bounds are ordered
    // first. They form a half-open range: equal ends select nothing.
    int sel_lo = std::min(look.selection_start, look.selection_end);
    int sel_hi = std::max(look.selection_start, look.selection_end);
    // Blanks the whole field; the loop after it writes text on the top row only.
    for (int r = cells.top; r < cells.bottom; ++r) {
        for (int c = cells.left; c < cells.right; ++c)
            out.put(c, r, Cell{U' ', fg, bg, 0}, clip);
    }
    // Walks the visible columns, not the text, so cells past the end of the text are written too.
    // That gives the caret a blank cell to stand on when it is after the last character.
    for (int c = 0; c < cells.width(); ++c) {
        int index = look.scroll + c;
        bool in_text = index < static_cast<int>(look.text.size());
        char32_t ch = U' ';
        // One byte is one cell, so index serves both as text offset and as column; the password
        // mark keeps the same count.
        if (in_text)
            ch = look.password ? U'*'
                               : ansi_to_unicode(static_cast<unsigned char>(
                                     look.text[static_cast<std::size_t>(index)]));
        // Selection and caret show only while the field has the focus. The caret is its cell in
        // reverse, which can fall on a selected character as well.
        bool selected = look.focused && in_text && index >= sel_lo && index < sel_hi;
        std::uint8_t attrs = 0;
        if (look.focused && index == look.caret)
            attrs = cell_reverse;
        out.put(cells.left + c, row,
                Cell{ch, selected ? sel_fg : fg, selected ? sel_bg : bg, attrs}, clip);
    }
}

Rect CellStyle::edit_text_area(const Rect& rect) const { return shown_rect(rect); }

// The caret stands on a cell of its own.
int CellStyle::edit_caret_width() const { return geometry_.cell_size().width; }

int CellStyle::edit_index_at(const Rect& rect, int scroll, std::string_view text, Point at) const {
    // Division truncates towards zero, so x = -3 would land in column 0; negative positions are
    // given column -1 instead.
    int column = at.x >= 0 ? at.x / geometry_.cell_size().width : -1;
    // Undoes the mapping of paint_edit, where column left + c shows index scroll + c. With cells 8
    // wide, x = 40 is column 5; a field starting at column 2 and scrolled by 5 gives index 8. The
    // clamp turns a point past the text into the position after its last character.
    int index = scroll + column - geometry_.cells(rect).left;
    return std::clamp(index, 0, static_cast<int>(text.size()));
}

void CellStyle::paint_list_background(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                      bool) {
    CellCanvas& out = cell_canvas(canvas);
    out.fill(rect, system_colour(COLOR_WINDOW), clip);
}

void CellStyle::paint_list_item(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                const user::ListItemLook& look) {
    CellCanvas& out = cell_canvas(canvas);
    CellRect cells = geometry_.cells(rect);
    if (cells.empty())
        return;
    // A disabled item that is selected keeps the highlight background but takes the grey text, as
    // the disabled test comes first for the foreground.
    COLORREF bg = look.selected ? system_colour(COLOR_HIGHLIGHT) : system_colour(COLOR_WINDOW);
    COLORREF fg = !look.enabled   ? system_colour(COLOR_GRAYTEXT)
                  : look.selected ? system_colour(COLOR_HIGHLIGHTTEXT)
                                  : system_colour(COLOR_WINDOWTEXT);
    Rect area = clip.intersect(geometry_.pixels(cells));
    for (int c = cells.left; c < cells.right; ++c)
        out.put(c, cells.top, Cell{U' ', fg, bg, 0}, area);
    // The focus rectangle of a list is shown as a mark before the item.
    if (look.caret)
        out.put(cells.left, cells.top, Cell{U'▸', fg, bg, cell_bold}, area);
    // The text starts in the second column whether or not the mark is drawn, so it does not shift
    // when the caret moves between items.
    out.put_text(cells.left + 1, cells.top, look.text, fg, bg, 0, area);
}

// Works in whole cells and converts each part to pixels at the end. A bar without cells, or with
// fewer than two along its length, gets the parts in their initial state, since two arrows would
// not fit.
user::ScrollParts CellStyle::layout_scroll_bar(const Rect& rect,
                                               const user::ScrollBarLook& look) const {
    user::ScrollParts parts;
    CellRect cells = geometry_.cells(rect);
    if (cells.empty())
        return parts;
    auto px = [&](int l, int t, int r, int b) { return geometry_.pixels(CellRect{l, t, r, b}); };
    if (look.vertical) {
        int length = cells.height();
        if (length < 2)
            return parts;
        parts.arrow_back_rect = px(cells.left, cells.top, cells.right, cells.top + 1);
        parts.arrow_forward_rect = px(cells.left, cells.bottom - 1, cells.right, cells.bottom);
        parts.track = px(cells.left, cells.top + 1, cells.right, cells.bottom - 1);
        int track = length - 2;
        // Without a range there is nothing to scroll and no thumb; the test also keeps the
        // division below from dividing by zero. A bar of exactly two cells has arrows but no room
        // for a thumb.
        if (track > 0 && look.maximum > look.minimum) {
            // Scales the position to the track - 1 steps a one-cell thumb can move, so the maximum
            // lands on the last track cell. In a bar 12 cells high the track is 10; position 50 of
            // 0 to 100 gives 50 * 9 / 100 = 4, so the thumb is at top + 5. The product is formed
            // in long long so that a large range does not overflow int.
            int offset = static_cast<int>(static_cast<long long>(look.position - look.minimum) *
                                          (track - 1) / (look.maximum - look.minimum));
            // A position outside the range stops at an end of the track instead of covering an
            // arrow.
            offset = std::clamp(offset, 0, track - 1);
            parts.thumb_rect =
                px(cells.left, cells.top + 1 + offset, cells.right, cells.top + 2 + offset);
        }
    } else {
        // The same layout with columns in place of rows; a change to one branch needs its
        // counterpart in the other.
        int length = cells.width();
        if (length < 2)
            return parts;
        parts.arrow_back_rect = px(cells.left, cells.top, cells.left + 1, cells.bottom);
        parts.arrow_forward_rect = px(cells.right - 1, cells.top, cells.right, cells.bottom);
        parts.track = px(cells.left + 1, cells.top, cells.right - 1, cells.bottom);
        int track = length - 2;
        if (track > 0 && look.maximum > look.minimum) {
            int offset = static_cast<int>(static_cast<long long>(look.position - look.minimum) *
                                          (track - 1) / (look.maximum - look.minimum));
            offset = std::clamp(offset, 0, track - 1);
            parts.thumb_rect =
                px(cells.left + 1 + offset, cells.top, cells.left + 2 + offset, cells.bottom);
        }
    }
    return parts;
}

void CellStyle::paint_scroll_bar(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                 const user::ScrollBarLook& look) {
    CellCanvas& out = cell_canvas(canvas);
    // Painting takes its parts from layout_scroll_bar, so what is drawn matches the rectangles
    // that function reports to its other callers.
    user::ScrollParts parts = layout_scroll_bar(rect, look);
    CellRect cells = geometry_.cells(rect);
    if (cells.empty())
        return;
    COLORREF face = system_colour(COLOR_BTNFACE);
    // Grey also when the range is empty, the same condition under which the layout gives no thumb.
    COLORREF text = look.enabled && look.maximum > look.minimum ? system_colour(COLOR_BTNTEXT)
                                                                : system_colour(COLOR_GRAYTEXT);
    COLORREF track_bg = system_colour(COLOR_SCROLLBAR);
    COLORREF track_fg = system_colour(COLOR_BTNSHADOW);
    // The shading covers the whole bar first; arrows and thumb are then written over it, so this
    // has to stay ahead of them.
    for (int r = cells.top; r < cells.bottom; ++r) {
        for (int c = cells.left; c < cells.right; ++c)
            out.put(c, r, Cell{U'░', track_fg, track_bg, 0}, clip);
    }
    // Fills each cell of a part with its character, so a bar two columns wide shows its arrow
    // twice. A pressed part swaps its text and face colours.
    auto mark = [&](const Rect& r, char32_t ch, int part) {
        CellRect m = geometry_.cells(r);
        bool pressed = look.pressed_part == part;
        for (int y = m.top; y < m.bottom; ++y) {
            for (int x = m.left; x < m.right; ++x)
                out.put(x, y, Cell{ch, pressed ? face : text, pressed ? text : face, 0}, clip);
        }
    };
    mark(parts.arrow_back_rect, look.vertical ? U'▲' : U'◄', user::ScrollParts::arrow_back);
    mark(parts.arrow_forward_rect, look.vertical ? U'▼' : U'►', user::ScrollParts::arrow_forward);
    if (!parts.thumb_rect.empty()) {
        CellRect t = geometry_.cells(parts.thumb_rect);
        for (int y = t.top; y < t.bottom; ++y) {
            for (int x = t.left; x < t.right; ++x)
                out.put(x, y, Cell{U'█', system_colour(COLOR_BTNSHADOW), track_bg, 0}, clip);
        }
    }
}

// A tip: its text between a blank cell on either side, black on yellow so that it stands
// apart from every window under it; a character two cells wide takes two.
Size CellStyle::tip_size(std::string_view utf8) const {
    // Starts at 2 for the blank cells at the ends. One narrow and one wide character give 2 + 1 +
    // 2 = 5 cells, which is 40 pixels when a cell is 8 wide. The widths have to agree with the
    // steps in paint_tip, or the text is cut.
    int cells = 2;
    for (char32_t ch : text::decode_utf8(utf8))
        cells += is_wide(ch) ? 2 : 1;
    const Size cell = geometry_.cell_size();
    return {cells * cell.width, cell.height};
}

void CellStyle::paint_tip(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                          std::string_view utf8) {
    CellCanvas& out = cell_canvas(canvas);
    const Rect inside = clip.intersect(rect);
    const COLORREF ink = RGB(0, 0, 0);
    const COLORREF paper = RGB(255, 255, 0);
    out.fill(rect, paper, inside);
    CellRect cells = out.cells(rect);
    int column = cells.left + 1;
    for (char32_t ch : text::decode_utf8(utf8)) {
        bool wide = is_wide(ch);
        // A wide character needs both of its cells before the right edge: at column 4 of a tip
        // ending at 5 it is left out. Leaving the loop also keeps a later narrow character from
        // taking the free cell out of order.
        if (column + (wide ? 2 : 1) > cells.right)
            break; // what does not fit is cut, never half a character
        out.put(column, cells.top, Cell{ch, ink, paper, 0}, inside);
        // The second cell is overwritten with the filler, so no blank follows the character in the
        // grid and row_text gives it once.
        if (wide)
            out.put(column + 1, cells.top, Cell{cell_wide_rest, ink, paper, 0}, inside);
        column += wide ? 2 : 1;
    }
}

} // namespace win16::display
