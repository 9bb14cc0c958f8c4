// Copy and move when a file cannot go where it is sent: a missing or unwritable target,
// the file itself by another name, a path too long, a source that cannot be deleted, a
// full disk, a dialog that cannot be made. Each is reported, and no source is lost.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

#include "tests/program/file_scene.h"
#include "tests/support/host_limits.h"
#include "win16/dos/disk.h"
#include "zelvan/resources/resources.h"

namespace {

using namespace zelvan_test;
namespace fs = std::filesystem;
using Boxes = std::vector<std::string>;
using Names = std::vector<std::string>;
using win16::test::host_entries;

const std::string big(3 * 1024 * 1024, 'b');

class CopyMoveFailure : public ::testing::TestWithParam<DestinationCommand> {
protected:
    const DestinationCommand& command() const { return GetParam(); }
    std::string source_after(const std::string& contents) const {
        return source_left(command(), contents);
    }
    FileScene scene;
};

TEST_P(CopyMoveFailure, AMissingDestinationFailsEveryFileAndKeepsEverySource) {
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
    EXPECT_EQ(boxes(r.transcript), (Boxes{problem_box(command()), problem_box(command())}));
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
    EXPECT_EQ(bytes(scene.work() / "b.txt"), "beta");
    EXPECT_FALSE(fs::exists(scene.d.path() / "NOWHERE"));
}

TEST_P(CopyMoveFailure, ASubdirectoryNamedLikeTheFileIsAskedAboutAndCannotBeReplaced) {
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
    EXPECT_EQ(boxes(r.transcript), (Boxes{question_box("a.txt"), problem_box(command())}));
    EXPECT_TRUE(fs::is_directory(scene.d.path() / "a.txt"));
    EXPECT_EQ(bytes(scene.work() / "a.txt"), "alpha");
}

// The same-path check compares texts; the window's directory named in any other way gets
// as far as the target's open, which fails because the source is open: the file is never
// emptied, and a move never deletes it.
TEST_P(CopyMoveFailure, TheWindowsOwnDirectoryNamedOtherwiseNeverEmptiesTheFile) {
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
TEST_P(CopyMoveFailure, AnEmptyDestinationInARootIsTheRootItself) {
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
TEST_P(CopyMoveFailure, ATargetPathLongerThanItsBufferIsAFailure) {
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
            EXPECT_EQ(boxes(r.transcript), Boxes{problem_box(command())});
            EXPECT_TRUE(fs::is_empty(s.d.path() / "OUTX"));
            EXPECT_EQ(bytes(s.work() / "ab.txt"), "ab");
        }
    }
}

// A read-only source is copied like any other; a move then cannot delete it and says so,
// and both files stay.
TEST_P(CopyMoveFailure, AReadOnlySourceIsCopiedAndAMoveReportsItsDeletion) {
    fs::path a = scene.c.file("WORK/a.txt", "alpha");
    fs::permissions(a, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    auto r = scene.run(send_a_to(command(), "D:\\", ""));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), command().move ? Boxes{problem_box(command())} : Boxes{});
    EXPECT_EQ(bytes(scene.d.path() / "a.txt"), "alpha");
    EXPECT_EQ(bytes(a), "alpha");
    fs::permissions(a, fs::perms::owner_write, fs::perm_options::add);
}

