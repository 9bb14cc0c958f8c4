/*
 * Flattens a help document into the list of lines that a window scrolls through. lay_out_page
 * drives a PageWriter, which wraps each piece of text with the caller's function and tags the
 * resulting lines with a kind and a topic index. A link and its heading carry the same index, and
 * that is the whole connection between them: link_lines finds where the links start, and
 * topic_line finds where one leads.
 */
#include "win16/help/help_page.h"

namespace win16::help {

namespace {

constexpr std::string_view contents_heading = "Contents";
constexpr std::string_view link_indent = "  ";

class PageWriter {
public:
    PageWriter(int width, const WrapText& wrap) : width_(width), wrap_(wrap) {}

    void add(PageLine::Kind kind, std::string_view text, int topic = -1) {
        std::vector<std::string> lines = wrap_(text, width_);
        // A heading with no text still has its line, for its link to lead to.
        if (lines.empty() && kind != PageLine::Kind::text)
            lines.emplace_back();
        for (std::string& line : lines)
            page_.push_back(PageLine{kind, std::move(line), topic});
    }

    // Adds a separator only after a line with text, so blank lines never double up and none opens
    // the page. Callers can therefore ask for one freely.
    void blank() {
        if (!page_.empty() && !page_.back().text.empty())
            page_.push_back(PageLine{PageLine::Kind::text, {}, -1});
    }

    void blocks(const std::vector<HelpBlock>& blocks) {
        for (const HelpBlock& b : blocks) {
            if (b.kind == HelpBlock::Kind::blank)
                blank();
            else
                add(PageLine::Kind::text, b.text);
        }
    }

    // Drops trailing blank text lines but keeps an empty heading, which topic_line must still be
    // able to find.
    std::vector<PageLine> take() {
        while (!page_.empty() && page_.back().kind == PageLine::Kind::text &&
               page_.back().text.empty())
            page_.pop_back();
        return std::move(page_);
    }

private:
    int width_;
    // Held by reference: the function passed in must outlive the writer.
    const WrapText& wrap_;
    std::vector<PageLine> page_;
};

} // namespace

std::vector<PageLine> lay_out_page(const HelpDocument& document, std::string_view title, int width,
                                   const WrapText& wrap) {
    PageWriter out(width, wrap);
    out.add(PageLine::Kind::title,
            document.title.empty() ? title : std::string_view(document.title));
    out.blank();
    out.blocks(document.preface);
    // Without topics there is nothing to link to, so the page ends after the preface with no
    // contents heading.
    if (document.topics.empty())
        return out.take();
    out.blank();
    out.add(PageLine::Kind::contents, contents_heading);
    for (std::size_t i = 0; i < document.topics.size(); ++i)
        out.add(PageLine::Kind::link, std::string(link_indent) + document.topics[i].heading,
                static_cast<int>(i));
    for (std::size_t i = 0; i < document.topics.size(); ++i) {
        out.blank();
        out.add(PageLine::Kind::heading, document.topics[i].heading, static_cast<int>(i));
        out.blocks(document.topics[i].blocks);
    }
    return out.take();
}

int topic_line(const std::vector<PageLine>& page, int topic) {
    // Searching from the top finds the first line of a heading that was wrapped onto several.
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i].kind == PageLine::Kind::heading && page[i].topic == topic)
            return static_cast<int>(i);
    }
    return 0;
}

std::vector<int> link_lines(const std::vector<PageLine>& page) {
    std::vector<int> links;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // A link wrapped onto two lines is one link.
        if (page[i].kind == PageLine::Kind::link &&
            (links.empty() || page[static_cast<std::size_t>(links.back())].topic != page[i].topic))
            links.push_back(static_cast<int>(i));
    }
    return links;
}

} // namespace win16::help
