// Copy and move through the scripted user: the destination chosen in the dialog, the
// same-path refusal, the question before an existing file is replaced, the byte-by-byte
// copy under the wait cursor.
#include <gtest/gtest.h>

#include <filesystem>

#include <msdos.h>

#include "tests/program/file_scene.h"
#include "win16/dos/disk.h"
#include "win16/user/system.h"

namespace {

using namespace zelvan_test;
namespace fs = std::filesystem;
using Boxes = std::vector<std::string>;

// f0.txt, f1.txt, ...
std::string numbered(int i) {
    // The name fits 8.3 form, and no number is padded, so f10.txt sorts before f2.txt; the tests
    // look files up by name and never rely on their order.
    std::string name = "f";
    name.append(std::to_string(i)).append(".txt");
    return name;
}

// Runs the same user script for the copy and for the move. Scripts go through for_command or
// send_a_to with the command under test, so one text serves both, and only the expected fate of
// the source differs.
class CopyMove : public ::testing::TestWithParam<DestinationCommand> {
protected:
    const DestinationCommand& command() const { return GetParam(); }
    // What bytes() should give for a source whose file did go across, which depends on the
    // command. Tests where nothing is transferred compare with the original contents instead.
    std::string source_after(const std::string& contents) const {
        return source_left(command(), contents);
    }
    FileScene scene;
};

TEST_P(CopyMove, OkWithoutBrowsingIsRefusedAsTheSamePathAndTheListsAreRefreshed) {
    scene.c.file("WORK/a.txt", "alpha");
    // The edit box opens on the window's own directory, so OK without typing sends the file to
    // where it already is. late.txt is made while the dialog is open; the list can show it only if
    // it is read again after the refusal.
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        menu "&File" $ITEM
        expect dialog $DIALOG
        expect text $EDIT "C:\WORK"
        call arrive
        click "OK"
        expect box '  The target path can not be\n the same as the source path.' "Error" MB_ICONEXCLAMATION
        answer OK
        expect list #12 "a.txt" "late.txt"
    )"),
                       {{"arrive", check([&] { scene.c.file("WORK/late.txt"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    // The whole list of boxes is compared, so a second box, such as a question about overwriting
    // a.txt, would fail here too.
    EXPECT_EQ(boxes(r.transcript), Boxes{same_path_box});
    EXPECT_NE(r.transcript.find("owner=\"C:\\WORK\""), std::string::npos) << r.transcript;
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
}

TEST_P(CopyMove, OkInADrivesRootIsRefusedToo) {
    // A root's path ends in a backslash and C:\WORK does not, so the same-path comparison has to
    // hold for both forms.
    scene.c.file("top.txt", "top");
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        dblclick #11 "[..]"
        expect active "C:\"
        click #12 "top.txt"
        menu "&File" $ITEM
        expect text $EDIT "C:\"
        click "OK"
        expect box '  The target path can not be\n the same as the source path.' "Error" MB_ICONEXCLAMATION
        answer OK
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(bytes(scene.c.path() / "top.txt"), "top");
}

TEST_P(CopyMove, CancelDoesNothingShowsNothingAndRefreshes) {
    scene.c.file("WORK/a.txt", "alpha");
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        menu "&File" $ITEM
        set $EDIT "D:\"
        call arrive
        click "CANCEL"
        expect list #12 "a.txt" "late.txt"
    )"),
                       {{"arrive", check([&] { scene.c.file("WORK/late.txt"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{});
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
    EXPECT_TRUE(fs::is_empty(scene.d.path()));
}

TEST_P(CopyMove, ADestinationWithOrWithoutItsBackslashGivesTheSameTarget) {
    for (const char* destination : {"D:\\OUT", "D:\\OUT\\"}) {
        // Each destination needs a new scene: the first pass leaves a.txt in OUT, which would
        // raise the overwrite question in the second, and a move has taken the source away.
        FileScene s;
        s.c.file("WORK/a.txt", "alpha");
        s.d.dir("OUT");
        auto r = s.run(send_a_to(command(), destination, ""));
        EXPECT_EQ(r.status, 0) << destination << "\n" << r.report;
        EXPECT_EQ(boxes(r.transcript), Boxes{}) << destination;
        EXPECT_EQ(bytes(s.d.path() / "OUT" / "a.txt"), "alpha") << destination;
        EXPECT_EQ(bytes(s.work() / "a.txt"), source_after("alpha")) << destination;
    }
}

TEST_P(CopyMove, ADriveAloneIsThatDrivesRootWhateverItsCurrentDirectory) {
    scene.c.file("WORK/a.txt", "alpha");
    scene.a.dir("SUB");
    // In DOS, "A:" followed by a name means the drive's current directory. With that set to
    // A:\SUB, merely joining "A:" and "a.txt" would put the file in SUB, so the two checks below
    // tell the root from the current directory.
    auto r = scene.run("call away\n" + send_a_to(command(), "A:", ""),
                       {{"away", check([] { ASSERT_EQ(dos_chdir("A:\\SUB"), 0); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(bytes(scene.a.path() / "a.txt"), "alpha");
    EXPECT_EQ(bytes(scene.a.path() / "SUB" / "a.txt"), "<missing>");
}

TEST_P(CopyMove, AnExistingTargetIsAskedAboutByItsBareName) {
    // No: both files stay as they were and nothing more is shown.
    {
        FileScene s;
        s.c.file("WORK/a.txt", "new");
        s.d.file("a.txt", "old");
        auto r = s.run(send_a_to(command(), "D:\\", R"(
            expect box "a.txt" "File already EXISTS! Do you wish to overwrite?" MB_SYSTEMMODAL|MB_ICONHAND|MB_YESNO
            answer No
            expect list #12 "a.txt"
        )"));
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), Boxes{question_box("a.txt")});
        EXPECT_EQ(bytes(s.d.path() / "a.txt"), "old");
        EXPECT_EQ(bytes(s.work() / "a.txt"), "new");
    }
    // Yes: the target takes the source's content.
    {
        FileScene s;
        s.c.file("WORK/a.txt", "new");
        // The old content is longer than the new on purpose: writing "new" over its start without
        // truncating would leave "newer and longer".
        s.d.file("a.txt", "older and longer");
        auto r = s.run(send_a_to(command(), "D:\\", R"(
            expect box "a.txt" "File already EXISTS! Do you wish to overwrite?"
            answer Yes
        )"));
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), Boxes{question_box("a.txt")});
        EXPECT_EQ(bytes(s.d.path() / "a.txt"), "new");
        EXPECT_EQ(bytes(s.work() / "a.txt"), source_after("new"));
    }
}

TEST_P(CopyMove, EveryByteGoesAcrossUnchanged) {
    std::string every_byte;
    // Seven is odd, so every run of 256 bytes holds each value once, and i / 256 shifts each run
    // by one: byte 0 is 0, byte 256 is 1. A 256-byte block lost or swapped with its neighbour
    // therefore changes the content.
    for (int i = 0; i < 70000; ++i) // more than a stream's buffer
        every_byte += static_cast<char>((i * 7 + i / 256) & 0xFF);
    // Contents that a text-mode copy could alter: Ctrl-Z (0x1A) as an end of file, and mixed line
    // endings. The literal is split after \x1A because "cd" would otherwise be read as more hex
    // digits, and zero.bin gives its length because a plain C string would end at the first NUL.
    const std::pair<const char*, std::string> files[] = {
        {"empty.bin", ""},
        {"ctrlz.txt", std::string("ab\x1A") + "cd\x1A"},
        {"ends.txt", "dos\r\nunix\nmac\rback\n\r\r\n\n"},
        {"zero.bin", std::string("\0\0\xFF\0", 4)},
        {"every.bin", every_byte},
    };
    for (const auto& [name, contents] : files)
        scene.c.file(std::string("WORK/") + name, contents);
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        menu "&File" "&Select All"
        menu "&File" $ITEM
        set $EDIT "D:\"
        click "OK"
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{});
    for (const auto& [name, contents] : files) {
        EXPECT_EQ(bytes(scene.d.path() / name), contents) << name;
        EXPECT_EQ(bytes(scene.work() / name), source_after(contents)) << name;
    }
}

TEST_P(CopyMove, NothingSelectedCopiesNothingAndSaysNothing) {
    scene.c.file("WORK/a.txt", "alpha");
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        menu "&File" $ITEM
        set $EDIT "D:\"
        call arrive
        click "OK"
        expect list #12 "a.txt" "late.txt"
    )"),
                       {{"arrive", check([&] { scene.c.file("WORK/late.txt"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{});
    EXPECT_TRUE(fs::is_empty(scene.d.path()));
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
}

// Fifty name slots serve any number of selected files.
TEST_P(CopyMove, MoreSelectedFilesThanNameSlots) {
    // Each file holds its own number, so a name slot used again too early would show as a missing
    // file or as the wrong content under a name.
    for (int i = 0; i < 55; ++i)
        scene.c.file("WORK/" + numbered(i), std::to_string(i));
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        menu "&File" "&Select All"
        menu "&File" $ITEM
        set $EDIT "D:\"
        click "OK"
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{});
    for (int i = 0; i < 55; ++i) {
        std::string name = numbered(i);
        EXPECT_EQ(bytes(scene.d.path() / name), std::to_string(i)) << name;
        EXPECT_EQ(bytes(scene.work() / name), source_after(std::to_string(i))) << name;
    }
}

// The mouse is captured and the wait cursor shows while a file's bytes move, and only
// then: the question between two files comes with neither.
TEST_P(CopyMove, TheCaptureAndTheWaitCursorLastOnlyForEachFilesBytes) {
    scene.c.file("WORK/a.txt", "alpha");
    scene.c.file("WORK/b.txt", "beta");
    scene.d.file("b.txt", "old");
    // The environment must exist before the script runs, since the cursor and the disk hook are
    // reached through it.
    scene.start();
    auto& user = scene.env->environment().user();
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    int ticks = 0, ticks_waiting = 0;
    HWND window = 0;
    // The window != 0 test matters: GetCapture() returns 0 when nothing is captured, which would
    // equal the window variable before the script's "window" step fills it in.
    scene.env->environment().disk().set_io_tick([&] {
        ++ticks;
        if (GetCapture() == window && window != 0 && user.cursor().current() == wait)
            ++ticks_waiting;
    });
    // a.txt is new on D: and goes across without a question; b.txt exists there. The "between"
    // step therefore runs when the first file's bytes have moved and the second's have not.
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        call window
        click #12 "a.txt"
        click #12 "b.txt"
        menu "&File" $ITEM
        set $EDIT "D:\"
        click "OK"
        expect box "b.txt" "File already EXISTS! Do you wish to overwrite?"
        call between
        answer Yes
        call after
    )"),
                       {{"window", check([&] { window = directory_window("C:\\WORK"); })},
                        {"between", check([&] {
                             EXPECT_EQ(GetCapture(), 0);
                             EXPECT_NE(user.cursor().current(), wait);
                             EXPECT_GT(ticks_waiting, 0) << "a.txt was read under the wait cursor";
                         })},
                        {"after", check([&] {
                             EXPECT_EQ(GetCapture(), 0);
                             EXPECT_NE(user.cursor().current(), wait);
                         })}});
    // The hook refers to this test's local variables, while the scene is a fixture member that
    // outlives them, so it is removed before they go.
    scene.env->environment().disk().set_io_tick({});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_GT(ticks, ticks_waiting) << "the target's last buffer goes out after the release";
    EXPECT_EQ(bytes(scene.d.path() / "b.txt"), "beta");
}

// Each test above runs twice, once per command, with command_name supplying the suffix that tells
// the two apart in the results.
INSTANTIATE_TEST_SUITE_P(Commands, CopyMove, ::testing::Values(copy_command, move_command),
                         command_name);

} // namespace
