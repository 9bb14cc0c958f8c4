// Help and the About box from the frame window's Help menu: what the program asks of the
// help engine, what the user then sees, and the About box closed every way it can be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/program/zelvan_run.h"
#include "win16/help/help_engine.h"
#include "win16/kernel/kernel.h"

namespace {

using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

// Gives the form Headless takes for a drive: the letter C and a folder /tmp/x become "C:=/tmp/x".
std::string drive(char letter, const TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

// The help engine finds the program's help file where the source tree keeps it.
void use_shipped_help(Headless& env) {
    const char* source = std::getenv("ZELVAN_SOURCE_DIR");
    // ASSERT_NE returns at once, so a null pointer does not reach the path below. It leaves this
    // helper only; the calling test goes on.
    ASSERT_NE(source, nullptr) << "the tests run with ZELVAN_SOURCE_DIR set";
    env.environment().help().set_library({std::filesystem::path(source) / "zelvan" / "help"});
}

// The transcript's lines that start with "help " or "exit ", in order.
std::string help_lines(const std::string& transcript) {
    std::string out;
    std::size_t at = 0;
    while (at < transcript.size()) {
        std::size_t end = transcript.find('\n', at);
        // For a last line without a newline, end is npos and the length is larger than what
        // remains; substr then stops at the end of the text.
        std::string line = transcript.substr(at, end - at);
        if (line.rfind("help ", 0) == 0 || line.rfind("exit ", 0) == 0)
            out += line + "\n";
        // The npos case needs its own branch: npos + 1 wraps to 0, which would start the loop
        // again from the first line.
        at = end == std::string::npos ? transcript.size() : end + 1;
    }
    return out;
}

// The tail that help_lines gives for each run that ends normally. It is compared as one string, so
// the order counts: the program's own file first, then the platform's, then the exit code. The
// program's file is named bare here even when HELP_INDEX named it with its full path.
const char* const quits_and_exit = "help \"ruzaduvo.vaz\" HELP_QUIT\n"
                                   "help \"winhelp.hlp\" HELP_QUIT\n"
                                   "exit 0\n";

TEST(Help, BothQuitsComeOnEveryWayOutWhetherOrNotHelpWasOpened) {
    const char* const ways_out[] = {
        "menu \"&File\" \"E&xit\"\n", "key Alt+F4\n",
        "", // the script's end closes the frame from its system menu
    };
    // Each way out gets a fresh folder and environment, so the transcript compared holds one run
    // alone and the exit of one pass can't show up in the next.
    for (const char* way : ways_out) {
        TempDir c;
        Headless env(80, 25, {drive('C', c)}, c.path().string());
        auto r = run_zelvan(env, std::string(way) + "expect exit 0\n");
        EXPECT_EQ(r.status, 0) << way << r.report;
        EXPECT_EQ(help_lines(r.transcript), quits_and_exit) << way;
    }
}

TEST(Help, HelpOnHelpNamesThePlatformsFileBareAndShowsHowToUseHelp) {
    TempDir c;
    c.dir("WORK");
    Headless env(80, 25, {drive('C', c)}, (c.path() / "WORK").string());
    // The window is expected without a call to use_shipped_help, so this command must not depend
    // on the program's own help folder. The click on the frame comes before the File menu because
    // the help window has just been opened over it.
    auto r = run_zelvan(env, R"(
        menu "&Help" "H&elp on help"
        expect window "How to Use Help"
        click-window "Zelvan"
        menu "&File" "E&xit"
        expect exit 0
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(help_lines(r.transcript),
              std::string("help \"winhelp.hlp\" HELP_HELPONHELP\n") + quits_and_exit);
}

// The program names its help file in the start directory; a root already ends in its
// backslash.
TEST(Help, TheIndexNamesTheFileInTheStartDirectory) {
    struct Case {
        const char* start; // below the drive's folder
        const char* path;
    };
    // The second case catches a separator added without a look at what is there: "C:\" plus
    // "\ruzaduvo.vaz" would give two backslashes in a row.
    const Case cases[] = {{"WORK", "C:\\WORK\\ruzaduvo.vaz"}, {"", "C:\\ruzaduvo.vaz"}};
    for (const Case& k : cases) {
        TempDir c;
        c.dir("WORK");
        // Joining an empty start adds no more than a trailing separator, so the second case starts
        // in the drive's own folder, which the program sees as C:\.
        Headless env(80, 25, {drive('C', c)}, (c.path() / k.start).string());
        use_shipped_help(env);
        // No exit is asked for here. The end of the script closes the frame, and that is where the
        // quit and exit lines expected below come from.
        auto r = run_zelvan(env, R"(
            menu "&Help" "&Help on Zelvan"
            expect window "Zelvan Help"
        )");
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(help_lines(r.transcript),
                  "help \"" + std::string(k.path) + "\" HELP_INDEX\n" + quits_and_exit);
    }
}

TEST(Help, TheHelpWindowShowsTheHelpFileAndScrollsThroughIt) {
    TempDir c;
    c.dir("WORK");
    Headless env(80, 25, {drive('C', c)}, (c.path() / "WORK").string());
    use_shipped_help(env);
    std::string first, later;
    // The screens are copied by calls in the middle of the script, since the help window is no
    // longer there to look at once run_zelvan has returned. The lambdas hold references, so both
    // strings and env must outlive the run.
    auto r = run_zelvan(env, R"(
        menu "&Help" "&Help on Zelvan"
        expect window "Zelvan Help"
        call first
        key End
        call later
    )",
                        {{"first", check([&] { first = env.screen(); })},
                         {"later", check([&] { later = env.screen(); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    // The help file's preface and contents, and at its end the keys.
    EXPECT_NE(first.find("Zelvan is a file manager."), std::string::npos) << first;
    EXPECT_NE(first.find("Contents"), std::string::npos) << first;
    EXPECT_NE(first.find("Copying and moving files"), std::string::npos) << first;
    EXPECT_NE(later.find("Ctrl+W and Ctrl+N work"), std::string::npos) << later;
    // The preface must be gone after End. Without this check the test would also pass if the whole
    // file fitted the window and nothing had scrolled.
    EXPECT_EQ(later.find("Zelvan is a file manager."), std::string::npos) << later;
}

TEST(Help, AHelpFileThatIsNowhereIsReportedAndOpensNoWindow) {
    TempDir c, empty;
    c.dir("WORK");
    Headless env(80, 25, {drive('C', c)}, (c.path() / "WORK").string());
    // The library is an empty folder and WORK holds no help file either, so the search fails in
    // both places. Opening a directory window after the box shows that the program still takes
    // commands.
    env.environment().help().set_library({empty.path()});
    auto r = run_zelvan(env, R"(
        menu "&Help" "&Help on Zelvan"
        expect box "Cannot find the help file C:\WORK\ruzaduvo.vaz." "Help" MB_ICONEXCLAMATION
        answer OK
        expect-not window "Zelvan Help"
        menu "&File" "&Window"
        expect active "C:\WORK"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    // The box must belong to the frame window, which the script's expect line does not ask.
    EXPECT_NE(r.transcript.find("owner=\"Zelvan\""), std::string::npos) << r.transcript;
}

TEST(About, ClosesTheSameWayWithOkEscapeAndItsSystemMenu) {
    const char* const closes[] = {
        "click \"OK\"\n",
        "key Enter\n",
        "key Escape\n",
        "key Alt+Space\nchoose \"Close\"\n",
    };
    for (const char* close : closes) {
        TempDir c;
        Headless env(80, 25, {drive('C', c)}, c.path().string());
        // With -1 in all three, calls that never ran can't pass: during would be -1 where before +
        // 1 is 0.
        int before = -1, during = -1, after = -1;
        std::string screen;
        // The counts are compared as differences from `before`, so the test needn't know how many
        // procedure instances the program already holds. The open dialog must add exactly one, and
        // each way of closing it must give that one back.
        auto& kernel = env.environment().kernel();
        auto r = run_zelvan(env,
                            "call before\n"
                            "menu \"&Help\" \"&About Zelvan\"\n"
                            "expect dialog \"About Zelvan\"\n"
                            "expect text #112 \"Kestal Software 7 Lantern Yard Orvik OV3 2KD\"\n"
                            "call during\n" +
                                std::string(close) +
                                "expect-not dialog \"About Zelvan\"\n"
                                "call after\n"
                                "menu \"&File\" \"&Window\"\n"
                                "expect active \"C:\\\"\n",
                            {{"before", check([&] { before = kernel.live_proc_instances(); })},
                             {"during", check([&] {
                                  during = kernel.live_proc_instances();
                                  // Taken while the dialog is up; after the close its text would
                                  // no longer be on the screen.
                                  screen = env.screen();
                              })},
                             {"after", check([&] { after = kernel.live_proc_instances(); })}});
        EXPECT_EQ(r.status, 0) << close << r.report;
        EXPECT_EQ(during, before + 1) << close;
        EXPECT_EQ(after, before) << close << "the procedure instance is freed";
        EXPECT_NE(r.transcript.find("dialog \"About Zelvan\"\n"), std::string::npos);
        // The name, the version and the publisher's address, wrapped within the box.
        for (const char* shown :
             {"Zelvan", "Version 1.1", "Kestal Software", "7 Lantern Yard", "Orvik OV3 2KD", "OK"})
            EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    }
}

} // namespace
