// The dialog manager's keys in a window of controls: Tab moves the focus on.
#include <gtest/gtest.h>

#include <string>

#include "tests/user/controls/controls_host.h"

namespace {

using namespace win16::test::controls_host;

TEST_F(Controls, TabMovesTheFocusBetweenControls) {
    auto r = run(R"(
        click #2
        key Tab
        key Space
        expect selected #3 "Apple"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

} // namespace
