// The accessories as a person meets them, through the scripted user: the file's text in a
// window of its own, its scrolling, and what it says when it cannot show a file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>

#include "tests/support/headless.h"
#include "win16/script/scripted_user.h"

namespace {

using win16::test::Headless;
using win16::test::TempDir;
using win16::user::script::ScriptedUser;
using win16::user::script::Step;
using win16::user::script::StepResult;

// A program that starts an accessory and runs the message loop, as any program would.
int start_then_loop(const std::string& command_line) {
    // A WinExec result below 32 is an error code. Adding 100 keeps it recognisable in the
    // program's return value: error 2 comes back as 102.
    UINT result = WinExec(command_line.c_str(), SW_SHOW);
    if (result < 32)
        return 100 + static_cast<int>(result);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "line %03d\n", i);
        text += line;
    }
    return text;
}

class Viewer : public ::testing::Test {
protected:
    // The drive mapping needs the path of c, so c has to be declared, and thus constructed, before
    // env.
    Viewer() : env(80, 25, {"C:=" + c.path().string()}) {}
    // Runs the accessory under a script; `call look` keeps the screen in `screens`.
    // `call NAME` sends the viewer titled `title` the message of that name.
    win16::user::script::ScriptOutcome
    run(const std::string& command_line, const std::string& script, const std::string& title = {}) {
        // Makes a step handler for one message. The title and message are captured by value
        // because the handler outlives this call, and the window is looked up when the step runs,
        // since no viewer exists yet while the map is being built.
        auto send = [title](UINT message, WPARAM wParam) {
            return [title, message, wParam](ScriptedUser&, const Step&) {
                HWND hwnd = FindWindow(nullptr, title.c_str());
                if (hwnd == 0)
                    return StepResult::fail("no viewer " + title);
                // SendMessage returns once the window procedure has handled the message, so the
                // step reports success only after the viewer has acted on it.
                SendMessage(hwnd, message, wParam, 0);
                return StepResult::ok();
            };
        };
        // These names are what a script writes after "call". For the wheel, one notch is 120 and a
        // negative value turns it down; the cast through uint16_t makes -120 into 65416, which
        // keeps the sign within the low sixteen bits however wide WPARAM is.
        std::map<std::string, win16::user::script::StepHandler> calls{
            {"look",
             [this](ScriptedUser& user, const Step&) {
                 // Screens are kept in the order of the look steps, so the tests index them by
                 // counting those steps in their scripts.
                 screens.push_back(user.screen());
                 return StepResult::ok();
             }},
            {"right-end", send(WM_HSCROLL, SB_BOTTOM)},
            {"left-end", send(WM_HSCROLL, SB_TOP)},
            {"wheel-down",
             send(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<std::uint16_t>(-120)))},
            {"bar-bottom", send(WM_VSCROLL, SB_BOTTOM)},
            {"bar-page-up", send(WM_VSCROLL, SB_PAGEUP)},
        };
        return win16::user::script::run_script(
            env.environment().user(), script, [&] { return start_then_loop(command_line); },
            std::chrono::milliseconds(5000), std::move(calls));
    }
    static bool shows(const std::string& screen, const std::string& text) {
        return screen.find(text) != std::string::npos;
    }
    TempDir c;
    Headless env;
    std::vector<std::string> screens;
};

TEST_F(Viewer, ShowsTheFileUnderItsNameAndScrollsWithTheKeys) {
    // A hundred lines are four times the screen's 25 rows, so the first and the last line can
    // never be in view together.
    c.file("DOCS/readme.txt", numbered_lines(100));
    auto r = run("C:\\WINDOWS\\NOTEPAD.EXE C:\\DOCS\\readme.txt", R"(
        expect window "Notepad - README.TXT"
        call look
        key PageDown
        call look
        key End
        call look
        key Up
        call look
        key Home
        call look
        key Alt+F4
        expect-not window "Notepad - README.TXT"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    // This has to be an ASSERT: the lines below index screens, and a script that stopped early
    // would leave fewer than five.
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_TRUE(shows(screens[0], "line 001"));
    EXPECT_FALSE(shows(screens[0], "line 100"));
    EXPECT_FALSE(shows(screens[1], "line 001")) << screens[1];
    EXPECT_TRUE(shows(screens[1], "line 030"));
    EXPECT_TRUE(shows(screens[2], "line 100")) << screens[2];
    EXPECT_FALSE(shows(screens[3], "line 100")) << "one line up from the end";
    EXPECT_TRUE(shows(screens[3], "line 099"));
    EXPECT_TRUE(shows(screens[4], "line 001"));
}

TEST_F(Viewer, TheScrollBarsAndTheWheelMoveWhatIsShown) {
    // The first line is 150 dashes and END, 153 characters on a screen of 80 columns, so END
    // starts out of view. The numbered lines follow from the file's second line on.
    c.file("wide.txt", std::string(150, '-') + "END\n" + numbered_lines(60));
    // left-end has to come before the wheel step: with the view still at the far right, the short
    // numbered lines would be out of sight and the later looks would find none of them.
    auto r = run("C:\\WINDOWS\\NOTEPAD.EXE wide.txt", R"(
        expect window "Notepad - WIDE.TXT"
        call look
        call right-end
        call look
        call left-end
        call wheel-down
        call look
        call bar-bottom
        call look
        call bar-page-up
        call look
    )",
                 "Notepad - WIDE.TXT");
    ASSERT_EQ(r.status, 0) << r.report;
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_FALSE(shows(screens[0], "END"));
    EXPECT_TRUE(shows(screens[1], "---END")) << screens[1];
    EXPECT_FALSE(shows(screens[1], "line 001")) << "scrolled past the short lines' ends";
    EXPECT_FALSE(shows(screens[2], "-----")) << "three lines down, the long one is gone";
    EXPECT_TRUE(shows(screens[2], "line 003"));
    EXPECT_FALSE(shows(screens[2], "line 002"));
    EXPECT_TRUE(shows(screens[3], "line 060"));
    EXPECT_FALSE(shows(screens[4], "line 060"));
}

