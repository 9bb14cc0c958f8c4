// How message boxes look on an 80 x 25 screen: their icons, their text on several lines,
// their place, the program's boxes whole, and what the steps report when another box is up.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/user/msgbox/message_box_fixture.h"

namespace {

using namespace box_test;
using win16::user::script::run_script;

// Checks what a message box puts on the text screen and how the script reports it. Where the look
// matters, a script expects the box, dumps the screen and answers while the program side calls
// MessageBox. The transcript then holds a line describing the box as well as the screen rows, so a
// search has to keep the two apart. The fixture's environment serves several boxes in one test,
// hence the shutdown between them; the last test makes a new environment for each step instead.
TEST_F(MessageBoxes, EachIconShowsDistinctly) {
    struct Case {
        UINT style;
        const char* mark;
    } cases[] = {
        {MB_OK, nullptr},         {MB_ICONHAND, " X "},
        {MB_ICONQUESTION, " ? "}, {MB_ICONEXCLAMATION, " ! "},
        {MB_ICONASTERISK, " i "},
    };
    std::vector<std::string> rows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto r = ask("expect box \"Look here\" \"Icon\"\ndump\nanswer OK\n", "Look here", "Icon",
                     c.style);
        ASSERT_EQ(r.status, 0) << r.report;
        std::istringstream lines(r.transcript);
        std::string line, row;
        // The transcript also quotes the box's text in a line that starts with "box "; that line
        // is skipped, so row ends up as the last screen row holding the text, where the icon is
        // looked for.
        while (std::getline(lines, line)) {
            if (line.find("Look here") != std::string::npos && line.find("box ") != 0)
                row = line;
        }
        ASSERT_FALSE(row.empty()) << r.transcript;
        // The marks are compared as pointers, which works because both come from the same table
        // and differ in text. For MB_ICONHAND the row must hold " X " and none of the other three;
        // for MB_OK, whose mark is null, none of the four may show.
        for (const Case& other : cases) {
            if (other.mark != nullptr) {
                EXPECT_EQ(row.find(other.mark) != std::string::npos, other.mark == c.mark) << row;
            }
        }
        for (const std::string& seen : rows)
            EXPECT_NE(seen, row);
        rows.push_back(row);
        env.environment().user().shutdown();
    }
}

// The owner is 0 in the first round and the handle of an already destroyed window in the second.
// Both must come out alike: the box shows, the transcript says owner=none, and the host, which was
// not named as owner, is enabled afterwards.
TEST_F(MessageBoxes, BoxWithoutOwnerOrWithAGoneOwnerStillShows) {
    for (bool stale : {false, true}) {
        SCOPED_TRACE(stale);
        answers.clear();
        auto r = run_script(env.environment().user(),
                            "expect box \"Alone\" \"Nobody\"\nanswer OK\n", [&] {
                                HWND host = make_host();
                                HWND owner = 0;
                                if (stale) {
                                    owner = CreateWindow("Host", "Gone", WS_POPUP, 0, 0, 10, 10, 0,
                                                         0, instance, nullptr);
                                    DestroyWindow(owner);
                                }
                                answers.push_back(MessageBox(owner, "Alone", "Nobody", MB_OK));
                                EXPECT_TRUE(IsWindowEnabled(host));
                                run_main_loop();
                                return 0;
                            });
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(answers, std::vector<int>{IDOK});
        EXPECT_NE(r.transcript.find("box \"Alone\" \"Nobody\" MB_OK owner=none"), std::string::npos)
            << r.transcript;
        env.environment().user().shutdown();
    }
}

