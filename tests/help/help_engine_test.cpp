// WinHelp as a program uses it: a host window asks the help engine for what a step tells it
// to, and the scripted user looks at the help windows and the message boxes that come up.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/help/help_engine.h"
#include "win16/help/help_window.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

namespace {

using win16::test::Headless;
using win16::test::TempDir;
using win16::user::script::ScriptedUser;
using win16::user::script::Step;
using win16::user::script::StepHandler;
using win16::user::script::StepResult;

// One call of WinHelp as a script step asks for it; the call's last argument is 0 for each of
// them.
struct Request {
    const char* file; // null stands for no file
    UINT command;
};

// Globals, because the window procedure has no other way to the test's data. Requests are found by
// index, and results are added in the order in which the calls return.
std::vector<Request> g_requests;
std::vector<BOOL> g_results;

LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_USER:
        // The result is stored only when WinHelp returns, so a call that puts up a message box
        // adds its entry after the box is answered.
        g_results.push_back(WinHelp(hwnd, g_requests[wParam].file, g_requests[wParam].command, 0));
        return 0;
    // Ends the message loop in program() with exit code 0, which the tests expect as the status of
    // the script.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const char* const guide_text = "@title Guide\n"
                               "Start here.\n"
                               "@topic One\n"
                               "First words.\n"
                               "@topic Two\n"
                               "Second words.\n";

// Help windows, by title, top first.
std::vector<std::string> help_titles() {
    std::vector<std::string> titles;
    for (HWND hwnd : win16::help::help_windows(win16::user::system(), "")) {
        char title[128] = "";
        GetWindowText(hwnd, title, sizeof title);
        titles.push_back(title);
    }
    return titles;
}

// The screen's line that shows the help window's first row of text.
std::string first_help_row(Headless& env) {
    std::vector<HWND> open = win16::help::help_windows(win16::user::system(), "");
    if (open.empty())
        return "(no help window)";
    POINT origin{0, 0};
    ClientToScreen(win16::help::help_topic_pane(open.front()), &origin);
    std::string screen = env.screen();
    std::size_t at = 0;
    for (int row = 0; row < origin.y / 16 && at != std::string::npos; ++row)
        at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
}

class HelpEngine : public ::testing::Test {
protected:
    HelpEngine()
        : made(make()), env(80, 25, {"C:=" + c.path().string()}, (c.path() / "WORK").string()) {
        // The library folder starts empty, so a file is found there only when a test has put it
        // in.
        env.environment().help().set_library({library.path()});
    }
    // Returns a value only so that it can run from the initializer list, before env starts.
    bool make() {
        c.file("WORK/guide.hlp", guide_text);
        // The globals outlive a test, so what an earlier one left has to go.
        g_requests.clear();
        g_results.clear();
        return true;
    }

    // The window class is registered anew for each test, since each has an environment of its own.
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = env.instance();
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Host";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // Plays the script; `call askN` makes the host ask for request N.
    win16::user::script::ScriptOutcome run(const std::string& script, std::vector<Request> requests,
                                           std::map<std::string, StepHandler> calls = {}) {
        g_requests = std::move(requests);
        // Steps ask0, ask1 and so on are made from the position in the list, so the order of the
        // requests is what the script refers to.
        for (std::size_t i = 0; i < g_requests.size(); ++i) {
            calls["ask" + std::to_string(i)] = [i](ScriptedUser&, const Step&) {
                // Posted, not sent: the step returns at once and the script can go on to answer a
                // message box that WinHelp is still waiting on.
                PostMessage(host, WM_USER, static_cast<WPARAM>(i), 0);
                return StepResult::ok();
            };
        }
        return win16::user::script::run_script(
            env.environment().user(), script, [this] { return program(); },
            std::chrono::milliseconds(5000), std::move(calls));
    }

