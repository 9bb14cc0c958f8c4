// The destination dialogs through the scripted user: what they show, browsing by double
// clicks, the text handed to the command, and the return to the directory they opened in.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <msdos.h>

#include "tests/program/file_scene.h"
#include "zelvan/fileops/destination.h"

namespace {

using namespace zelvan_test;
namespace fs = std::filesystem;
using Boxes = std::vector<std::string>;

int current_drive() { return dos_getdrive(); }

class DestinationDialog : public ::testing::TestWithParam<DestinationCommand> {
protected:
    DestinationDialog() {
        scene.c.file("WORK/a.txt", "alpha");
        scene.c.dir("WORK/SUB/DEEPER");
        scene.d.dir("DATA/INNER");
    }
    const DestinationCommand& command() const { return GetParam(); }
    const DESTINATIONDIALOG& dialog() const {
        return command().move ? MoveDestination : CopyDestination;
    }
    // The window on C:\WORK with a.txt selected, and the dialog open.
    std::string open(const std::string& then) const {
        return for_command(command(), R"(
            menu "&File" "&Window"
            expect active "C:\WORK"
            click #12 "a.txt"
            menu "&File" $ITEM
            expect dialog $DIALOG
        )" + then);
    }
    FileScene scene;
};

TEST_P(DestinationDialog, OpensOnTheCurrentDirectoryWithItsSubdirectoriesAndTheDrives) {
    auto r = scene.run(open(R"(
        expect text #112 $LABEL
        expect text $EDIT "C:\WORK"
        expect list $LIST "[-a-]" "[-c-]" "[-d-]" "[..]" "[sub]"
        type "D:\"
        expect text $EDIT "D:\"
        key Tab
        key Enter
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    // The edit box had the focus with its text selected: typing replaced it, and the OK
    // button, next in tab order, took Enter.
    EXPECT_EQ(bytes(scene.d.path() / "a.txt"), "alpha");
}

TEST_P(DestinationDialog, DoubleClicksShowThePathBrowsedAndEveryWayOutReturnsToTheOrigin) {
    for (const char* leave :
         {"click \"CANCEL\"", "key Escape", "key Alt+Space\nchoose \"Close\""}) {
        FileScene s;
        s.c.file("WORK/a.txt", "alpha");
        s.c.dir("WORK/SUB/DEEPER");
        s.d.dir("DATA/INNER");
        auto r = s.run("call d-data\n" + open(for_command(command(), R"(
            dblclick $LIST "[sub]"
            expect text $EDIT "C:\WORK\SUB"
            expect list $LIST "[-a-]" "[-c-]" "[-d-]" "[..]" "[deeper]"
            call in-sub
            dblclick $LIST "[-d-]"
            expect text $EDIT "D:\DATA"
            expect list $LIST "[-a-]" "[-c-]" "[-d-]" "[..]" "[inner]"
        )") + leave + "\ncall back\n"),
                       {{"d-data", check([] { ASSERT_EQ(dos_chdir("D:\\DATA"), 0); })},
                        {"in-sub", check([] { EXPECT_EQ(current_directory(), "C:\\WORK\\SUB"); })},
                        {"back", check([] {
                             EXPECT_EQ(current_drive(), 3);
                             EXPECT_EQ(current_directory(), "C:\\WORK");
                         })}});
        EXPECT_EQ(r.status, 0) << leave << "\n" << r.report;
        EXPECT_TRUE(fs::is_empty(s.d.path() / "DATA" / "INNER")) << leave;
        EXPECT_EQ(boxes(r.transcript), Boxes{}) << leave;
    }
}

// OK hands on the browsed directory, and the process is back where it was before the
// files are copied from there.
TEST_P(DestinationDialog, BrowsingReplacesWhatWasTypedAndOkTakesTheBrowsedPath) {
    auto r = scene.run(open(R"(
        set $EDIT "D:\TYPED"
        dblclick $LIST "[-d-]"
        dblclick $LIST "[data]"
        expect text $EDIT "D:\DATA"
        click "OK"
        call back
    )"),
                       {{"back", check([] { EXPECT_EQ(current_directory(), "C:\\WORK"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(bytes(scene.d.path() / "DATA" / "a.txt"), "alpha");
    EXPECT_FALSE(fs::exists(scene.d.path() / "TYPED"));
    EXPECT_STREQ(dialog().szDestination, "D:\\DATA\\");
}

// The text goes to the command as it was typed; the command adds only the backslash.
TEST_P(DestinationDialog, WhatIsTypedIsHandedOnAsTyped) {
    const std::pair<const char*, fs::path> cases[] = {
        {"", "a.txt"},             // "\": the root of the current drive
        {"sub", "WORK/SUB/a.txt"}, // relative to the window's directory
        {"SUB\\deeper\\", "WORK/SUB/DEEPER/a.txt"},
        {"c:\\work\\sub", "WORK/SUB/a.txt"},
    };
    for (const auto& [typed, lands] : cases) {
        FileScene s;
        s.c.file("WORK/a.txt", "alpha");
        s.c.dir("WORK/SUB/DEEPER");
        auto r = s.run(open(std::string("set $EDIT \"") + typed + "\"\nclick \"OK\"\n"));
        EXPECT_EQ(r.status, 0) << typed << "\n" << r.report;
        EXPECT_EQ(bytes(s.c.path() / lands), "alpha") << typed;
        std::string handed = typed;
        if (handed.empty() || handed.back() != '\\')
            handed += '\\';
        EXPECT_EQ(dialog().szDestination, handed);
    }
}

// The destination is read with at most 127 characters, whatever the edit box holds; a
// destination that long leaves no room for a name, so the file's copy fails.
TEST_P(DestinationDialog, MoreThan127CharactersAreCutTo127) {
    const std::string typed = "D:\\" + std::string(197, 'X');
    auto r = scene.run(open(for_command(command(), "set $EDIT \"" + typed + R"("
        expect text $EDIT ")" + typed + R"("
        click "OK"
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
    )")));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(std::string(dialog().szDestination), typed.substr(0, 127));
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
    EXPECT_FALSE(fs::exists(scene.d.path() / std::string(8, 'X')));
}

// A title holds 59 characters. A subdirectory whose path is longer is not entered: the
// dialog stays in the directory it showed.
TEST_P(DestinationDialog, ADirectoryTooLongToShowIsLeftAgain) {
    // C:\WORK + five \AAAAAAAA + \BBBBBB is 59 characters; \CC makes 62.
    scene.c.dir("WORK/AAAAAAAA/AAAAAAAA/AAAAAAAA/AAAAAAAA/AAAAAAAA/BBBBBB/CC");
    const std::string longest =
        "C:\\WORK\\AAAAAAAA\\AAAAAAAA\\AAAAAAAA\\AAAAAAAA\\AAAAAAAA\\BBBBBB";
    ASSERT_EQ(longest.size(), 59u);
    auto r = scene.run(open(R"(
        dblclick $LIST "[aaaaaaaa]"
        dblclick $LIST "[aaaaaaaa]"
        dblclick $LIST "[aaaaaaaa]"
        dblclick $LIST "[aaaaaaaa]"
        dblclick $LIST "[aaaaaaaa]"
        dblclick $LIST "[bbbbbb]"
        expect text $EDIT ")" +
                            longest + R"("
        dblclick $LIST "[cc]"
        expect text $EDIT ")" +
                            longest + R"("
        expect list $LIST "[-a-]" "[-c-]" "[-d-]" "[..]" "[cc]"
        call there
        click "CANCEL"
        call back
    )"),
                       {{"there", check([&] { EXPECT_EQ(current_directory(), longest); })},
                        {"back", check([] { EXPECT_EQ(current_directory(), "C:\\WORK"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

// A drive whose folder has gone is not ready: a double click on it enters nothing, so the
// edit box and the list still show the directory browsed before, and OK takes that one.
TEST_P(DestinationDialog, ADriveWhoseFolderHasGoneIsNotEntered) {
    auto r = scene.run(open(R"(
        dblclick $LIST "[sub]"
        expect text $EDIT "C:\WORK\SUB"
        call remove
        dblclick $LIST "[-d-]"
        expect text $EDIT "C:\WORK\SUB"
        expect list $LIST "[-a-]" "[-c-]" "[-d-]" "[..]" "[deeper]"
        click "OK"
        call back
    )"),
                       {{"remove", check([this] { fs::remove_all(scene.d.path()); })},
                        {"back", check([] { EXPECT_EQ(current_directory(), "C:\\WORK"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{});
    EXPECT_EQ(bytes(scene.work() / "SUB" / "a.txt"), "alpha");
    EXPECT_EQ(bytes(scene.work() / "a.txt"), command().move ? "<missing>" : "alpha");
    EXPECT_FALSE(fs::exists(scene.d.path())) << "nothing made the folder again";
}

// With a current directory too long to come back to, which is then not the window's own,
// the command refuses before its dialog opens: the window's directory is made current
// again and nothing is copied.
TEST_P(DestinationDialog, AnOriginTooLongToComeBackToEndsTheDialogAtOnce) {
    scene.c.dir("WORK/AAAAAAAA/AAAAAAAA/AAAAAAAA/AAAAAAAA/AAAAAAAA/BBBBBB/CC");
    const std::string deep =
        "C:\\WORK\\AAAAAAAA\\AAAAAAAA\\AAAAAAAA\\AAAAAAAA\\AAAAAAAA\\BBBBBB\\CC";
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        call deep
        menu "&File" $ITEM
        expect box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL
        answer OK
        call still
    )"),
                       {{"deep", check([&] { ASSERT_EQ(dos_chdir(deep.c_str()), 0); })},
                        {"still", check([&] { EXPECT_EQ(current_directory(), "C:\\WORK"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.transcript.find("dialog "), std::string::npos) << r.transcript;
    EXPECT_EQ(boxes(r.transcript),
              Boxes{R"(box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL)"});
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
}

INSTANTIATE_TEST_SUITE_P(Commands, DestinationDialog, ::testing::Values(copy_command, move_command),
                         command_name);

} // namespace
