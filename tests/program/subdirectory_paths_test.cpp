// The subdirectory commands never build a path past its 128-byte buffer, never build one
// from anything but the fetched directory, and never read an entry past their own buffer:
// each such case is reported with the command's failure text and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <msdos.h>

#include "tests/program/subdirectory_scene.h"
#include "zelvan/dirwin/dirwin.h"

namespace {

using namespace subdirectory_test;
using zelvan_test::check;
using zelvan_test::directory_window;
using zelvan_test::run_zelvan;
using Lines = std::vector<std::string>;

// "C:\WORK\" and the name: 127 characters, the most a path buffer holds, or one more. The
// detours through the parent keep each a path that the disk would take.
std::string detours() {
    std::string text;
    for (int i = 0; i < 14; ++i)
        text += "..\\WORK\\";
    return text;
}
const std::string fits = detours() + "newname";
const std::string one_over = detours() + "newname8";

// A name pasted whole into the dialog's edit control, which is too narrow to type it.
zelvan_test::Calls::value_type paste(const char* caption, int id, const std::string& text) {
    return {"paste", check([=] {
                ASSERT_EQ(std::string("C:\\WORK\\").size() + fits.size(), 127u);
                SetDlgItemText(dialog(caption), id, text.c_str());
            })};
}

TEST(SubdirectoryPaths, ATypedNameThatOverflowsThePathIsRefusedAtTheFirstByteTooMany) {
    struct Case {
        const char* steps;
        const char* caption;
        int id;
        std::string name;
        const char* expect; // steps after OK
        Lines holds;
        Lines shown;
    } cases[] = {
        {R"(menu "&Disk" "&Make Subdir")",
         "New Sub-Directory",
         119,
         fits,
         "",
         {"a.txt", "full/", "newname/", "old/"},
         {}},
        {R"(menu "&Disk" "&Make Subdir")",
         "New Sub-Directory",
         119,
         one_over,
         R"(expect box "Problem Making Sub-Directory" "ERROR" MB_SYSTEMMODAL
            answer OK)",
         Scene::as_made(),
         {R"(box "Problem Making Sub-Directory" "ERROR" MB_SYSTEMMODAL owner="Zelvan")"}},
        {R"(click #11 "[old]"
            menu "&Disk" "Re&name Subdir")",
         "Rename Sub-Directory",
         120,
         fits,
         "",
         {"a.txt", "full/", "newname/"},
         {}},
        {R"(click #11 "[old]"
            menu "&Disk" "Re&name Subdir")",
         "Rename Sub-Directory",
         120,
         one_over,
         R"(expect box "Problem renaming Sub-Director" "ERROR" MB_SYSTEMMODAL
            answer OK)",
         Scene::as_made(),
         {R"(box "Problem renaming Sub-Director" "ERROR" MB_SYSTEMMODAL owner="Zelvan")"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.caption) + " " + std::to_string(k.name.size()));
        Scene s;
        auto r = run_zelvan(s.env,
                            std::string(open_work) + k.steps + R"(
            expect dialog ")" + k.caption +
                                R"("
            call paste
            click "OK"
        )" + k.expect + R"(
            expect-not window ")" +
                                k.caption + R"("
        )",
                            {paste(k.caption, k.id, k.name)});
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), k.shown);
        EXPECT_EQ(s.holds("."), Lines{"WORK/"});
        EXPECT_EQ(s.holds(), k.holds);
    }
}

// A current directory longer than a window's title (here left behind by a check) is not
// the window's directory: each command is refused before it asks anything, the window
// goes back to its own directory, and nothing is made, removed or renamed, there or in
// the window's directory.
TEST(SubdirectoryPaths, ACurrentDirectoryTooLongToFetchBuildsNoPath) {
    const std::string deep = "AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF/GGGG";
    const Lines refused = {
        R"(box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL owner="C:\WORK")"};
    for (const char* item : {"&Make Subdir", "&Remove Subdir", "Re&name Subdir"}) {
        SCOPED_TRACE(item);
        Scene s;
        s.c.dir(deep);
        s.c.dir(deep + "/old");
        auto r = run_zelvan(s.env, std::string(open_work) + R"(
            click #11 "[old]"
            call deep
            menu "&Disk" ")" + item + R"("
            expect box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL
            answer OK
            expect active "C:\WORK"
            expect list #11 "[..]" "[full]" "[old]"
        )",
                            {{"deep", check([&] {
                                  std::string dos = "C:\\" + deep;
                                  for (char& ch : dos)
                                      ch = ch == '/' ? '\\' : ch;
                                  ASSERT_EQ(dos_chdir(dos.c_str()), 0);
                                  char fetched[60];
                                  ASSERT_NE(dos_getcwd(fetched, sizeof fetched), 0)
                                      << "too long to fetch";
                              })}});
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), refused);
        EXPECT_EQ(s.holds(), Scene::as_made());
        EXPECT_EQ(s.holds(deep), Lines{"old/"});
    }
}

// Entries that no fill gives: brackets around nothing, and one longer than the buffer
// that an entry is read into. Neither is asked about nor offered for renaming.
TEST(SubdirectoryPaths, AnEntryThatNamesNoSubdirectoryIsRefusedUnread) {
    struct Case {
        const char* item;
        std::string shown;
    } commands[] = {
        {"&Remove Subdir",
         R"(box "Problem removing Sub-Diretory" "ERROR" MB_SYSTEMMODAL owner="C:\WORK")"},
        {"Re&name Subdir",
         R"(box "Problem renaming Sub-Director" "ERROR" MB_SYSTEMMODAL owner="C:\WORK")"},
    };
    for (const Case& command : commands) {
        for (const std::string& entry : {std::string("[]"), "[" + std::string(130, 'x') + "]"}) {
            SCOPED_TRACE(std::string(command.item) + " " + entry);
            Scene s;
            auto r = run_zelvan(s.env,
                                std::string(open_work) + R"(
                call entry
                menu "&Disk" ")" + command.item +
                                    R"("
                expect box ")" + command.shown.substr(5, command.shown.find('"', 5) - 5) +
                                    R"(" "ERROR"
                answer OK
                expect list #11 "[..]" "[full]" "[old]"
            )",
                                {{"entry", check([&entry] {
                                      HWND list =
                                          GetDlgItem(directory_window("C:\\WORK"), ID_DIRLIST);
                                      LRESULT at =
                                          SendMessage(list, LB_ADDSTRING, 0,
                                                      reinterpret_cast<LPARAM>(entry.c_str()));
                                      ASSERT_GE(at, 0);
                                      SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
                                  })}});
            EXPECT_EQ(r.status, 0) << r.report;
            EXPECT_EQ(boxes(r.transcript), Lines{command.shown});
            EXPECT_EQ(r.transcript.find("dialog "), std::string::npos);
            EXPECT_EQ(s.holds("."), Lines{"WORK/"});
            EXPECT_EQ(s.holds(), Scene::as_made());
        }
    }
}

} // namespace