TEST_F(MessageBoxes, TextKeepsItsLineFeedsWrapsLongLinesAndTheBoxIsCentred) {
    BoxWatcher watcher;
    env.environment().add_observer(&watcher);
    // The script holds a backslash and an n inside single quotes, while MessageBox gets a real
    // line feed; the step has to match the two.
    auto r = ask("expect box 'first line\\nsecond line' \"Lines\"\ndump\nanswer OK\n",
                 "first line\nsecond line", "Lines", MB_ICONEXCLAMATION);
    ASSERT_EQ(r.status, 0) << r.report;
    std::vector<std::string> screen;
    // The first transcript line describes the box and is cut off, so that the search below finds
    // the text on the screen and not in that description.
    std::istringstream dump(r.transcript.substr(r.transcript.find('\n') + 1));
    for (std::string line; std::getline(dump, line);)
        screen.push_back(line);
    auto row_of = [&](const char* text) {
        for (std::size_t i = 0; i < screen.size(); ++i) {
            if (screen[i].find(text) != std::string::npos)
                return std::pair{i, screen[i].find(text)};
        }
        return std::pair{screen.size(), std::string::npos};
    };
    auto [first_row, first_at] = row_of("first line");
    auto [second_row, second_at] = row_of("second line");
    ASSERT_LT(second_row, screen.size()) << r.transcript;
    EXPECT_EQ(second_row, first_row + 1) << r.transcript;
    EXPECT_EQ(second_at, first_at) << "the second line starts right under the first\n"
                                   << r.transcript;
    RECT box = watcher.rect;
    // The screen is 640 by 400 pixels, 80 columns of 8 and 25 rows of 16, so its centre is at 320,
    // 200. The box may be off by one cell each way.
    EXPECT_LE(std::abs((box.left + box.right) / 2 - 320), 8);
    EXPECT_LE(std::abs((box.top + box.bottom) / 2 - 200), 16);
    env.environment().user().shutdown();

    std::string words;
    // The words take 10 * 6 + 20 * 7 = 200 characters, far more than 80 columns, so the text has
    // to break. In the search below, the space on both sides keeps "word1" from being found in
    // "word10".
    for (int i = 0; i < 30; ++i)
        words += "word" + std::to_string(i) + " ";
    r = ask("expect box \"" + words + "\" \"Long\"\ndump\nanswer OK\n", words.c_str(), "Long",
            MB_OK);
    ASSERT_EQ(r.status, 0) << r.report;
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(r.transcript.find(" word" + std::to_string(i) + " "), std::string::npos)
            << i << r.transcript;
    EXPECT_GE(watcher.rect.left, 0);
    EXPECT_LE(watcher.rect.right, 640);
    env.environment().remove_observer(&watcher);
}

// The last case puts a caption of 46 characters over a text of 12, so a box made only as wide as
// its text and buttons could cut the caption short.
TEST_F(MessageBoxes, TheProgramsBoxesShowWhole) {
    struct Case {
        const char* text;
        const char* caption;
        UINT style;
        const char* answer;
        std::vector<std::string> buttons;
    } cases[] = {
        {"Problem Deleting File", "ERROR", MB_SYSTEMMODAL, "OK", {"OK"}},
        {"No item selected", "ERROR", MB_ICONEXCLAMATION, "OK", {"OK"}},
        {"Unable to execute file.", "Error", MB_ICONEXCLAMATION, "OK", {"OK"}},
        {"filesize error", "filesize", MB_ICONEXCLAMATION, "OK", {"OK"}},
        {"Are you sure?",
         "Remove Sub-Directory",
         MB_ICONQUESTION | MB_OKCANCEL,
         "Cancel",
         {"OK", "Cancel"}},
        {"longname.txt",
         "File already EXISTS! Do you wish to overwrite?",
         MB_SYSTEMMODAL | MB_ICONHAND | MB_YESNO,
         "No",
         {"Yes", "No"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        std::string style = win16::user::script::message_box_style_name(c.style);
        std::string script = std::string("expect box \"") + c.text + "\" \"" + c.caption + "\" " +
                             style + "\ndump\nanswer " + c.answer + "\n";
        auto r = ask(script, c.text, c.caption, c.style);
        ASSERT_EQ(r.status, 0) << r.report;
        std::string screen = r.transcript.substr(r.transcript.find('\n') + 1);
        EXPECT_NE(screen.find(c.text), std::string::npos) << screen;
        EXPECT_NE(screen.find(std::string(" ") + c.caption + " "), std::string::npos) << screen;
        for (const std::string& b : c.buttons)
            EXPECT_NE(screen.find(" " + b + " "), std::string::npos) << b << screen;
        env.environment().user().shutdown();
    }
}

// Each script has one step that cannot hold while this box is up. The status must be 1, which is
// neither of the codes the program can return, 0 or 9, so it tells of the failed step.
TEST(MessageBoxSteps, StepsReportWhatIsUpInstead) {
    struct Case {
        const char* step;
        const char* report;
    } cases[] = {
        {"expect box \"Other\" \"Title\"", "box \"Question?\" \"Title\" MB_OKCANCEL"},
        {"expect box \"Question?\" \"Title\" MB_YESNO", "box \"Question?\" \"Title\" MB_OKCANCEL"},
        {"expect box \"Question?\" \"Title\" MB_MAYBE", "not a message box style: MB_MAYBE"},
        {"answer Maybe", "the box has no button \"Maybe\"; it has \"OK\", \"Cancel\""},
        {"expect dialog \"Title\"", "the input is with box \"Question?\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        win16::test::Headless env;
        auto r = run_script(env.environment().user(), std::string(c.step) + "\n", [] {
            return MessageBox(0, "Question?", "Title", MB_OKCANCEL) == 0 ? 0 : 9;
        });
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.report.find(c.report), std::string::npos) << r.report;
    }
}

} // namespace
