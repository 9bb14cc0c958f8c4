// What a help window shows and where it stands: the content laid out as a page, the first
// line in view, the contents' link that Tab has chosen, and the places shown so far (for
// Back and History). The window turns its messages into these moves and paints what the
// view says; the view knows no window.
#pragma once

#include <vector>

#include "win16/help/help_engine.h"
#include "win16/help/help_page.h"

namespace win16::help {

class HelpView {
public:
    explicit HelpView(HelpContent content) : content_(std::move(content)) {}

    const HelpContent& content() const { return content_; }
    // New content, shown from its top once laid out.
    void set_content(HelpContent content);

    // Lays the page out again when the width changed, keeping the topic that was in view at
    // the top; `rows` is how many lines the window shows.
    void lay_out(int width, int rows, const WrapText& wrap);
    const std::vector<PageLine>& page() const { return page_; }
    int rows() const { return rows_; }

    int top() const { return top_; }
    int last_top() const;
    // Each returns whether what shows changed.
    bool scroll_to(int top);
    bool scroll_by(int lines) { return scroll_to(top_ + lines); }
    // Tab and Shift+Tab (step 1 or -1): the next link, brought into view.
    bool select_next_link(int step);
    // The topic of the chosen link, or of the link on a line, at the top.
    bool jump_to_selected();
    bool jump_at_line(int line);

    // The topic whose link shows highlighted; -1 for none.
    int selected_topic() const;

    // A place is a topic, by its index, or the contents (-1), the top of the page.
    static constexpr int contents = -1;
    // The topic whose heading is at or above the first line in view; the contents above
    // the first heading.
    int place() const;
    // Brings a place to the top, remembering the one left for Back; whether it moved.
    bool show(int place);
    // Goes back to the place the last jump left; false when there is none.
    bool back();
    bool can_go_back() const { return !back_.empty(); }
    // The places shown since the content came, the latest first, each once.
    std::vector<int> history() const;
    // The name of a place as Search and History list it: a topic's heading, or "Contents".
    std::string place_name(int place) const;

private:
    bool jump(int link);
    void go(int place);

    HelpContent content_;
    std::vector<PageLine> page_;
    std::vector<int> links_; // the line of each link
    int width_ = -1;         // what the page was laid out for
    int rows_ = 1;
    int top_ = 0;
    int selected_ = -1;                // into links_
    std::vector<int> back_;            // the places jumps left, the latest last
    std::vector<int> shown_{contents}; // every place shown, in order
    int current_ = contents;           // the place last shown, while the view stays there
    int current_top_ = 0;
};

} // namespace win16::help
