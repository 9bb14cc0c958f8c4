// The current directory, drives, and making and removing directories, through the
// services a program calls.
#include <gtest/gtest.h>

#include <msdos.h>

#include <cstring>

#include "tests/dos/disk_fixture.h"
#include "tests/support/host_limits.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;

TEST_F(DiskTest, CurrentDirectoryIsUpperCaseWithABackslashOnlyAtTheRoot) {
    temp_.dir("c/Work/Sub");
    char buffer[60];
    ASSERT_EQ(dos_getcwd(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "C:\\");
    ASSERT_EQ(dos_chdir("work\\sub"), 0);
    ASSERT_EQ(dos_getcwd(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "C:\\WORK\\SUB");
    ASSERT_EQ(dos_chdir("C:\\WORK\\SUB\\"), 0);
    ASSERT_EQ(dos_getcwd(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "C:\\WORK\\SUB");
}

TEST_F(DiskTest, CurrentDirectoryThatDoesNotFitLeavesTheBufferUntouched) {
    temp_.dir("c/ABCDEFGH/ABCDEFGH/ABCDEFGH");
    ASSERT_EQ(dos_chdir("\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH"), 0);
    const std::size_t length = std::strlen("C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH"); // 29
    char buffer[40];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(dos_getcwd(buffer, static_cast<int>(length)), -1); // no room for the zero
    for (char c : buffer)
        ASSERT_EQ(c, '#');
    EXPECT_EQ(dos_getcwd(buffer, 0), -1);
    EXPECT_EQ(dos_getcwd(nullptr, 40), -1);
    ASSERT_EQ(dos_getcwd(buffer, static_cast<int>(length + 1)), 0); // exactly fits
    EXPECT_STREQ(buffer, "C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH");
    EXPECT_EQ(buffer[length + 1], '#');
}

TEST_F(DiskTest, ChangeDirectoryFailsAndKeepsTheOldOne) {
    temp_.file("c/file.txt");
    temp_.dir("c/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDE");
    for (const char* bad : {"NOWHERE", "FILE.TXT", "..", "Q:\\", "C:\\\\", "",
                            // a current directory of 71 characters: too long for DOS
                            "\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\"
                            "ABCDEFGH\\ABCDE"}) {
        EXPECT_EQ(dos_chdir(bad), -1) << bad;
        EXPECT_EQ(cwd(), "C:\\") << bad;
    }
    EXPECT_EQ(dos_chdir(nullptr), -1);
}

// A folder the host will not list (no read permission, with or without search) would show
// nothing, not even the way back: it is not entered. Root, which the host lets list
// anything, is held to the folder's mode for the test.
TEST_F(DiskTest, ChangeDirectoryRefusesAFolderTheHostWillNotList) {
    for (fs::perms mode : {fs::perms::none, fs::perms::owner_write | fs::perms::owner_exec}) {
        fs::path locked = temp_.dir("c/locked");
        temp_.dir("c/locked/inner");
        fs::permissions(locked, mode);
        {
            win16::test::WithoutPermissionOverride held;
            ASSERT_TRUE(held.ok());
            if (win16::test::host_lists(locked))
                GTEST_SKIP() << "the host lets this user list a folder without read permission";
            EXPECT_EQ(disk().change_directory("LOCKED"), DosError::path_not_found);
            EXPECT_EQ(cwd(), "C:\\");
            EXPECT_EQ(dos_chdir("C:\\LOCKED\\"), -1);
            EXPECT_EQ(cwd(), "C:\\");
        }
        fs::permissions(locked, fs::perms::owner_all);
        EXPECT_EQ(dos_chdir("LOCKED"), 0); // listable again
        ASSERT_EQ(dos_chdir("\\"), 0);
        fs::remove_all(locked);
    }
}

// A drive whose host folder has gone is a drive that is not ready, to every service that
// needs it; the other drives go on.
TEST_F(DiskTest, ADriveWhoseFolderHasGoneIsNotReady) {
    temp_.file("d/file.txt");
    ASSERT_EQ(dos_chdir("D:\\"), 0);
    fs::remove_all(d_);
    EXPECT_EQ(disk().change_directory("D:\\"), DosError::drive_not_ready);
    unsigned short attributes = 0;
    EXPECT_EQ(dos_getfileattr("D:\\FILE.TXT", &attributes), code(DosError::drive_not_ready));
    EXPECT_EQ(dos_fopen("D:\\NEW.TXT", "wb"), nullptr);
    EXPECT_EQ(dos_mkdir("D:\\NEW"), -1);
    EXPECT_FALSE(fs::exists(d_)) << "nothing made the folder again";
    EXPECT_EQ(dos_chdir("C:\\"), 0);
    // A folder in its place is a drive again.
    temp_.dir("d");
    EXPECT_EQ(disk().change_directory("D:\\"), DosError::none);
}

TEST_F(DiskTest, SelectDriveGivesTheNumberOfDrivesAndIgnoresOnesThatAreNot) {
    EXPECT_EQ(dos_getdrive(), 3);
    EXPECT_EQ(dos_setdrive(4), 2);
    EXPECT_EQ(dos_getdrive(), 4);
    EXPECT_EQ(cwd(), "D:\\");
    for (int absent : {1, 5, 26, 0, 27, -1})
        EXPECT_EQ(dos_setdrive(absent), 2);
    EXPECT_EQ(dos_getdrive(), 4);
    char letters[8];
    EXPECT_EQ(dos_getdrives(letters, sizeof letters), 2);
    EXPECT_STREQ(letters, "CD");
    EXPECT_EQ(dos_getdrives(letters, 2), 2);
    EXPECT_STREQ(letters, "C");
}

TEST_F(DiskTest, MakeDirectoryKeepsTheCaseAsWrittenAndRefusesTakenNames) {
    temp_.dir("c/Existing");
    temp_.file("c/a long name.txt");
    EXPECT_EQ(dos_mkdir("C:\\NewDir"), 0);
    EXPECT_TRUE(fs::is_directory(c_ / "NewDir"));
    EXPECT_EQ(dos_mkdir("newdir\\Inner."), 0); // trailing dot: the same name without it
    EXPECT_TRUE(fs::is_directory(c_ / "NewDir" / "Inner"));
    EXPECT_EQ(dos_mkdir("D:sub"), 0);
    EXPECT_TRUE(fs::is_directory(d_ / "sub"));

    for (const char* bad : {"EXISTING", "existing", "NEWDIR", "ALO~188B.TXT", "NOPE\\X",
                            "toolongname", "bad+name", "C:\\", "..", "Q:\\X"})
        EXPECT_EQ(dos_mkdir(bad), -1) << bad;
    EXPECT_FALSE(fs::exists(c_ / "existing"));
    EXPECT_FALSE(fs::exists(c_ / "newdir"));
}

// Programs keep their current directory in 60 bytes: a directory whose path is longer than
// 59 characters could be made but never entered by them, and is not made.
TEST_F(DiskTest, MakeDirectoryRefusesAPathTooLongToBeEntered) {
    const std::string deep = "\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH";
    temp_.dir("c/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH");
    ASSERT_EQ(dos_chdir(deep.c_str()), 0); // C: and 54 characters
    ASSERT_EQ(cwd().size(), 56u);
    EXPECT_EQ(dos_mkdir("ABCDEFGH"), -1); // 65 characters
    EXPECT_EQ(dos_mkdir("ABCDEFG"), -1);  // 64, which DOS itself would keep
    EXPECT_EQ(dos_mkdir("ABC"), -1);      // 60
    EXPECT_EQ(dos_mkdir((deep + "\\ABCDEFGH").c_str()), -1);
    EXPECT_EQ(dos_mkdir("AB"), 0); // 59: made, and it can be entered
    EXPECT_EQ(dos_chdir("AB"), 0);
    EXPECT_EQ(cwd().size(), 59u);
    EXPECT_EQ(dos_mkdir("A"), -1);
    fs::path last = c_ / "ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH";
    for (const char* name : {"ABCDEFGH", "ABCDEFG", "ABC"})
        EXPECT_FALSE(fs::exists(last / name)) << name;
    EXPECT_TRUE(fs::is_empty(last / "AB"));
}

// As on DOS, a read-only directory is not removed, even where the host would let the user.
TEST_F(DiskTest, RemoveDirectoryRefusesAReadOnlyDirectory) {
    fs::path locked = temp_.dir("c/locked");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(disk().remove_directory("LOCKED"), DosError::access_denied);
    EXPECT_TRUE(fs::is_directory(locked));
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(dos_rmdir("LOCKED"), 0);
    EXPECT_FALSE(fs::exists(locked));
}

TEST_F(DiskTest, RemoveDirectoryRefusesNonEmptyAndCurrentDirectories) {
    temp_.file("c/full/file.txt");
    temp_.dir("c/empty");
    temp_.dir("c/cur");
    temp_.dir("d/dcur");
    ASSERT_EQ(dos_chdir("D:\\DCUR"), 0);
    ASSERT_EQ(dos_chdir("C:\\CUR"), 0);

    EXPECT_EQ(dos_rmdir("C:\\FULL"), -1);
    EXPECT_TRUE(fs::exists(c_ / "full" / "file.txt"));
    EXPECT_EQ(dos_rmdir("C:\\CUR"), -1);  // this drive's current directory
    EXPECT_EQ(dos_rmdir("D:\\DCUR"), -1); // another drive's
    EXPECT_EQ(dos_rmdir("."), -1);
    EXPECT_EQ(dos_rmdir(".."), -1);
    EXPECT_EQ(dos_rmdir("C:\\FULL\\FILE.TXT"), -1);
    EXPECT_EQ(dos_rmdir("C:\\"), -1);
    EXPECT_EQ(dos_rmdir("C:\\NOPE"), -1);
    EXPECT_TRUE(fs::exists(c_ / "cur"));
    EXPECT_TRUE(fs::exists(d_ / "dcur"));

    EXPECT_EQ(dos_rmdir("..\\EMPTY"), 0);
    EXPECT_FALSE(fs::exists(c_ / "empty"));
    ASSERT_EQ(dos_chdir("D:\\"), 0);
    EXPECT_EQ(dos_rmdir("D:\\DCUR"), 0);
}

TEST_F(DiskTest, ADirectoryMappedAsTwoDrivesIsCurrentOnBoth) {
    temp_.dir("c/shared");
    start_with({DriveSpec{'C', c_.string()}, DriveSpec{'S', (c_ / "shared").string()}});
    EXPECT_EQ(dos_rmdir("C:\\SHARED"), -1); // S:'s current directory is its root
    EXPECT_TRUE(fs::exists(c_ / "shared"));
}

} // namespace
} // namespace win16::dos::test
