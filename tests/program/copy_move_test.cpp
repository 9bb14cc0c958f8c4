// Copy and move through the scripted user: the destination chosen in the dialog, the
// same-path refusal, the question before an existing file is replaced, the byte-by-byte
// copy, and what each failure shows and leaves on the disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

#include <msdos.h>

#include "tests/program/file_scene.h"
#include "win16/dos/disk.h"
#include "win16/user/system.h"
#include "zelvan/resources/resources.h"

namespace {

using namespace zelvan_test;
namespace fs = std::filesystem;
using Boxes = std::vector<std::string>;

const std::string same_path = "box '  The target path can not be\\n the same as the source path.' "
                              "\"Error\" MB_ICONEXCLAMATION";

std::string question(const std::string& name) {
    return "box \"" + name +
           "\" \"File already EXISTS! Do you wish to overwrite?\" "
           "MB_SYSTEMMODAL|MB_ICONHAND|MB_YESNO";
}

std::string problem(const DestinationCommand& command) {
    return std::string("box \"") + command.problem + "\" \"ERROR\" MB_SYSTEMMODAL";
}

// Opens a window on C:\WORK, selects a.txt and sends the selection to a destination.
const char* const copy_a_to = R"(
    menu "&File" "&Window"
    expect active "C:\WORK"
    click #12 "a.txt"
    menu "&File" $ITEM
    expect dialog $DIALOG
    set $EDIT "DEST"
    click "OK"
)";

std::string send_a_to(const DestinationCommand& command, const std::string& destination,
                      const std::string& then = "") {
    std::string script = for_command(command, copy_a_to);
    script.replace(script.find("DEST"), 4, destination);
    return script + then;
}

std::string command_name(const ::testing::TestParamInfo<DestinationCommand>& param) {
    return param.param.name;
}

class CopyMove : public ::testing::TestWithParam<DestinationCommand> {
  protected:
    const DestinationCommand& command() const { return GetParam(); }
    // A copy leaves the source, a move takes it away.
    std::string source_after(const std::string& contents) const {
        return command().move ? "<missing>" : contents;
    }
    FileScene scene;
};

TEST_P(CopyMove, OkWithoutBrowsingIsRefusedAsTheSamePathAndTheListsAreRefreshed) {
    scene.c.file("WORK/a.txt", "alpha");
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
    EXPECT_EQ(boxes(r.transcript), Boxes{same_path});
    EXPECT_NE(r.transcript.find("owner=\"C:\\WORK\""), std::string::npos) << r.transcript;
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
}

TEST_P(CopyMove, OkInADrivesRootIsRefusedToo) {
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
        EXPECT_EQ(boxes(r.transcript), Boxes{question("a.txt")});
        EXPECT_EQ(bytes(s.d.path() / "a.txt"), "old");
        EXPECT_EQ(bytes(s.work() / "a.txt"), "new");
    }
    // Yes: the target takes the source's content.
    {
        FileScene s;
        s.c.file("WORK/a.txt", "new");
        s.d.file("a.txt", "older and longer");
        auto r = s.run(send_a_to(command(), "D:\\", R"(
            expect box "a.txt" "File already EXISTS! Do you wish to overwrite?"
            answer Yes
        )"));
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), Boxes{question("a.txt")});
        EXPECT_EQ(bytes(s.d.path() / "a.txt"), "new");
        EXPECT_EQ(bytes(s.work() / "a.txt"), source_after("new"));
    }
}

TEST_P(CopyMove, AMissingDestinationFailsEveryFileAndKeepsEverySource) {
    scene.c.file("WORK/a.txt", "alpha");
    scene.c.file("WORK/b.txt", "beta");
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        click #12 "b.txt"
        menu "&File" $ITEM
        set $EDIT "D:\NOWHERE"
        click "OK"
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
        expect list #12 "a.txt" "b.txt"
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), (Boxes{problem(command()), problem(command())}));
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
    EXPECT_EQ(bytes(scene.work() / "b.txt"), "beta");
    EXPECT_FALSE(fs::exists(scene.d.path() / "NOWHERE"));
}

