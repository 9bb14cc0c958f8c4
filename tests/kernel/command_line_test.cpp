/*
 * Checks how split_command_line cuts a command line into words, comparing the result for each line
 * of a table with the exact list expected.
 */
#include <gtest/gtest.h>

#include "win16/kernel/command_line.h"

namespace win16::kernel {
namespace {

TEST(CommandLine, WordsSplitAtBlanksWithQuotedStretchesWhole) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Quotes are dropped and join what touches them: x"y z" becomes the one word xy z, and an
    // empty pair still counts as a word.
    const Case cases[] = {
        {"setup.exe", {"setup.exe"}},
        {"C:\\WINDOWS\\NOTEPAD.EXE C:\\DOCS\\readme.txt",
         {"C:\\WINDOWS\\NOTEPAD.EXE", "C:\\DOCS\\readme.txt"}},
        {"  go.bat \t a   b  ", {"go.bat", "a", "b"}},
        {"tool \"two words\" x\"y z\"", {"tool", "two words", "xy z"}},
        {"tool \"\"", {"tool", ""}},
        {"tool \"open to the end", {"tool", "open to the end"}},
        {"tool $HOME;rm *|x", {"tool", "$HOME;rm", "*|x"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split_command_line(c.line), c.words) << c.line;
}

} // namespace
} // namespace win16::kernel
