// A pixel display's dump names each control as a step names it, so that a line copied from
// the dump finds the same control when pasted into a script.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/program/zelvan_run.h"
#include "tests/support/offscreen.h"

namespace {

using namespace zelvan_test;
using win16::test::Offscreen;

const char* const open_about = "menu \"&Help\" \"&About Zelvan\"\nexpect dialog \"About Zelvan\"\n";

TEST(DumpPastedBack, AStaticTextsIdentifierFindsItInAStep) {
    std::string id;
    {
        Offscreen env;
        auto r = run_zelvan(env.environment(), std::string(open_about) + "dump\nkey Escape\n");
        ASSERT_FALSE(r.failed) << r.report;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.transcript, m, std::regex(R"(\n +static (\S+) "Zelvan" )")))
            << r.transcript;
        id = m[1];
    }
    // A static text's identifier is 0xFFFF, which steps write as #-1.
    EXPECT_EQ(id, "-1");
    for (const std::string& written : {"#" + id, std::string("#65535")}) {
        SCOPED_TRACE(written);
        Offscreen env;
        auto r = run_zelvan(env.environment(), std::string(open_about) + "expect text " + written +
                                                   " \"Zelvan\"\nkey Escape\n");
        EXPECT_FALSE(r.failed) << r.report;
    }
}

} // namespace
