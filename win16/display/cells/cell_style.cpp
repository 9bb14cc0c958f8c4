// The shared parts of the cell style: colours, mnemonic text, wrapping, message icons.
#include "win16/display/cells/cell_style.h"

#include <cassert>

#include "win16/gdi/objects.h"
#include "win16/gdi/palette.h"
#include "win16/user/style_parts.h"

namespace win16::display {

CellCanvas& cell_canvas(gdi::Canvas& canvas) {
    auto* cells = dynamic_cast<CellCanvas*>(&canvas);
    assert(cells != nullptr && "a cell style draws on a cell display's canvas");
    return *cells;
}

// Has to count just as put_mnemonic_text advances, since callers centre and right-align with this
// length. "&File" gives 4, "a&&b" gives 3, and a lone '&' at the end counts as 1.
int shown_length(std::string_view text, bool with_prefix) {
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\b' || text[i] == '\t')
            continue;
        if (with_prefix && text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        ++length;
    }
    return length;
}

int CellStyle::put_mnemonic_text(CellCanvas& out, int column, int row, std::string_view text,
                                 COLORREF foreground, COLORREF background, std::uint8_t attributes,
                                 const Rect& clip, bool show_prefix) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\b' || c == '\t')
            continue;
        std::uint8_t attrs = attributes;
        // The '&' is skipped and the next character takes its cell, underlined unless it is a
        // second '&'. An '&' at the very end has nothing to mark and is drawn as itself.
        if (show_prefix && c == '&' && i + 1 < text.size()) {
            ++i;
            c = text[i];
            if (c != '&')
                attrs = static_cast<std::uint8_t>(attrs | cell_underline);
        }
        out.put_char(column, row, ansi_to_unicode(static_cast<unsigned char>(c)), foreground,
                     background, attrs, clip);
        ++column;
    }
    return column;
}

std::vector<std::string> CellStyle::wrap_text(std::string_view text, int width) const {
    // Every character takes a cell.
    const int cell = geometry_.cell_size().width;
    // Rounds down to whole columns, so no line is allowed a partly covered cell: 70 pixels with
    // cells 8 wide give 8 columns, and 64 is passed on. The minimum of one column keeps the
    // wrapping width above zero for narrow rectangles.
    int columns = std::max(1, width / cell);
    return user::wrap_words(text, columns * cell, [cell](std::string_view line) {
        return static_cast<int>(line.size()) * cell;
    });
}

// The mark is three characters wide and painted from the left edge, so the fourth column keeps it
// apart from what follows.
Size CellStyle::message_icon_size() const {
    return {4 * geometry_.cell_size().width, 2 * geometry_.cell_size().height};
}

void CellStyle::paint_message_icon(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                   user::MessageBoxIcon icon) {
    CellCanvas& out = cell_canvas(canvas);
    const char* mark = nullptr;
    COLORREF fg = RGB(255, 255, 255);
    COLORREF bg = RGB(0, 0, 0);
    switch (icon) {
    // Returns before anything is drawn, so mark is still null only on this path and not at
    // put_text.
    case user::MessageBoxIcon::none: return;
    case user::MessageBoxIcon::hand:
        mark = " X ";
        bg = RGB(255, 0, 0);
        break;
    case user::MessageBoxIcon::question:
        mark = " ? ";
        bg = RGB(0, 0, 128);
        break;
    case user::MessageBoxIcon::exclamation:
        mark = " ! ";
        fg = RGB(0, 0, 0);
        bg = RGB(255, 255, 0);
        break;
    case user::MessageBoxIcon::asterisk:
        mark = " i ";
        bg = RGB(0, 0, 255);
        break;
    }
    CellRect cells = geometry_.cells(rect);
    out.put_text(cells.left, cells.top, mark, fg, bg, cell_bold, clip);
}

void CellStyle::paint_link(gdi::Canvas& canvas, const Rect& clip, Point at, std::string_view text,
                           COLORREF foreground, COLORREF background) {
    CellCanvas& out = cell_canvas(canvas);
    // Only the starting cell is wanted, so a rectangle of one cell's size is enough to find it;
    // the text may run on past it, limited by the clip. With cells 8 wide, x = 10 spans pixels 10
    // to 17 and gives column 2, which begins at 16.
    CellRect cells = geometry_.cells(
        Rect::from_size(at.x, at.y, geometry_.cell_size().width, geometry_.cell_size().height));
    if (cells.empty())
        return;
    // Prefix handling is off, so an '&' in the link text is drawn as it stands, and the whole text
    // is underlined.
    put_mnemonic_text(out, cells.left, cells.top, text, foreground, background, cell_underline,
                      clip, false);
}

} // namespace win16::display
