/*
 * Feeds argument lists to parse_options and checks either the options it fills or the error text
 * it gives back. The result carries both, and error tests false when the arguments were accepted.
 * A value may follow its flag as the next argument or after an equals sign, and the cases mix the
 * two forms. No state is shared: each test parses lists of its own.
 */
#include <gtest/gtest.h>

#include "win16/boot/options.h"

namespace win16::boot {
namespace {

TEST(Options, DrivesDisplayScriptAndSize) {
    auto parsed =
        parse_options({"--drive", "C:=/tmp", "--drive=D:=/", "--script", "s.txt", "--size=100x30",
                       "--transcript", "t.txt", "--help-dir", "/h1", "--help-dir=/h2"});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    const Options& o = parsed.options;
    // Repeated flags add up in the order given. Only the first = ends the flag's name, so
    // "--drive=D:=/" leaves "D:=/" whole.
    EXPECT_EQ(o.drives, (std::vector<std::string>{"C:=/tmp", "D:=/"}));
    EXPECT_EQ(o.display, "headless") << "a script plays on the headless screen by default";
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.transcript, "t.txt");
    EXPECT_EQ(o.columns, 100);
    EXPECT_EQ(o.rows, 30);
    EXPECT_EQ(o.windows, "") << "the environment's default";
    EXPECT_EQ(parse_options({"--windows", "D:\\WIN"}).options.windows, "D:\\WIN");
    EXPECT_EQ(o.help_dirs, (std::vector<std::string>{"/h1", "/h2"}));
}

TEST(Options, MistakesAreReportedNotGuessed) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 1001x25 is one past the limit of 1000 a side, and 99999999999 is more than a 32-bit int
    // holds, so it must be refused and not wrap round to a plausible size.
    const Case cases[] = {
        {{"--drive"}, "--drive needs"},
        {{"--display", "x11"}, "--display takes"},
        {{"--size", "80"}, "--size takes"},
        {{"--size", "0x25"}, "--size takes"},
        {{"--size", "1001x25"}, "--size takes"},
        {{"--size", "80x99999999999"}, "--size takes"},
        {{"--help-dir"}, "--help-dir needs"},
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--windows"}, "--windows needs"},
        {{"--windows="}, "--windows needs"},
        {{"--size", "1200x25"}, "at most 1000x1000 character cells"},
        {{"--display", "offscreen", "--size", "16385x600", "--script", "s"}, "--size takes"},
        // Invisible screens and transcripts need a script: without one nothing would end.
        {{"--display", "headless"}, "--display headless is an invisible screen"},
        {{"--display=offscreen", "--size", "800x600"}, "--display offscreen is an invisible"},
        {{"--transcript", "t.txt"}, "--transcript writes what a script saw"},
        {{"--scale", "0"}, "--scale takes"},
        {{"--scale", "9"}, "--scale takes"},
        {{"--scale", "2x"}, "--scale takes"},
    };
    for (const Case& c : cases) {
        auto parsed = parse_options(c.args);
        // An assert, because the next line dereferences error. The message reads args[0], so a
        // case needs at least one argument.
        ASSERT_TRUE(parsed.error) << c.args[0];
        EXPECT_NE(parsed.error->find(c.says), std::string::npos) << *parsed.error;
    }
}

TEST(Options, PixelDisplaysTakeTheirSizeInPixels) {
    auto parsed = parse_options({"--display", "offscreen", "--size", "1024x768", "--script", "s"});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.options.display, "offscreen") << "a display given holds for a script too";
    // The fields named for cells hold pixels here. 1024 passes although 1200x25 is refused above,
    // so the upper limit depends on the display.
    EXPECT_EQ(parsed.options.columns, 1024);
    EXPECT_EQ(parsed.options.rows, 768);
    // Each side from 1, as for the script's resize step.
    auto small = parse_options({"--display", "offscreen", "--size", "1x1", "--script", "s"});
    ASSERT_FALSE(small.error) << *small.error;
    EXPECT_EQ(small.options.columns, 1);
    auto window = parse_options({"--display=window", "--scale=2"});
    ASSERT_FALSE(window.error) << *window.error;
    EXPECT_EQ(window.options.scale, 2);
    EXPECT_FALSE(window.options.size_given) << "the window then takes what fits the desktop";
    // The last --display given holds, so one given after scripts/run's choice wins.
    EXPECT_EQ(parse_options({"--display", "auto", "--display", "tty"}).options.display, "tty");
}

TEST(Options, TerminalIsTheDefaultDisplay) {
    // An empty list is valid input: the terminal is visible and needs no script.
    auto parsed = parse_options({});
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(parsed.options.display, "tty");
    EXPECT_NE(usage("zelvan").find("--drive X:=DIR"), std::string::npos);
}

} // namespace
} // namespace win16::boot
