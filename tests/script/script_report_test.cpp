// What the scripted user reports of a failing step: its line, what it found and the
// screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/user/controls/controls_host.h"

namespace {

using namespace win16::test::controls_host;

TEST_F(Controls, FailingStepReportsItsLineAndTheScreen) {
    auto r = run(R"(
        expect window "Host"
        expect window "Nowhere"
    )");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.report.find("line 3"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("no window \"Nowhere\""), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("Host"), std::string::npos) << "the screen dump shows the caption";
    EXPECT_NE(r.report.find("ready"), std::string::npos) << r.report;
}

} // namespace