TEST_P(CopyMove, EveryByteGoesAcrossUnchanged) {
    std::string every_byte;
    for (int i = 0; i < 70000; ++i) // more than a stream's buffer
        every_byte += static_cast<char>((i * 7 + i / 256) & 0xFF);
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

TEST_P(CopyMove, ASubdirectoryNamedLikeTheFileIsAskedAboutAndCannotBeReplaced) {
    scene.c.file("WORK/a.txt", "alpha");
    scene.d.dir("a.txt");
    auto r = scene.run(send_a_to(command(), "D:\\", for_command(command(), R"(
        expect box "a.txt" "File already EXISTS! Do you wish to overwrite?"
        answer Yes
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
        expect list #12 "a.txt"
    )")));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), (Boxes{question("a.txt"), problem(command())}));
    EXPECT_TRUE(fs::is_directory(scene.d.path() / "a.txt"));
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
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

// The same-path check compares texts; the window's directory named in any other way gets
// as far as the target's open, which fails because the source is open: the file is never
// emptied, and a move never deletes it.
TEST_P(CopyMove, TheWindowsOwnDirectoryNamedOtherwiseNeverEmptiesTheFile) {
    for (const char* destination : {"c:\\work", "C:\\WORK\\.", ".", "..\\WORK", "\\work\\",
                                    "C:..\\WORK", "C:.", "C:\\WORK\\SUB\\.."}) {
        FileScene s;
        s.c.file("WORK/a.txt", "alpha");
        s.c.dir("WORK/SUB");
        auto r = s.run(send_a_to(command(), destination, for_command(command(), R"(
            expect box "a.txt" "File already EXISTS! Do you wish to overwrite?"
            answer Yes
            expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
            answer OK
            expect list #12 "a.txt"
        )")));
        EXPECT_EQ(r.status, 0) << destination << "\n" << r.report;
        EXPECT_EQ(bytes(s.work() / "a.txt"), "alpha") << destination;
    }
}

// In a root, an empty destination is "\": the root of the current drive, the window's own.
TEST_P(CopyMove, AnEmptyDestinationInARootIsTheRootItself) {
    scene.c.file("top.txt", "top");
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        dblclick #11 "[..]"
        expect active "C:\"
        click #12 "top.txt"
        menu "&File" $ITEM
        set $EDIT ""
        click "OK"
        expect box "top.txt" "File already EXISTS! Do you wish to overwrite?"
        answer Yes
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(bytes(scene.c.path() / "top.txt"), "top");
}

// The target path holds 127 characters: a destination that leaves room for the name is
// used, one character more is that file's failure, and nothing is written past the end.
TEST_P(CopyMove, ATargetPathLongerThanItsBufferIsAFailure) {
    std::string dots;
    for (int i = 0; i < 57; ++i)
        dots += ".\\";
    const std::string fits = "D:\\" + dots + "OUT\\";  // 121 characters, ab.txt makes 127
    const std::string over = "D:\\" + dots + "OUTX\\"; // 122, ab.txt makes 128
    ASSERT_EQ(fits.size(), 121u);
    ASSERT_EQ(over.size(), 122u);
    for (bool fitting : {true, false}) {
        const std::string& destination = fitting ? fits : over;
        FileScene s;
        s.c.file("WORK/ab.txt", "ab");
        s.d.dir("OUT");
        s.d.dir("OUTX");
        auto r = s.run(for_command(command(), R"(
            menu "&File" "&Window"
            click #12 "ab.txt"
            menu "&File" $ITEM
            set $EDIT ")" + destination + R"("
            click "OK"
        )"));
        EXPECT_EQ(r.status, 0) << r.report;
        if (fitting) {
            EXPECT_EQ(boxes(r.transcript), Boxes{});
            EXPECT_EQ(bytes(s.d.path() / "OUT" / "ab.txt"), "ab");
            EXPECT_EQ(bytes(s.work() / "ab.txt"), source_after("ab"));
        } else {
            EXPECT_EQ(boxes(r.transcript), Boxes{problem(command())});
            EXPECT_TRUE(fs::is_empty(s.d.path() / "OUTX"));
            EXPECT_EQ(bytes(s.work() / "ab.txt"), "ab");
        }
    }
}

// A read-only source is copied like any other; a move then cannot delete it and says so,
// and both files stay.
TEST_P(CopyMove, AReadOnlySourceIsCopiedAndAMoveReportsItsDeletion) {
    fs::path a = scene.c.file("WORK/a.txt", "alpha");
    fs::permissions(a, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    auto r = scene.run(send_a_to(command(), "D:\\", ""));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), command().move ? Boxes{problem(command())} : Boxes{});
    EXPECT_EQ(bytes(scene.d.path() / "a.txt"), "alpha");
    EXPECT_EQ(bytes(a), "alpha");
    fs::permissions(a, fs::perms::owner_write, fs::perm_options::add);
}

// Fifty name slots serve any number of selected files.
TEST_P(CopyMove, MoreSelectedFilesThanNameSlots) {
    for (int i = 0; i < 55; ++i)
        scene.c.file("WORK/f" + std::to_string(i) + ".txt", std::to_string(i));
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
        std::string name = "f" + std::to_string(i) + ".txt";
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
    scene.start();
    auto& user = scene.env->environment().user();
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    int ticks = 0, ticks_waiting = 0;
    HWND window = 0;
    scene.env->environment().disk().set_io_tick([&] {
        ++ticks;
        if (GetCapture() == window && window != 0 && user.cursor() == wait)
            ++ticks_waiting;
    });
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
                             EXPECT_NE(user.cursor(), wait);
                             EXPECT_GT(ticks_waiting, 0) << "a.txt was read under the wait cursor";
                         })},
                        {"after", check([&] {
                             EXPECT_EQ(GetCapture(), 0);
                             EXPECT_NE(user.cursor(), wait);
                         })}});
    scene.env->environment().disk().set_io_tick({});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_GT(ticks, ticks_waiting) << "the target's last buffer goes out after the release";
    EXPECT_EQ(bytes(scene.d.path() / "b.txt"), "beta");
}

// A dialog that cannot be made chooses nothing: the command does not fall back on what an
// earlier use of the dialog left in its destination and flag.
TEST_P(CopyMove, ADialogThatCannotBeMadeActsOnNothing) {
    scene.c.file("WORK/a.txt", "alpha");
    auto r = scene.run(send_a_to(command(), "D:\\", ""));
    ASSERT_EQ(r.status, 0) << r.report;
    ASSERT_EQ(bytes(scene.d.path() / "a.txt"), "alpha");

    // The next scene has no dialogs in its module.
    static const MENURESOURCE menus[] = {MdiMenuInit};
    static const ICONRESOURCE icons[] = {IconZelvan, IconFiles};
    static const RESOURCETABLE no_dialogs = {menus, {}, icons};
    FileScene s;
    s.c.file("WORK/a.txt", "alpha");
    r = s.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        call arrive
        menu "&File" $ITEM
        expect list #12 "a.txt" "late.txt"
    )"),
              {{"arrive", check([&] { s.c.file("WORK/late.txt"); })}}, &no_dialogs);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.transcript.find("dialog "), std::string::npos) << r.transcript;
    EXPECT_TRUE(fs::is_empty(s.d.path()));
    EXPECT_EQ(bytes(s.work() / "a.txt"), "alpha");
}

