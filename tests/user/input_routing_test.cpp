// The mouse's input as it is routed: two quick presses make a double click, and a press in
// a child is told to its parent.
#include <gtest/gtest.h>

#include <string>

#include "tests/user/controls/controls_host.h"

namespace {

using namespace win16::test::controls_host;

TEST_F(Controls, DoubleClickComesFromTwoQuickPressesOnly) {
    auto r = run(R"(
        click #4 "two"
        click #4 "two"
        expect text #5 "ready"
        dblclick #4 "three"
        expect selected #4 "three"
        expect text #5 "clicks 0 doubles 1"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(Controls, PressesInChildrenReachTheParent) {
    auto r = run(R"(
        rclick #3
        click #4 "one"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(g_notes, "right left ");
}

} // namespace
