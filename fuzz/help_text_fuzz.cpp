// The help file parser on any text, and the page it lays out. Properties: a text with a
// NUL byte is no help text; the page has a heading for each topic, in order, and every
// link leads to a topic's heading; no laid-out line is wider than the page.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "win16/help/help_document.h"
#include "win16/help/help_page.h"

using namespace win16::help;

namespace {

// Cuts text into lines of at most `width` bytes, as a display's wrapping would at worst.
std::vector<std::string> cut(std::string_view text, int width) {
    std::vector<std::string> lines;
    auto w = static_cast<std::size_t>(std::max(width, 1));
    for (std::size_t at = 0; at < text.size(); at += w)
        lines.emplace_back(text.substr(at, w));
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    int width = 1 + data[0] % 120;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (text.find('\0') != std::string_view::npos)
        FUZZ_CHECK(!is_help_text(text), "a text with a NUL byte taken for a help file");

    HelpDocument document = parse_help_text(text);
    std::vector<PageLine> page = lay_out_page(document, "FUZZ.HLP", width, cut);
    int headings = 0; // topics whose heading has come, in order; a long one wraps
    for (std::size_t i = 0; i < page.size(); ++i) {
        const PageLine& line = page[i];
        if (line.kind == PageLine::Kind::heading) {
            FUZZ_CHECK(line.topic == headings - 1 || line.topic == headings,
                       "headings out of the topics' order");
            headings = line.topic + 1;
        }
        if (line.kind == PageLine::Kind::link)
            FUZZ_CHECK(line.topic >= 0 &&
                           static_cast<std::size_t>(line.topic) < document.topics.size(),
                       "a link to a topic the file has not");
        if (line.kind == PageLine::Kind::text)
            FUZZ_CHECK(line.text.size() <= static_cast<std::size_t>(width),
                       "a line wider than the page");
    }
    FUZZ_CHECK(static_cast<std::size_t>(headings) == document.topics.size(),
               "a topic without its heading");
    for (std::size_t t = 0; t < document.topics.size(); ++t) {
        int at = topic_line(page, static_cast<int>(t));
        FUZZ_CHECK(at >= 0 && static_cast<std::size_t>(at) < page.size() &&
                       page[static_cast<std::size_t>(at)].kind == PageLine::Kind::heading &&
                       page[static_cast<std::size_t>(at)].topic == static_cast<int>(t),
                   "a topic's line is not its heading");
    }
    for (int at : link_lines(page))
        FUZZ_CHECK(at >= 0 && static_cast<std::size_t>(at) < page.size() &&
                       page[static_cast<std::size_t>(at)].kind == PageLine::Kind::link,
                   "a link line that is no link");
    return 0;
}