INSTANTIATE_TEST_SUITE_P(Commands, CopyMove, ::testing::Values(copy_command, move_command),
                         command_name);

// A file system of 1 MiB, mounted for the test and gone after it.
class FullDisk : public ::testing::TestWithParam<DestinationCommand> {
  protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a 1 MiB tmpfs to fill needs root; not running as root";
        mount_point_ = scene.d.dir("small");
        if (mount("tmpfs", mount_point_.c_str(), "tmpfs", 0, "size=1m") != 0) {
            mount_point_.clear();
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        scene.extra_drives.push_back("F:=" + mount_point_.string());
    }
    void TearDown() override {
        if (!mount_point_.empty())
            umount2(mount_point_.c_str(), MNT_DETACH);
    }
    const DestinationCommand& command() const { return GetParam(); }
    FileScene scene;
    fs::path mount_point_;
};

// A write that does not fit, in the byte loop or only when the target is closed, is the
// file's failure: the source stays, whatever the command.
TEST_P(FullDisk, AFailedWriteOrCloseIsReportedAndTheSourceStays) {
    const std::string big(3 * 1024 * 1024, 'b');
    const std::string last(60000, 'l');
    scene.c.file("WORK/big.bin", big);
    scene.c.file("WORK/last.bin", last);
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "big.bin"
        menu "&File" $ITEM
        set $EDIT "F:\"
        click "OK"
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
        call fill
        click #12 "last.bin"
        menu "&File" $ITEM
        set $EDIT "F:\"
        click "OK"
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
        expect list #12 "big.bin" "last.bin"
    )"),
                       {{"fill", check([&] {
                             // Leave 16 KiB: less than the file, more than a stream's
                             // buffer, so only the close finds the disk full.
                             fs::remove(mount_point_ / "BIG.BIN");
                             fs::remove(mount_point_ / "big.bin");
                             std::ofstream filler(mount_point_ / "filler.bin", std::ios::binary);
                             filler << std::string(1024 * 1024 - 16 * 1024, 'f');
                             ASSERT_TRUE(filler.good());
                         })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), (Boxes{problem(command()), problem(command())}));
    EXPECT_EQ(bytes(scene.work() / "big.bin"), big);
    EXPECT_EQ(bytes(scene.work() / "last.bin"), last);
}

INSTANTIATE_TEST_SUITE_P(Commands, FullDisk, ::testing::Values(copy_command, move_command),
                         command_name);

} // namespace
