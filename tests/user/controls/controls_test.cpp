// Controls as a user works them, through the scripted user: the button, the edit boxes and
// the lists of the controls host.
#include <gtest/gtest.h>

#include <string>

#include "tests/user/controls/controls_host.h"

namespace {

using namespace win16::test::controls_host;

TEST_F(Controls, ButtonClicksByMouseSpaceAndEnter) {
    auto r = run(R"(
        click "Press"
        expect text #5 "clicks 1 doubles 0"
        key Space
        key Enter
        expect text #5 "clicks 3 doubles 0"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(Controls, EditTakesTypingAndItsKeys) {
    auto r = run(R"(
        click #2
        type "hello world"
        expect text #2 "hello world"
        key Home
        key Delete
        key End
        key Backspace
        expect text #2 "ello worl"
        set #2 "replaced"
        expect text #2 "replaced"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_GT(g_changes, 0);
}

TEST_F(Controls, EditWithoutAutoScrollStopsWhereTheBoxIsFull) {
    // 64 pixels are eight cells: brackets on both sides leave six, one kept for the caret.
    auto r = run(R"(
        click #6
        type "abcdefghij"
        expect text #6 "abcde"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.transcript.find("beep 0"), std::string::npos) << r.transcript;
}

TEST_F(Controls, MultipleSelectionTogglesAndKeepsSortedOrder) {
    auto r = run(R"(
        expect list #3 "Apple" "banana" "fig" "pear"
        click #3 "fig"
        click #3 "Apple"
        expect selected #3 "Apple" "fig"
        click #3 "fig"
        expect selected #3 "Apple"
        key Down
        key Space
        expect selected #3 "Apple" "pear"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

} // namespace