    // The program under the script: one host window and a message loop that runs until WM_QUIT.
    // The host is stored before the loop starts, so the ask steps have a window to post to.
    int program() {
        host = CreateWindow("Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200, 0, 0,
                            env.instance(), nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    // Wraps plain code as a step that reports success whatever happens in it; a failed expectation
    // inside marks the test and the script goes on.
    static StepHandler check(std::function<void()> body) {
        return [body = std::move(body)](ScriptedUser&, const Step&) {
            body();
            return StepResult::ok();
        };
    }

    // The order of these members matters, as they are built from top to bottom: the folders come
    // first, then made writes the guide and so creates WORK, and only then does env start with
    // WORK as its current directory. They are destroyed in reverse, so the environment goes before
    // its folders.
    TempDir c, library;
    bool made;
    Headless env;
    // Static, so that the ask steps can reach it while capturing nothing but their index.
    static inline HWND host = 0;
};

TEST_F(HelpEngine, ShowsAFileFoundAtItsDosPathAndTellsOfEveryCall) {
    // Captured while the script runs, because HELP_QUIT has closed the window by the time the
    // checks below are made.
    std::string screen;
    auto r = run(R"(
        call ask0
        expect window "Guide"
        call look
        call ask1
        call ask2
        call ask3
    )",
                 {{"C:\\WORK\\guide.hlp", HELP_INDEX},
                  {"guide.hlp", HELP_SETINDEX},
                  {"guide.hlp", 0x0042},
                  {nullptr, HELP_QUIT}},
                 {{"look", check([&] { screen = env.screen(); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    for (const char* shown :
         {"Guide", "Start here.", "Contents", "One", "Two", "First words.", "Second words."})
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    // The unknown command 0x0042 gives FALSE yet is still written to the transcript, in decimal as
    // 66; a null file name is written as an empty one.
    EXPECT_EQ(g_results, (std::vector<BOOL>{TRUE, TRUE, FALSE, TRUE}));
    EXPECT_NE(r.transcript.find("help \"C:\\WORK\\guide.hlp\" HELP_INDEX\n"
                                "help \"guide.hlp\" HELP_SETINDEX\n"
                                "help \"guide.hlp\" 66\n"
                                "help \"\" HELP_QUIT\n"),
              std::string::npos)
        << r.transcript;
    EXPECT_TRUE(help_titles().empty());
}

TEST_F(HelpEngine, AFileNotAtItsPathIsFoundByItsNameInTheLibrary) {
    // Asked for as manual.hlp in a folder that does not exist: the directory is dropped and the
    // name matched without regard to case.
    library.file("Manual.HLP", "@title Manual\nFrom the library.\n");
    // A decoy: the file at the path asked for must win over one of the same name in the library.
    library.file("guide.hlp", "@title Library guide\n");
    auto r = run(R"(
        call ask0
        expect window "Manual"
        call ask1
        expect window "Guide"
        expect-not window "Library guide"
    )",
                 {{"C:\\NOWHERE\\manual.hlp", HELP_INDEX}, {"C:\\WORK\\GUIDE.HLP", HELP_CONTENTS}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(g_results, (std::vector<BOOL>{TRUE, TRUE}));
}

TEST_F(HelpEngine, AFileThatCannotBeShownGivesTheCallersWindowAMessageAndNoHelpWindow) {
    // The zero byte is what makes this no help text; the explicit length keeps it in the view.
    c.file("bin.hlp", std::string_view("\x3F\x5F\x03\0\x01", 5));
    c.file("locked.hlp", "@title Locked\n");
    std::filesystem::permissions(c.path() / "locked.hlp", std::filesystem::perms::none);
    struct Case {
        const char* file;
        const char* says;
    };
    std::vector<Case> cases = {
        {"C:\\nope.hlp", "Cannot find the help file C:\\nope.hlp."},
        {"C:\\bin.hlp", "C:\\bin.hlp is not a help file."},
    };
    if (geteuid() != 0) // the superuser reads what has no permission
        cases.push_back({"C:\\locked.hlp", "Cannot read the help file C:\\locked.hlp."});
    for (const Case& k : cases) {
        // Several scripts run in one environment here, so each round starts its list of results
        // afresh.
        g_results.clear();
        // The box must be answered before WinHelp can return its FALSE; until then the host stays
        // inside the call.
        auto r = run("call ask0\n"
                     "expect box \"" +
                         std::string(k.says) +
                         "\" \"Help\" MB_ICONEXCLAMATION\n"
                         "answer OK\n",
                     {{k.file, HELP_INDEX}});
        EXPECT_EQ(r.status, 0) << k.file << r.report;
        EXPECT_NE(r.transcript.find("owner=\"Host\""), std::string::npos) << r.transcript;
        EXPECT_EQ(g_results, (std::vector<BOOL>{FALSE})) << k.file;
        EXPECT_TRUE(help_titles().empty()) << k.file;
    }
    std::filesystem::permissions(c.path() / "locked.hlp", std::filesystem::perms::owner_all);
}

TEST_F(HelpEngine, QuitClosesTheWindowsOfTheFileNamedWithoutItsDirectory) {
    // One list of titles for each note step: after the guide is closed by its bare name in another
    // case, after the engine's own help is closed too, after both are opened again, and after a
    // quit that names no file and closes both.
    std::vector<std::vector<std::string>> seen;
    auto note = check([&] { seen.push_back(help_titles()); });
    auto r = run(R"(
        call ask0
        expect window "Guide"
        call ask1
        expect window "How to Use Help"
        call ask2
        call note
        call ask3
        call note
        call ask3
        call ask0
        call ask1
        expect window "Guide"
        call note
        call ask4
        call note
    )",
                 {{"C:\\WORK\\guide.hlp", HELP_INDEX},
                  {"winhelp.hlp", HELP_HELPONHELP},
                  {"Guide.Hlp", HELP_QUIT},
                  {"winhelp.hlp", HELP_QUIT},
                  {nullptr, HELP_QUIT}},
                 {{"note", note}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{
                        {"How to Use Help"}, {}, {"How to Use Help", "Guide"}, {}}));
    // Eight calls: asks 0 to 3, ask 3 again with nothing left to close, asks 0 and 1 again, then
    // ask 4.
    EXPECT_EQ(g_results, (std::vector<BOOL>(8, TRUE))) << "a quit with nothing open holds too";
}

TEST_F(HelpEngine, ShowingAFileAgainBringsUpItsWindowWithTheFileReadAgain) {
    std::vector<std::string> titles;
    // The handle is kept from the first showing and compared at the end, so closing the window and
    // opening another would not pass for bringing it up.
    HWND first = 0;
    HWND active = 0;
    auto r = run(
        R"(
        call ask0
        expect window "Guide"
        call keep
        call rewrite
        click-window "Host"
        call ask0
        expect window "Guide, second edition"
        call after
    )",
        {{"C:\\WORK\\guide.hlp", HELP_INDEX}},
        {{"keep",
          check([&] { first = win16::help::help_windows(win16::user::system(), "").front(); })},
         {"rewrite", check([&] { c.file("WORK/guide.hlp", "@title Guide, second edition\n"); })},
         {"after", check([&] {
              // The changed title proves that the file was read again, and the single entry that
              // no second window was made.
              titles = help_titles();
              active = GetActiveWindow();
          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(titles, (std::vector<std::string>{"Guide, second edition"}));
    EXPECT_EQ(active, first) << "the same window, brought up";
}

TEST_F(HelpEngine, HelpOnHelpIsTheEnginesOwnAndNeedsNoFile) {
    std::string screen;
    // The engine's own help is reached in three ways: by HELP_HELPONHELP, whatever file is named;
    // by the name WINHELP.HLP with an ordinary command; and from the menu of another help window.
    // No such file exists in either folder.
    auto r = run(
        R"(
        call ask0
        expect window "How to Use Help"
        call look
        menu "&File" "E&xit"
        expect-not window "How to Use Help"
        call ask1
        expect window "How to Use Help"
        call ask2
        expect window "Guide"
        menu "&Help" "&How to Use Help"
        call count
    )",
        {{"anything.hlp", HELP_HELPONHELP}, {"WINHELP.HLP", HELP_INDEX}, {"guide.hlp", HELP_INDEX}},
        {{"look", check([&] { screen = env.screen(); })},
         {"count", check([] {
              // Top first: the menu brought the help window already open above the guide and did
              // not make a second one.
              EXPECT_EQ(help_titles(), (std::vector<std::string>{"How to Use Help", "Guide"}));
          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(screen.find("Scrolling"), std::string::npos) << screen;
    // No message box came up, so the absent files were not treated as missing.
    EXPECT_EQ(r.transcript.find("box "), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("help \"WINHELP.HLP\" HELP_HELPONHELP"), std::string::npos)
        << "the window's own menu is no call of WinHelp";
}

// A long file: the keys scroll it, a link brings its topic to the top, and a new width
// keeps that topic there.
TEST_F(HelpEngine, KeysScrollAndLinksJump) {
    std::string text = "@title Long\n";
    for (char topic = 'A'; topic <= 'F'; ++topic) {
        text += "@topic Part " + std::string(1, topic) + "\n";
        // The empty line after each sentence keeps the twelve from being joined into one
        // paragraph. Six topics of that length are far taller than the 25-row screen.
        for (int i = 0; i < 12; ++i)
            text += "Line " + std::to_string(i) + " of part " + std::string(1, topic) + ".\n\n";
    }
    c.file("WORK/long.hlp", text);
    std::vector<std::string> rows;
    std::string at_end;
    auto note = check([&] { rows.push_back(first_help_row(env)); });
    // Finds the link in the screen dump and turns its place in the text into a mouse position in
    // pixels.
    auto press_link = [&](ScriptedUser& user, const Step&) {
        std::string screen = env.screen();
        std::size_t at = screen.find("  Part D");
        if (at == std::string::npos)
            return StepResult::fail("no link to part D on screen");
        std::size_t line_start = screen.rfind('\n', at);
        // On the first screen line there is no line feed before the link, so its line starts at 0.
        line_start = line_start == std::string::npos ? 0 : line_start + 1;
        int row = static_cast<int>(
            std::count(screen.begin(), screen.begin() + static_cast<long>(at), '\n'));
        // Columns of the dump are characters; box drawing takes several bytes each.
        std::string before = screen.substr(line_start, at - line_start);
        int column = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a
        // three-byte box character is one column.
        for (unsigned char ch : before)
            column += (ch & 0xC0) != 0x80 ? 1 : 0;
        // The match starts at two blanks, so three columns on is the second letter of "Part".
        // Cells are 8 by 16 pixels: column 1 in row 10 gives the point (32, 160).
        user.press(win16::user::Point{(column + 3) * 8, row * 16});
        return StepResult::ok();
    };
    auto r = run(R"(
        call ask0
        expect window "Long"
        call note
        key PageDown
        call note
        key End
        call end
        key Home
        call note
        call press_link
        call note
        call narrow
        call note
        key Home
        key Tab
        key Tab
        key Enter
        call note
        key Shift+Tab
        key Enter
        call note
    )",
                 {{"long.hlp", HELP_INDEX}},
                 {{"note", note},
                  {"end", check([&] { at_end = env.screen(); })},
                  {"press_link", press_link},
                  {"narrow", check([] {
                       HWND w = win16::help::help_windows(win16::user::system(), "").front();
                       // At 200 pixels, 25 columns, the text wraps anew and the rows above the
                       // topic change, so keeping the old scroll row would not be enough to keep
                       // Part D on top.
                       MoveWindow(w, 0, 0, 200, 300, TRUE);
                   })}});
    EXPECT_EQ(r.status, 0) << r.report;
    // The script has seven note steps; the entries below are read by index, so a script that
    // stopped early must end the test here.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_NE(rows[0].find("Long"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1].find("Long"), std::string::npos) << rows[1];
    EXPECT_NE(at_end.find("Line 11 of part F."), std::string::npos) << at_end;
    // The body lines say "part" in small letters, so only a heading or a link could match; both
    // must have scrolled out of sight.
    EXPECT_EQ(at_end.find("Part E"), std::string::npos) << at_end;
    EXPECT_NE(rows[2].find("Long"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find("Part D"), std::string::npos) << rows[3];
    EXPECT_NE(rows[4].find("Part D"), std::string::npos) << "narrower, the topic stays " << rows[4];
    // Tab goes on from the link last taken.
    EXPECT_NE(rows[5].find("Part F"), std::string::npos) << rows[5];
    // Part D was the link last taken, so two Tabs lead to F although Home had scrolled to the top;
    // counted from the first link they would not get that far. Shift+Tab then goes back one, from
    // F to E.
    EXPECT_NE(rows[6].find("Part E"), std::string::npos) << rows[6];
}

// The button bar: Contents goes to the top, Back retraces, Search finds a topic by the start
// of its heading, History goes to a place shown before, and Alt with a button's letter
// presses it from the text.
TEST_F(HelpEngine, TheButtonBarGoesToTheContentsSearchesGoesBackAndListsTheHistory) {
    std::string text = "@title Long\n";
    for (const char* topic : {"Zebra", "Apple", "Mango"}) {
        text += std::string("@topic ") + topic + "\n";
        for (int i = 0; i < 30; ++i)
            text += std::string("Line ") + std::to_string(i) + " of " + topic + ".\n\n";
    }
    c.file("WORK/long.hlp", text);
    std::vector<std::string> rows;
    auto note = check([&] { rows.push_back(first_help_row(env)); });
    bool back_enabled_at_start = true;
    auto r = run(
        R"(
        call ask0
        expect window "Long"
        call back_state
        key Tab
        key Tab
        key Enter
        call note
        click "Contents"
        call note
        click "Back"
        call note
        click "Search"
        expect dialog "Search"
        expect list #202 "Apple" "Mango" "Zebra"
        set #201 "ma"
        expect selected #202 "Mango"
        key Enter
        expect-not dialog "Search"
        call note
        key Alt+T
        expect dialog "History"
        expect list #202 "Mango" "Apple" "Contents"
        dblclick #202 "Apple"
        call note
        key Alt+B
        call note
        key Down
        call note
    )",
        {{"long.hlp", HELP_INDEX}},
        {{"note", note}, {"back_state", check([&] {
                              HWND w = win16::help::help_windows(win16::user::system(), "").front();
                              back_enabled_at_start = IsWindowEnabled(GetDlgItem(w, 103)) != FALSE;
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_FALSE(back_enabled_at_start) << "Back before any jump";
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_NE(rows[0].find("Apple"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find("Long"), std::string::npos) << "Contents: " << rows[1];
    EXPECT_NE(rows[2].find("Apple"), std::string::npos) << "Back: " << rows[2];
    EXPECT_NE(rows[3].find("Mango"), std::string::npos) << "Search: " << rows[3];
    EXPECT_NE(rows[4].find("Apple"), std::string::npos) << "History: " << rows[4];
    EXPECT_NE(rows[5].find("Mango"), std::string::npos) << "Alt+B: " << rows[5];
    EXPECT_NE(rows[6].find("Line 0 of Mango"), std::string::npos)
        << "the keys scroll the text after a button: " << rows[6];
}

} // namespace