// A dialog that cannot be made chooses nothing: the command does not fall back on what an
// earlier use of the dialog left in its destination and flag.
TEST_P(CopyMoveFailure, ADialogThatCannotBeMadeActsOnNothing) {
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

// A write refused half way (the host's limit on a file's size): the failure is shown, the
// source stays, and the destination holds what it held, an old target whole.
TEST_P(CopyMoveFailure, AWriteRefusedHalfWayLeavesTheTargetAsItWas) {
    for (bool old_target : {false, true}) {
        SCOPED_TRACE(old_target ? "over an old target" : "to a new name");
        FileScene s;
        s.c.file("WORK/big.bin", big);
        if (old_target)
            s.d.file("big.bin", "old target");
        Names before = host_entries(s.d.path());
        std::string question = old_target ? R"(
            expect box "big.bin" "File already EXISTS! Do you wish to overwrite?"
            answer Yes)"
                                          : "";
        win16::test::FileSizeLimit limit(1024 * 1024);
        ASSERT_TRUE(limit.ok());
        auto r = s.run(for_command(command(), R"(
            menu "&File" "&Window"
            click #12 "big.bin"
            menu "&File" $ITEM
            set $EDIT "D:\"
            click "OK")" + question + R"(
            expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
            answer OK
            expect list #12 "big.bin"
        )"));
        EXPECT_EQ(r.status, 0) << r.report;
        Boxes expected{problem_box(command())};
        if (old_target)
            expected.insert(expected.begin(), question_box("big.bin"));
        EXPECT_EQ(boxes(r.transcript), expected);
        EXPECT_TRUE(bytes(s.work() / "big.bin") == big) << "the source is whole";
        EXPECT_EQ(host_entries(s.d.path()), before);
        EXPECT_EQ(bytes(s.d.path() / "big.bin"), old_target ? "old target" : "<missing>");
    }
}

// The destination folder removed while the file is copied into it: the copy does not
// take, and a move keeps its source.
TEST_P(CopyMoveFailure, ADestinationRemovedDuringTheCopyTakesNothingAndKeepsTheSource) {
    scene.c.file("WORK/big.bin", big);
    fs::path out = scene.d.dir("OUT");
    scene.start();
    bool removed = false;
    scene.env->environment().disk().set_io_tick([&] {
        if (!removed && GetCapture() != 0) {
            fs::remove_all(out);
            removed = true;
        }
    });
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "big.bin"
        menu "&File" $ITEM
        set $EDIT "D:\OUT"
        click "OK"
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
        expect list #12 "big.bin"
    )"));
    scene.env->environment().disk().set_io_tick({});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(removed);
    EXPECT_EQ(boxes(r.transcript), Boxes{problem_box(command())});
    EXPECT_TRUE(bytes(scene.work() / "big.bin") == big) << "the source is whole";
    EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Commands, CopyMoveFailure, ::testing::Values(copy_command, move_command),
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
                             EXPECT_EQ(host_entries(mount_point_), Names{})
                                 << "no partial file, and nothing hidden";
                             // Leave 16 KiB: less than the file, more than a stream's
                             // buffer, so only the close finds the disk full.
                             std::ofstream filler(mount_point_ / "filler.bin", std::ios::binary);
                             filler << std::string(1024 * 1024 - 16 * 1024, 'f');
                             ASSERT_TRUE(filler.good());
                         })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), (Boxes{problem_box(command()), problem_box(command())}));
    EXPECT_TRUE(bytes(scene.work() / "big.bin") == big);
    EXPECT_EQ(bytes(scene.work() / "last.bin"), last);
    EXPECT_EQ(host_entries(mount_point_), Names{"filler.bin"});
}

// Yes to the question, then a disk too full for the new content: the old target stays
// whole, and so does the source.
TEST_P(FullDisk, AReplacementThatDoesNotFitKeepsTheOldTarget) {
    scene.c.file("WORK/big.bin", big);
    {
        std::ofstream old(mount_point_ / "big.bin", std::ios::binary);
        old << "old target";
    }
    auto r = scene.run(for_command(command(), R"(
        menu "&File" "&Window"
        click #12 "big.bin"
        menu "&File" $ITEM
        set $EDIT "F:\"
        click "OK"
        expect box "big.bin" "File already EXISTS! Do you wish to overwrite?"
        answer Yes
        expect box $PROBLEM "ERROR" MB_SYSTEMMODAL
        answer OK
        expect list #12 "big.bin"
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), (Boxes{question_box("big.bin"), problem_box(command())}));
    EXPECT_TRUE(bytes(scene.work() / "big.bin") == big);
    EXPECT_EQ(bytes(mount_point_ / "big.bin"), "old target");
    EXPECT_EQ(host_entries(mount_point_), Names{"big.bin"});
}

INSTANTIATE_TEST_SUITE_P(Commands, FullDisk, ::testing::Values(copy_command, move_command),
                         command_name);

} // namespace