TEST_F(Viewer, WriteShowsTheTextOfAWriteDocument) {
    // The document is a header of 128 bytes, then the text, then bytes that are not text.
    std::string bytes(128, '\0');
    std::string text = "Dear reader,\r\nthis is Write.\r\n";
    bytes[0] = '\x31';
    bytes[1] = '\xBE';
    // Holds the offset just past the text: 128 + 30 = 158, where FORMATTING begins. Only this one
    // byte is set, so the sum must stay below 256 and the text below 128 characters.
    bytes[14] = static_cast<char>(128 + text.size());
    c.file("notes.wri", bytes + text + "FORMATTING");
    auto r = run("C:\\WINDOWS\\WRITE.EXE C:\\notes.wri", R"(
        expect window "Write - NOTES.WRI"
        call look
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(shows(screens[0], "Dear reader,"));
    EXPECT_TRUE(shows(screens[0], "this is Write."));
    EXPECT_FALSE(shows(screens[0], "FORMATTING"));
}

TEST_F(Viewer, AFileItCannotShowIsReportedAndTheWindowCloses) {
    c.dir("DOCS");
    // Extends the file to 8388609 bytes, one more than 8 MiB, without building its contents in
    // memory.
    std::filesystem::resize_file(c.file("big.log"), (std::uintmax_t{8} << 20) + 1);
    struct Case {
        const char* command_line;
        const char* title;
        const char* text;
    };
    // In order: a missing file in a directory that exists, a file in a missing directory, a
    // directory given as the file, and a file that is too large. The first two expect the same
    // wording, the others their own.
    const Case cases[] = {
        {"C:\\WINDOWS\\NOTEPAD.EXE C:\\DOCS\\gone.txt", "Notepad - GONE.TXT",
         "Cannot find the file C:\\DOCS\\GONE.TXT."},
        {"C:\\WINDOWS\\NOTEPAD.EXE C:\\NODIR\\x.txt", "Notepad - X.TXT",
         "Cannot find the file C:\\NODIR\\X.TXT."},
        {"C:\\WINDOWS\\WRITE.EXE C:\\DOCS", "Write - DOCS", "Cannot open the file C:\\DOCS."},
        {"C:\\WINDOWS\\NOTEPAD.EXE big.log", "Notepad - BIG.LOG",
         "The file C:\\BIG.LOG is too large for Notepad."},
    };
    for (const Case& k : cases) {
        // The message box is captioned with the title's first word: "Notepad - GONE.TXT" is cut at
        // index 7 and gives "Notepad".
        std::string caption = std::string(k.title).substr(0, std::string(k.title).find(' '));
        auto r = run(k.command_line, std::string("expect window \"") + k.title + "\"\n" +
                                         "expect box \"" + k.text + "\" \"" + caption +
                                         "\" MB_ICONEXCLAMATION\n" + "answer OK\n" +
                                         "expect-not window \"" + k.title + "\"\n");
        // EXPECT lets the remaining cases run after one fails, and the command line in the message
        // tells which one it was.
        EXPECT_EQ(r.status, 0) << k.command_line << "\n" << r.report;
    }
}

TEST_F(Viewer, WithoutAFileItIsUntitledAndEmpty) {
    // The raw string needs its own delimiter because the script contains (Untitled)" and a plain
    // one would end at that parenthesis and quote.
    auto r = run("C:\\WINDOWS\\NOTEPAD.EXE", R"script(
        expect window "Notepad - (Untitled)"
        menu "&File" "E&xit"
        expect-not window "Notepad - (Untitled)"
    )script");
    EXPECT_EQ(r.status, 0) << r.report;
}

} // namespace
