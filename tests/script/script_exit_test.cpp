// `expect exit`: reaching it closes the program, which then ends with the code the step
// checks; only further `expect exit` steps may follow it.
#include <gtest/gtest.h>

#include <string>

#include "tests/user/controls/controls_host.h"

namespace {

using namespace win16::test::controls_host;

struct ExitCase {
    const char* script;
    int status;
    const char* report; // what the report holds, when the script fails
    bool plays = true;  // false: the script is refused before the program starts
};

TEST_F(Controls, ExpectExitChecksTheCodeTheProgramEndedWith) {
    // The host ends with code 0 once its window is closed.
    const ExitCase cases[] = {
        {"expect exit 0", 0, ""},
        {"expect exit 0\nexpect exit 0", 0, ""},
        {"expect-not exit 3", 0, ""},
        {"expect exit 3", 1, "found: exit code 0"},
        {"expect-not exit 0", 1, "it holds, and it must not"},
        {"expect exit 0\nexpect exit 3", 1, "line 2: expect exit 3"},
        {"expect exit 0\nexpect window \"Host\"", 1,
         "line 2: only expect exit may follow expect exit (line 1)", false},
        {"expect exit", 1, "line 1: expect exit: too few arguments (expect exit CODE)", false},
        {"expect exit abc", 1, "line 1: expect exit: not an exit code: abc", false},
    };
    for (const ExitCase& c : cases) {
        auto r = run(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << "\n" << r.report;
        EXPECT_NE(r.report.find(c.report), std::string::npos) << c.script << "\n" << r.report;
        // The step closed the program's window as a person would, and it ended; a script
        // refused never started it.
        EXPECT_EQ(r.transcript.find("exit 0") != std::string::npos, c.plays) << c.script;
    }
}

} // namespace
