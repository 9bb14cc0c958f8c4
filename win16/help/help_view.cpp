/*
 * Keeps the page, the line at its top and the trails for Back and History in step. lay_out builds
 * the page and its link lines, and the moves work on what it left. A jump runs through show, which
 * notes the place being left, and then go, which scrolls and records the new one; back takes the
 * last noted place and calls go directly, so going back is not itself noted.
 */
#include "win16/help/help_view.h"

#include <algorithm>

namespace win16::help {

void HelpView::set_content(HelpContent content) {
    content_ = std::move(content);
    page_.clear();
    links_.clear();
    // No real width is -1, so the next lay_out builds the page anew even if the window kept its
    // size.
    width_ = -1;
    top_ = 0;
    selected_ = -1;
    back_.clear();
    shown_.assign(1, contents);
    current_ = contents;
    current_top_ = 0;
}

void HelpView::lay_out(int width, int rows, const WrapText& wrap) {
    rows_ = std::max(1, rows);
    if (width != width_) {
        // The heading at or above the first line shown names the topic to keep in view.
        int topic = -1;
        for (int i = std::min(top_, static_cast<int>(page_.size()) - 1); i >= 0 && topic < 0; --i) {
            const PageLine& line = page_[static_cast<std::size_t>(i)];
            if (line.kind == PageLine::Kind::heading)
                topic = line.topic;
        }
        width_ = width;
        page_ = lay_out_page(content_.document, content_.title, width, wrap);
        links_ = link_lines(page_);
        top_ = topic >= 0 ? topic_line(page_, topic) : 0;
    }
    // A taller window lowers the last top: 100 lines with 30 rows instead of 20 pull top 80 up to
    // 70.
    top_ = std::clamp(top_, 0, last_top());
}

int HelpView::last_top() const { return std::max(0, static_cast<int>(page_.size()) - rows_); }

bool HelpView::scroll_to(int top) {
    top = std::clamp(top, 0, last_top());
    if (top == top_)
        return false;
    top_ = top;
    return true;
}

bool HelpView::select_next_link(int step) {
    int count = static_cast<int>(links_.size());
    if (count == 0)
        return false;
    // The first Tab takes the first link, Shift+Tab the last; after that the choice wraps: of 5
    // links, 0 and step -1 give (-1 + 5) % 5 = 4.
    if (selected_ < 0)
        selected_ = step > 0 ? 0 : count - 1;
    else
        selected_ = ((selected_ + step) % count + count) % count;
    int line = links_[static_cast<std::size_t>(selected_)];
    if (line < top_ || line >= top_ + rows_)
        scroll_to(line - rows_ / 2);
    return true;
}

bool HelpView::jump(int link) {
    if (link < 0 || static_cast<std::size_t>(link) >= links_.size())
        return false;
    selected_ = link;
    show(page_[static_cast<std::size_t>(links_[static_cast<std::size_t>(link)])].topic);
    return true;
}

bool HelpView::jump_to_selected() { return jump(selected_); }

bool HelpView::jump_at_line(int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= page_.size())
        return false;
    const PageLine& at = page_[static_cast<std::size_t>(line)];
    if (at.kind != PageLine::Kind::link)
        return false;
    for (std::size_t i = 0; i < links_.size(); ++i) {
        if (page_[static_cast<std::size_t>(links_[i])].topic == at.topic)
            return jump(static_cast<int>(i));
    }
    return false;
}

int HelpView::selected_topic() const {
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= links_.size())
        return -1;
    return page_[static_cast<std::size_t>(links_[static_cast<std::size_t>(selected_)])].topic;
}

int HelpView::place() const {
    // A topic near the end cannot come to the top: it is the place while the view stays
    // where showing it left it.
    if (top_ == current_top_)
        return current_;
    for (int i = std::min(top_, static_cast<int>(page_.size()) - 1); i >= 0; --i) {
        const PageLine& line = page_[static_cast<std::size_t>(i)];
        if (line.kind == PageLine::Kind::heading)
            return line.topic;
    }
    return contents;
}

void HelpView::go(int place) {
    scroll_to(place == contents ? 0 : topic_line(page_, place));
    shown_.push_back(place);
    current_ = place;
    current_top_ = top_;
}

bool HelpView::show(int place) {
    if (place != contents &&
        (place < 0 || static_cast<std::size_t>(place) >= content_.document.topics.size()))
        return false;
    // Taken before go, which overwrites the current place and top.
    int left = this->place();
    int top = top_;
    back_.push_back(left);
    go(place);
    return top_ != top || left != place;
}

bool HelpView::back() {
    if (back_.empty())
        return false;
    int place = back_.back();
    back_.pop_back();
    go(place);
    return true;
}

std::vector<int> HelpView::history() const {
    std::vector<int> out;
    // Places shown as -1, 3, 5, 3 come out as 3, 5, -1.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (std::find(out.begin(), out.end(), *it) == out.end())
            out.push_back(*it);
    }
    return out;
}

std::string HelpView::place_name(int place) const {
    if (place >= 0 && static_cast<std::size_t>(place) < content_.document.topics.size())
        return content_.document.topics[static_cast<std::size_t>(place)].heading;
    return "Contents";
}

} // namespace win16::help
