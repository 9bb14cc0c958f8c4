// Where the focus is, as the user sees it on the cells: the list with the focus marks its
// caret's row, also when it is empty, and a new directory window, whose focus is on no
// control, marks none.
#include <gtest/gtest.h>

#include "tests/program/zelvan_run.h"

namespace {

using namespace zelvan_test;

// The screens that the dumps of a transcript wrote, each ending in an empty line.
std::vector<std::string> dumps(const std::string& transcript) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < transcript.size()) {
        std::size_t end = transcript.find("\n\n", from);
        std::string block = transcript.substr(from, end - from);
        if (block.find("╚═") != std::string::npos)
            out.push_back(block);
        if (end == std::string::npos)
            break;
        from = end + 2;
    }
    return out;
}

int marks(const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("▸"); at != std::string::npos; at = text.find("▸", at + 1))
        ++n;
    return n;
}

TEST(FocusShown, TheFocusedListMarksItsCaretAlsoWhenEmpty) {
    // C: holds nothing: both lists of its root are empty.
    win16::test::Headless env(80, 25);
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect active "C:\"
        dump
        key Tab
        key Tab
        dump
        key Tab
        dump
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    std::vector<std::string> shown = dumps(r.transcript);
    ASSERT_EQ(shown.size(), 3u) << r.transcript;
    EXPECT_EQ(marks(shown[0]), 0) << "a mark while no control has the focus\n" << shown[0];
    EXPECT_EQ(marks(shown[1]), 1) << "the empty directory list shows no focus\n" << shown[1];
    EXPECT_EQ(marks(shown[2]), 1) << "the empty file list shows no focus\n" << shown[2];
    EXPECT_NE(shown[1], shown[2]) << "the mark did not move to the file list";
}

} // namespace
