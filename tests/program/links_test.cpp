// Links in a drive's folder that lead out of every drive, met by the scripted user: each
// command that would go through one fails with its own message, and nothing outside the
// drives, nor the file the user started from, changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/file_scene.h"

namespace {

using namespace zelvan_test;
namespace fs = std::filesystem;
using Boxes = std::vector<std::string>;

struct LinkCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    const char* script; // after the window on C:\WORK has opened
    // The complete list of message boxes in order, as boxes() cuts them. An empty list means the
    // command must run without a single box.
    Boxes boxes;
};

// GoogleTest finds this through the argument's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

// Sets up one folder that belongs to no drive and three links that lead into it. Each case runs
// the same opening and its own script, and then all of the checks, whether or not its command
// touched that link.
class LinksOut : public ::testing::TestWithParam<LinkCase> {
protected:
    LinksOut() {
        outside.file("secret.txt", "secret");
        outside.file("folder/kept.txt", "kept");
        scene.c.file("WORK/a.txt", "a from C");
        // WORK gets a link to a file and a link to a folder, so a case can use one as the source
        // of a command and the other as its destination.
        fs::create_symlink(outside.path() / "secret.txt", scene.work() / "out.txt");
        fs::create_directory_symlink(outside.path() / "folder", scene.work() / "outdir");
        fs::create_symlink(outside.path() / "secret.txt", scene.d.path() / "a.txt");
    }
    win16::test::TempDir outside;
    FileScene scene;
};

TEST_P(LinksOut, TheCommandFailsAndNothingOutsideChanges) {
    // The links must be listed before the command runs, or a case could fail for want of an item
    // to click. The folder link stands in the file list, #12, along with the files.
    auto r = scene.run(std::string("menu \"&File\" \"&Window\"\n"
                                   "expect list #12 \"a.txt\" \"out.txt\" \"outdir\"\n") +
                       GetParam().script);
    EXPECT_EQ(r.status, 0) << r.report;
    // Compared as a whole, so a box too many fails as well. The overwrite case relies on this: its
    // list has the failure alone, so no overwrite question may come first.
    EXPECT_EQ(boxes(r.transcript), GetParam().boxes);
    EXPECT_EQ(bytes(outside.path() / "secret.txt"), "secret");
    EXPECT_EQ(bytes(outside.path() / "folder" / "kept.txt"), "kept");
    // The contents above would not show a file newly made outside, so the entries are counted too:
    // secret.txt and folder make 2, and kept.txt is the 1 inside.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 2);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(outside.path() / "folder"), fs::directory_iterator()),
        1);
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "a from C");
    // is_symlink looks at the link itself and not at what it leads to, so a link that was deleted,
    // renamed or replaced by a plain file is noticed.
    EXPECT_TRUE(fs::is_symlink(scene.work() / "out.txt"));
    EXPECT_TRUE(fs::is_symlink(scene.work() / "outdir"));
    EXPECT_TRUE(fs::is_symlink(scene.d.path() / "a.txt"));
    // D starts with the one link. Had the copy of out.txt gone through, or left a partial file
    // under its own name, the count would be 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(scene.d.path()), fs::directory_iterator()), 1);
}

// The delete case answers this question with OK, so the failure that follows comes from the
// deletion itself and not from a cancel.
const std::string confirm = "box \"Are you sure?\" \"DELETE\" MB_ICONQUESTION|MB_OKCANCEL";

// The scripts reach the links in different ways: as the file selected, as the folder typed as a
// destination, as a relative path in a new name, and as a file already at the target. OUTDIR in
// capitals must find the link outdir. Where a script expects a box, the list beside it repeats
// that box in C++ escapes, so the two must be changed together.
INSTANTIATE_TEST_SUITE_P(
    Commands, LinksOut,
    ::testing::Values(
        LinkCase{"DeleteALinkedFile",
                 R"(click #12 "out.txt"
                    menu "&File" "&Delete"
                    answer OK
                    expect box "Problem Deleting File" "ERROR" MB_SYSTEMMODAL
                    answer OK
                    expect list #12 "a.txt" "out.txt" "outdir")",
                 {confirm, "box \"Problem Deleting File\" \"ERROR\" MB_SYSTEMMODAL"}},
        LinkCase{"CopyALinkedFileOut",
                 R"(click #12 "out.txt"
                    menu "&File" "&Copy"
                    set #113 "D:\"
                    click "OK"
                    expect box "Problem Copying File" "ERROR" MB_SYSTEMMODAL
                    answer OK)",
                 {"box \"Problem Copying File\" \"ERROR\" MB_SYSTEMMODAL"}},
        LinkCase{"CopyIntoALinkedFolder",
                 R"(click #12 "a.txt"
                    menu "&File" "&Copy"
                    set #113 "C:\WORK\OUTDIR"
                    click "OK"
                    expect box "Problem Copying File" "ERROR" MB_SYSTEMMODAL
                    answer OK)",
                 {"box \"Problem Copying File\" \"ERROR\" MB_SYSTEMMODAL"}},
        LinkCase{"MoveIntoALinkedFolderKeepsTheSource",
                 R"(click #12 "a.txt"
                    menu "&File" "&Move"
                    set #118 "C:\WORK\OUTDIR"
                    click "OK"
                    expect box "Problem Moving File" "ERROR" MB_SYSTEMMODAL
                    answer OK
                    expect list #12 "a.txt" "out.txt" "outdir")",
                 {"box \"Problem Moving File\" \"ERROR\" MB_SYSTEMMODAL"}},
        LinkCase{"OverwriteThroughALinkOfTheTarget",
                 R"(click #12 "a.txt"
                    menu "&File" "&Copy"
                    set #113 "D:\"
                    click "OK"
                    expect box "Problem Copying File" "ERROR" MB_SYSTEMMODAL
                    answer OK)",
                 {"box \"Problem Copying File\" \"ERROR\" MB_SYSTEMMODAL"}},
        LinkCase{"RenameAFileIntoALinkedFolder",
                 R"(click #12 "a.txt"
                    menu "&File" "&Rename"
                    expect dialog "Rename File"
                    set #115 "outdir\a.txt"
                    click "OK"
                    expect box "Problem Renaming File" "ERROR" MB_SYSTEMMODAL
                    answer OK)",
                 {"box \"Problem Renaming File\" \"ERROR\" MB_SYSTEMMODAL"}},
        LinkCase{"RenameALinkedFile",
                 R"(click #12 "out.txt"
                    menu "&File" "&Rename"
                    expect dialog "Rename File"
                    set #115 "mine.txt"
                    click "OK"
                    expect box "Problem Renaming File" "ERROR" MB_SYSTEMMODAL
                    answer OK)",
                 {"box \"Problem Renaming File\" \"ERROR\" MB_SYSTEMMODAL"}},
        LinkCase{"FileInfoShowsNothingOfALinkedFile",
                 R"(click #12 "out.txt"
                    menu "&File" "&File Info"
                    expect selected #12)",
                 {}},
        LinkCase{
            "TheEditorCannotOpenALinkedFile",
            R"(click #12 "out.txt"
                    menu "&File" "&Edit File"
                    expect box "Cannot find the file C:\WORK\OUT.TXT." "Notepad"
                    answer OK)",
            {"box \"Cannot find the file C:\\WORK\\OUT.TXT.\" \"Notepad\" MB_ICONEXCLAMATION"}}),
    [](const ::testing::TestParamInfo<LinkCase>& param) { return std::string(param.param.name); });

} // namespace
