/*
 * Works out three things a style needs before it draws: what a point in a window hits, how a menu
 * item's text divides and sits, and how a text breaks into lines. The functions share no state and
 * don't call one another. Geometry and text measurement reach them only as callbacks, so the
 * results depend on the arguments alone. Split menu texts are views into the caller's string and
 * live no longer than it does, while wrapped lines are strings of their own.
 */
#include "win16/user/style_parts.h"

namespace win16::user {

int hit_frame_part(const FrameSpec& s, const FrameParts& p,
                   const std::function<bool(const Rect&)>& contains) {
    // An empty rectangle stands for a part the frame lacks; it counts as missed without asking the
    // callback.
    auto in = [&](const Rect& r) { return !r.empty() && contains(r); };
    if (!in(s.window))
        return HTNOWHERE;
    // A minimized window acts as one caption: its part rectangles aren't looked at.
    if (s.minimized)
        return HTCAPTION;
    if (in(p.client))
        return HTCLIENT;
    if (in(p.menu_bar))
        return HTMENU;
    if (in(p.size_box))
        return HTGROWBOX;
    if (in(p.vscroll))
        return HTVSCROLL;
    if (in(p.hscroll))
        return HTHSCROLL;
    if (in(p.caption)) {
        // The boxes count only inside the caption, and are tested before it, or their points would
        // come back as HTCAPTION.
        if (in(p.sysmenu_box))
            return HTSYSMENU;
        if (in(p.minimize_box))
            return HTMINBUTTON;
        if (in(p.maximize_box))
            return HTMAXBUTTON;
        return HTCAPTION;
    }
    return HTBORDER;
}

std::pair<std::string_view, std::string_view> split_menu_text(std::string_view text) {
    std::size_t tab = text.find('\t');
    // Only the first tab splits: "a\tb\tc" gives "a" and "b\tc". Without a tab the accelerator is
    // empty.
    if (tab == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

bool menu_item_right_aligned(const MenuItemLook& item) {
    // A leading '\b' in the text has the same effect as the flag.
    return item.right_aligned || (!item.text.empty() && item.text[0] == '\b');
}

std::vector<std::string> wrap_words(std::string_view text, int width,
                                    const std::function<int(std::string_view)>& width_of) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test is <= so that a text's last empty paragraph counts: "a\n" gives "a" and "", and an
    // empty text gives one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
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
            std::string joined = line + std::string(blanks) + std::string(word);
            if (width_of(joined) <= width) {
                line = std::move(joined);
            } else if (line.empty() || width_of(word) > width) {
                // A word longer than a line is split where the line ends.
                if (!line.empty() && width_of(line + std::string(blanks)) < width)
                    line.append(blanks);
                else if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                }
                for (char c : word) {
                    // An empty line takes a character whatever its width, so the split moves on
                    // even when one character is too wide.
                    if (!line.empty() && width_of(line + c) > width) {
                        lines.push_back(line);
                        line.clear();
                    }
                    line += c;
                }
            } else {
                // The blanks at the break are dropped: "ab cd" at width 3 gives "ab" and "cd".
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

} // namespace win16::user
