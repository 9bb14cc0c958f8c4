// Where a help window stands in its page: scrolling kept within the page, Tab walking the
// links both ways round, jumps from links only, and a new width keeping the topic in view.
#include <gtest/gtest.h>

#include <sstream>

#include "win16/help/help_view.h"

namespace win16::help {
namespace {

// One word a line, whatever the width: each line of the page is one word of the text.
std::vector<std::string> word_a_line(std::string_view text, int) {
    std::vector<std::string> lines;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        lines.push_back(word);
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

// Title, blank, "Contents", links A B C, then blank, heading and two words for each topic.
HelpView three_topics() {
    HelpView view(HelpContent{
        "T.HLP", "T", parse_help_text("@topic A\na1 a2\n@topic B\nb1 b2\n@topic C\nc1 c2\n")});
    view.lay_out(80, 4, word_a_line);
    return view;
}

TEST(HelpView, ScrollingStaysWithinThePage) {
    HelpView view = three_topics();
    ASSERT_EQ(view.page().size(), 18u);
    EXPECT_EQ(view.last_top(), 14);
    EXPECT_TRUE(view.scroll_to(100));
    EXPECT_EQ(view.top(), 14);
    EXPECT_FALSE(view.scroll_by(1)) << "at the end already";
    EXPECT_TRUE(view.scroll_by(-100));
    EXPECT_EQ(view.top(), 0);
}

TEST(HelpView, TabWalksTheLinksBothWaysRoundAndEnterJumps) {
    HelpView view = three_topics();
    EXPECT_FALSE(view.jump_to_selected()) << "nothing chosen yet";
    EXPECT_TRUE(view.select_next_link(-1));
    EXPECT_EQ(view.selected_topic(), 2) << "Shift+Tab first chooses the last";
    view.select_next_link(1);
    EXPECT_EQ(view.selected_topic(), 0) << "and Tab goes round";
    view.select_next_link(1);
    EXPECT_TRUE(view.jump_to_selected());
    EXPECT_EQ(view.page()[static_cast<std::size_t>(view.top())].text, "B");
}

TEST(HelpView, OnlyALinkJumps) {
    HelpView view = three_topics();
    EXPECT_FALSE(view.jump_at_line(0)) << "the title";
    EXPECT_FALSE(view.jump_at_line(99));
    EXPECT_TRUE(view.jump_at_line(4)) << "the link to B";
    EXPECT_EQ(view.page()[static_cast<std::size_t>(view.top())].text, "B");
    EXPECT_EQ(view.selected_topic(), 1);
    EXPECT_TRUE(view.jump_at_line(5)) << "the link to C, too near the end to come to the top";
    EXPECT_EQ(view.top(), view.last_top());
}

TEST(HelpView, ANewWidthKeepsTheTopicInViewAndNewContentStartsAtTheTop) {
    HelpView view = three_topics();
    view.scroll_to(13); // "b2", under the heading B
    view.lay_out(40, 4, word_a_line);
    EXPECT_EQ(view.page()[static_cast<std::size_t>(view.top())].text, "B");
    HelpContent other = view.content();
    other.document = parse_help_text("@topic Z\nz\n");
    view.set_content(other);
    view.lay_out(40, 4, word_a_line);
    EXPECT_EQ(view.top(), 0);
    EXPECT_EQ(view.selected_topic(), -1);
}

TEST(HelpView, BackRetracesTheJumpsAndHistoryListsEachPlaceOnceLatestFirst) {
    HelpView view = three_topics();
    auto top_text = [&] { return view.page()[static_cast<std::size_t>(view.top())].text; };
    EXPECT_FALSE(view.can_go_back());
    EXPECT_FALSE(view.back());
    EXPECT_EQ(view.history(), (std::vector<int>{HelpView::contents}));
    view.jump_at_line(4); // B
    EXPECT_TRUE(view.show(2));
    EXPECT_EQ(view.top(), view.last_top()) << "C is near the end";
    view.show(1);
    EXPECT_EQ(view.place(), 1);
    EXPECT_EQ(view.history(), (std::vector<int>{1, 2, HelpView::contents}));
    EXPECT_EQ(view.place_name(1), "B");
    EXPECT_EQ(view.place_name(HelpView::contents), "Contents");
    EXPECT_TRUE(view.back());
    EXPECT_EQ(view.place(), 2) << "C, though its heading is not at the top";
    EXPECT_TRUE(view.back());
    EXPECT_EQ(top_text(), "B");
    EXPECT_TRUE(view.back());
    EXPECT_EQ(view.top(), 0) << "back at the contents";
    EXPECT_FALSE(view.can_go_back());
    EXPECT_FALSE(view.show(7)) << "no such topic";
    // New content starts a new history.
    view.set_content(HelpContent{"U.HLP", "U", parse_help_text("@topic Z\nz\n")});
    EXPECT_FALSE(view.can_go_back());
    EXPECT_EQ(view.history(), (std::vector<int>{HelpView::contents}));
}

} // namespace
} // namespace win16::help
