// The shared parts of the pixel style: colours, mnemonic text, wrapping, message icons.
#include "win16/display/pixel/pixel_style.h"

#include "win16/gdi/objects.h"
#include "win16/gdi/palette.h"

namespace win16::display {

int PixelStyle::mnemonic_text(Point at, std::string_view text, COLORREF foreground, const Rect& clip,
                              bool show_prefix, bool etched) {
    // The shown characters, and which of them is underlined.
    std::string shown;
    int underline = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\b' || c == '\t')
            continue;
        if (show_prefix && c == '&' && i + 1 < text.size()) {
            ++i;
            c = text[i];
            if (c != '&' && underline < 0)
                underline = static_cast<int>(shown.size());
        }
        shown += c;
    }
    auto draw = [&](Point p, COLORREF colour) {
        canvas_.text(p, shown, colour, gdi::CLR_NONE, clip);
        if (underline >= 0) {
            int x = p.x + canvas_.font().width(std::string_view(shown).substr(0, static_cast<std::size_t>(underline)));
            int w = canvas_.font().advance(static_cast<unsigned char>(shown[static_cast<std::size_t>(underline)]));
            canvas_.fill(Rect::from_size(x, p.y + canvas_.font().ascent() + 1, w, 1), colour, clip);
        }
    };
    if (etched)
        draw(at + Point{1, 1}, system_colour(COLOR_BTNHIGHLIGHT));
    draw(at, foreground);
    return at.x + canvas_.font().width(shown);
}

std::vector<std::string> PixelStyle::wrap_text(std::string_view text, int width) const {
    const SystemFont& font = canvas_.font();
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
            // The next word with the blanks before it.
            std::size_t word_start = i;
            while (i < paragraph.size() && paragraph[i] == ' ')
                ++i;
            std::size_t word_end = i;
            while (word_end < paragraph.size() && paragraph[word_end] != ' ')
                ++word_end;
            std::string_view blanks = paragraph.substr(word_start, i - word_start);
            std::string_view word = paragraph.substr(i, word_end - i);
            std::string joined = line + std::string(blanks) + std::string(word);
            if (shown_width(joined) <= width) {
                line = std::move(joined);
            } else if (line.empty() || shown_width(word) > width) {
                // A word wider than a line is split where the line ends.
                if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                }
                for (char c : word) {
                    if (!line.empty() && font.width(line) + font.advance(static_cast<unsigned char>(c)) > width) {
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

Size PixelStyle::message_icon_size() const { return {metrics_.icon_width, metrics_.icon_height}; }

void PixelStyle::paint_message_icon(gdi::Canvas&, const Rect& clip, const Rect& rect,
                                    user::MessageBoxIcon icon) {
    gdi::StockIcon which = gdi::StockIcon::application;
    switch (icon) {
    case user::MessageBoxIcon::none: return;
    case user::MessageBoxIcon::hand: which = gdi::StockIcon::hand; break;
    case user::MessageBoxIcon::question: which = gdi::StockIcon::question; break;
    case user::MessageBoxIcon::exclamation: which = gdi::StockIcon::exclamation; break;
    case user::MessageBoxIcon::asterisk: which = gdi::StockIcon::asterisk; break;
    }
    canvas_.icon(rect, gdi::stock_icon(which), clip);
}

} // namespace win16::display
