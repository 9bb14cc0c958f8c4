// The shared parts of the cell style: colours, mnemonic text, wrapping, message icons.
#include "win16/display/cells/cell_style.h"

#include <cassert>

#include "win16/gdi/objects.h"
#include "win16/gdi/palette.h"

namespace win16::display {

CellCanvas& cell_canvas(gdi::Canvas& canvas) {
    auto* cells = dynamic_cast<CellCanvas*>(&canvas);
    assert(cells != nullptr && "a cell style draws on a cell display's canvas");
    return *cells;
}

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
    int columns = std::max(1, width / geometry_.cell_size().width);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        std::string line;
        std::size_t i = 0;
        if (paragraph.empty())
            lines.emplace_back();
        while (i < paragraph.size()) {
            // Take the next word with the blanks before it.
            std::size_t word_start = i;
            while (i < paragraph.size() && paragraph[i] == ' ')
                ++i;
            std::size_t word_end = i;
            while (word_end < paragraph.size() && paragraph[word_end] != ' ')
                ++word_end;
            std::string_view blanks = paragraph.substr(word_start, i - word_start);
            std::string_view word = paragraph.substr(i, word_end - i);
            if (static_cast<int>(line.size() + blanks.size() + word.size()) <= columns) {
                line.append(blanks);
                line.append(word);
            } else if (line.empty() || static_cast<int>(word.size()) > columns) {
                // A word longer than a line is split where the line ends.
                if (!line.empty() && static_cast<int>(line.size() + blanks.size()) < columns)
                    line.append(blanks);
                else if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                }
                for (char c : word) {
                    if (static_cast<int>(line.size()) == columns) {
                        lines.push_back(line);
                        line.clear();
                    }
                    line += c;
                }
            } else {
                lines.push_back(line);
                line.assign(word);
            }
            i = word_end;
        }
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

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
    case user::MessageBoxIcon::none:
        return;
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

} // namespace win16::display
