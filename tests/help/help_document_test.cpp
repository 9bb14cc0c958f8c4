// Reading help texts: the title, the preface, topics, paragraphs joined and wrapped later,
// lines kept as they stand, blank lines, comments and the escape of a leading '@'.
#include <gtest/gtest.h>

#include "win16/help/help_document.h"

namespace win16::help {
namespace {

using Kind = HelpBlock::Kind;

HelpBlock para(std::string text) { return {Kind::paragraph, std::move(text)}; }
HelpBlock verbatim(std::string text) { return {Kind::verbatim, std::move(text)}; }
// A blank block carries no text, whatever blanks or tabs its line held.
HelpBlock blank() { return {Kind::blank, {}}; }

// Text before the first @topic is the preface. Lines that start at the margin are joined with one
// blank, while an indented line keeps its two leading blanks as a block of its own. Blanks around
// a topic's name are dropped, so "@topic  Second " is named "Second".
TEST(HelpDocument, TitlePrefaceAndTopicsInFileOrder) {
    HelpDocument d = parse_help_text("@title Tool Help\n"
                                     "Opening words\n"
                                     "run on.\n"
                                     "@topic First one\n"
                                     "Body of\n"
                                     "  the first.\n"
                                     "@topic  Second \n"
                                     "Last.\n");
    EXPECT_EQ(d.title, "Tool Help");
    EXPECT_EQ(d.preface, (std::vector<HelpBlock>{para("Opening words run on.")}));
    ASSERT_EQ(d.topics.size(), 2u);
    EXPECT_EQ(d.topics[0], (HelpTopic{"First one", {para("Body of"), verbatim("  the first.")}}));
    EXPECT_EQ(d.topics[1], (HelpTopic{"Second", {para("Last.")}}));
}

TEST(HelpDocument, LinesAndDirectives) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<HelpBlock> blocks; // of the one topic
    };
    // Some results are easy to misjudge. A line of blanks alone counts as blank, not verbatim.
    // With tabs, x lands in column 8 and the next tab runs from 9 to 16, hence seven blanks before
    // y. An unknown directive does not end a paragraph, so a and b around it still join. "@topics"
    // is such a directive: it starts no second topic and shows no text.
    const Case cases[] = {
        {"paragraphs join with one blank",
         "@topic T\none  \n  \ntwo\nthree\n",
         {para("one"), blank(), para("two three")}},
        {"a run of blank lines is one, none at either end",
         "@topic T\n\n\na\n\n\n\nb\n\n\n",
         {para("a"), blank(), para("b")}},
        {"a verbatim line ends a paragraph",
         "@topic T\na\n  b  c\nd\n",
         {para("a"), verbatim("  b  c"), para("d")}},
        {"tabs go to every eighth column", "@topic T\n\tx\ty\n", {verbatim("        x       y")}},
        {"CR LF endings", "@topic T\r\na\r\nb\r\n\r\nc\r\n", {para("a b"), blank(), para("c")}},
        {"@@ keeps one @", "@topic T\n@@home\n", {para("@home")}},
        {"comments and unknown directives show nothing",
         "@topic T\n@# note\na\n@colour red\nb\n",
         {para("a b")}},
        {"a word that only starts like a directive is not one", "@topic T\n@topics\n", {}},
        {"no ending line feed", "@topic T\nlast", {para("last")}},
    };
    for (const Case& c : cases) {
        HelpDocument d = parse_help_text(c.text);
        // Stops before topics[0] is read if the parser made no topic, or more than one.
        ASSERT_EQ(d.topics.size(), 1u) << c.name;
        EXPECT_EQ(d.topics[0].blocks, c.blocks) << c.name;
    }
}

TEST(HelpDocument, OnlyTheFirstTitleCountsAndAnyTextReads) {
    // The second title is dropped altogether and does not turn up as text.
    HelpDocument d = parse_help_text("@title One\n@title Two\n");
    EXPECT_EQ(d.title, "One");
    EXPECT_TRUE(d.topics.empty());
    EXPECT_TRUE(parse_help_text("").preface.empty());
    // Without directives the whole file is preface, so any plain text can be shown.
    HelpDocument plain = parse_help_text("just some words\nof a plain file\n");
    EXPECT_EQ(plain.title, "");
    EXPECT_EQ(plain.preface, (std::vector<HelpBlock>{para("just some words of a plain file")}));
}

TEST(HelpDocument, ANulByteMarksNoText) {
    EXPECT_TRUE(is_help_text("@title x\nwords\n"));
    EXPECT_TRUE(is_help_text(""));
    // The length is given because a view made from the bare literal would stop at the first zero
    // byte and look like text.
    EXPECT_FALSE(is_help_text(std::string_view("?_\x03\0\0\x01", 6)));
}

} // namespace
} // namespace win16::help
