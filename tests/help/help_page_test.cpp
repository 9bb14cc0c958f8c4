// A help document laid out as the window shows it: the title, the preface, the contents'
// links, then each topic under its heading; where each link leads.
#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "win16/help/help_page.h"
#include "win16/user/style.h"
#include "win16/user/system.h"

namespace win16::help {
namespace {

using Kind = PageLine::Kind;

// The wrapping of the display the window uses: cells eight pixels wide.
class HelpPage : public ::testing::Test {
protected:
    std::vector<PageLine> lay_out(const HelpDocument& d, std::string_view title, int columns) {
        user::Style& style = env.environment().user().style();
        return lay_out_page(d, title, columns * 8, [&](std::string_view text, int width) {
            return style.wrap_text(text, width);
        });
    }
    test::Headless env;
};

std::vector<std::string> texts(const std::vector<PageLine>& page) {
    std::vector<std::string> out;
    for (const PageLine& l : page)
        out.push_back(l.text);
    return out;
}

// A topic whose heading has no text, even the last one of the file, keeps a line for its
// link to lead to.
TEST_F(HelpPage, AnEmptyHeadingStillHasItsLine) {
    for (const char* text : {"@topic Alpha\nwords\n@topic \n", "@topic \nwords\n@topic Beta\n"}) {
        HelpDocument d = parse_help_text(text);
        ASSERT_EQ(d.topics.size(), 2u) << text;
        std::vector<PageLine> page = lay_out(d, "T.HLP", 40);
        for (int topic : {0, 1}) {
            int at = topic_line(page, topic);
            ASSERT_GT(at, 0) << text << " topic " << topic;
            EXPECT_EQ(page[static_cast<std::size_t>(at)].kind, Kind::heading) << text;
        }
    }
}

TEST_F(HelpPage, TitlePrefaceContentsThenTopics) {
    HelpDocument d = parse_help_text("@title Tool Help\n"
                                     "Read me first.\n"
                                     "@topic Alpha\n"
                                     "Alpha's words wrap here.\n"
                                     "@topic Beta\n"
                                     "  kept  so\n");
    auto page = lay_out(d, "unused", 12);
    EXPECT_EQ(texts(page),
              (std::vector<std::string>{"Tool Help", "", "Read me", "first.", "", "Contents",
                                        "  Alpha", "  Beta", "", "Alpha", "Alpha's", "words wrap",
                                        "here.", "", "Beta", "  kept  so"}));
    EXPECT_EQ(page[0].kind, Kind::title);
    EXPECT_EQ(page[5].kind, Kind::contents);
    EXPECT_EQ(page[6].kind, Kind::link);
    EXPECT_EQ(page[6].topic, 0);
    EXPECT_EQ(page[7].topic, 1);
    EXPECT_EQ(page[9].kind, Kind::heading);
    EXPECT_EQ(topic_line(page, 0), 9);
    EXPECT_EQ(topic_line(page, 1), 14);
    EXPECT_EQ(topic_line(page, 7), 0) << "no such topic: the top";
}

TEST_F(HelpPage, WithoutATitleTheWindowsNameHeadsThePage) {
    auto page = lay_out(parse_help_text("plain words\n"), "Help - NOTES.TXT", 40);
    EXPECT_EQ(texts(page), (std::vector<std::string>{"Help - NOTES.TXT", "", "plain words"}));
    EXPECT_TRUE(link_lines(page).empty());
}

TEST_F(HelpPage, ALinkWrappedOnTwoLinesIsOneLink) {
    HelpDocument d = parse_help_text("@topic A rather long heading\n@topic B\n");
    auto page = lay_out(d, "T", 10);
    std::vector<int> links = link_lines(page);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(page[static_cast<std::size_t>(links[0])].topic, 0);
    EXPECT_EQ(page[static_cast<std::size_t>(links[1])].topic, 1);
    EXPECT_GT(links[1] - links[0], 1) << "the first link takes more than one line";
}

} // namespace
} // namespace win16::help
