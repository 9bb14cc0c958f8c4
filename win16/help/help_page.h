// A help document laid out as the help window shows it, one entry per line of the window:
// the title, the preface, the contents (one link per topic) and then every topic, each
// under its heading. The window scrolls through these lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/help/help_document.h"

namespace win16::help {

struct PageLine {
    enum class Kind { title, text, contents, link, heading };
    Kind kind = Kind::text;
    std::string text;
    int topic = -1; // for a link and a heading: the topic's index
};

// The lines of a text wrapped to a width (the display's own wrapping: Style::wrap_text).
using WrapText = std::function<std::vector<std::string>(std::string_view text, int width)>;

std::vector<PageLine> lay_out_page(const HelpDocument& document, std::string_view title, int width,
                                   const WrapText& wrap);

// The line of the topic's heading; 0 (the top) when the page has no such topic.
int topic_line(const std::vector<PageLine>& page, int topic);

// The links of the page, in order, by line.
std::vector<int> link_lines(const std::vector<PageLine>& page);

} // namespace win16::help
