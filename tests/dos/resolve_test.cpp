// How DOS paths lead to host files: forms, case, "." and "..", and never out of a drive.
#include <gtest/gtest.h>

#include <msdos.h>

#include "tests/dos/disk_fixture.h"

namespace win16::dos::test {
namespace {

class Resolve : public DiskTest {
protected:
    void SetUp() override {
        temp_.file("c/Docs/Letters/mum.txt", "hi");
        temp_.file("c/Docs/long file name.text", "x");
        temp_.file("c/top.txt", "t");
        temp_.file("d/work/d.txt", "d");
        temp_.dir("outside");
        temp_.file("outside.txt", "secret");
        start();
        ASSERT_EQ(disk().change_directory("C:\\DOCS"), DosError::none);
        ASSERT_EQ(disk().change_directory("D:\\WORK"), DosError::none);
    }

    // The host path the DOS path names, relative to the temporary folder, or the error.
    std::string host(const char* path) {
        auto found = disk().host_path(path);
        if (!found)
            return "error " + std::to_string(code(found.error()));
        std::string full = *found;
        std::string base = temp_.path().string() + "/";
        return full.rfind(base, 0) == 0 ? full.substr(base.size()) : full;
    }
};

TEST_F(Resolve, EveryFormOfPathReachesItsFile) {
    struct Case {
        const char* path;
        const char* host;
    } cases[] = {
        {"C:\\DOCS\\LETTERS\\MUM.TXT", "c/Docs/Letters/mum.txt"}, // absolute
        {"c:\\docs\\letters\\mum.txt", "c/Docs/Letters/mum.txt"}, // any case
        {"C:/Docs/Letters/Mum.Txt", "c/Docs/Letters/mum.txt"},    // "/" for "\"
        {"LETTERS\\MUM.TXT", "c/Docs/Letters/mum.txt"},           // relative
        {".\\LETTERS\\.\\MUM.TXT", "c/Docs/Letters/mum.txt"},
        {"C:LETTERS\\MUM.TXT", "c/Docs/Letters/mum.txt"}, // drive-relative
        {"D:D.TXT", "d/work/d.txt"},                      // another drive's own
        {"D:..\\WORK\\D.TXT", "d/work/d.txt"},
        {"\\TOP.TXT", "c/top.txt"}, // rooted
        {"..\\TOP.TXT", "c/top.txt"},
        {"LETTERS\\..\\..\\TOP.TXT", "c/top.txt"},
        {"LON~5XOM.TEX", "c/Docs/long file name.text"}, // through an alias
        {"C:\\", "c"},
        {"C:\\DOCS\\", "c/Docs"},
        {"..", "c"},
        {"C:", "c/Docs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host(c.path), c.host) << c.path;
}

TEST_F(Resolve, RefusesWhatNoDosPathReaches) {
    struct Case {
        const char* path;
        unsigned error;
    } cases[] = {
        {"C:\\..", 3}, // above the root
        {"..\\..", 3},
        {"C:\\DOCS\\..\\..\\OUTSIDE.TXT", 3}, // never out of the drive's folder
        {"D:..\\..\\C\\TOP.TXT", 3},
        {"C:\\NOSUCH\\..\\TOP.TXT", 3}, // through a directory that is not there
        {"C:\\TOP.TXT\\X", 3},          // through a file
        {"C:\\DOCS\\NOPE.TXT", 2},
        {"C:\\DOCS\\LONG FILE NAME.TEXT", 2}, // a host name that is not a DOS name
        {"C:\\DOCS\\longfilename", 2},
        {"C:\\DOCS\\LETTERS\\MUM.TXT\\", 3}, // a file named as a directory
        {"C:\\\\TOP.TXT", 3},                // two separators
        {"", 3},
        {"1:\\TOP.TXT", 3},
        {"Q:\\TOP.TXT", 15}, // no such drive
    };
    for (const Case& c : cases)
        EXPECT_EQ(host(c.path), "error " + std::to_string(c.error)) << c.path;
}

TEST_F(Resolve, FollowsSymbolicLinksInsideADriveAsTheHostDoes) {
    std::filesystem::create_directory_symlink(c_ / "Docs" / "Letters", c_ / "lnk");
    std::filesystem::create_symlink(temp_.path() / "outside.txt", c_ / "out.txt");
    EXPECT_EQ(host("C:\\LNK\\MUM.TXT"), "c/lnk/mum.txt");
    EXPECT_EQ(host("C:\\LNK\\..\\TOP.TXT"), "c/top.txt"); // ".." goes back the DOS way
    EXPECT_EQ(host("C:\\OUT.TXT"), "error 5"); // a link out of the drives is not followed
    EXPECT_EQ(dos_chdir("C:\\LNK"), 0);
    EXPECT_EQ(cwd(), "C:\\LNK");
}

TEST_F(Resolve, CurrentDirectoriesArePerDriveAndLeaveTheProcessAlone) {
    std::filesystem::path before = std::filesystem::current_path();
    EXPECT_EQ(disk().current_directory('C' - 'A'), "C:\\DOCS");
    EXPECT_EQ(disk().current_directory('D' - 'A'), "D:\\WORK");
    EXPECT_EQ(dos_chdir("D:\\"), 0);
    EXPECT_EQ(dos_getdrive(), 3); // still C:
    EXPECT_EQ(cwd(), "C:\\DOCS");
    EXPECT_EQ(disk().current_directory('D' - 'A'), "D:\\");
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(DiskTest, StartsInTheHostWorkingDirectoryWhenADriveHoldsIt) {
    temp_.dir("c/Projects/zelvan src");
    temp_.dir("c/inner");
    start((c_ / "Projects" / "zelvan src").string());
    EXPECT_EQ(cwd(), "C:\\PROJECTS\\ZEL~XOJ8");

    // The most specific folder wins.
    start_with({DriveSpec{'C', c_.string()}, DriveSpec{'E', (c_ / "inner").string()}},
               (c_ / "inner").string());
    EXPECT_EQ(cwd(), "E:\\");
    EXPECT_EQ(disk().current_directory('C' - 'A'), "C:\\");

    // Outside every drive: the root of C:, or of the first drive without a C:.
    start(temp_.path().string());
    EXPECT_EQ(cwd(), "C:\\");
    start_with({DriveSpec{'D', d_.string()}, DriveSpec{'F', c_.string()}}, temp_.path().string());
    EXPECT_EQ(cwd(), "D:\\");
}

TEST_F(DiskTest, StartsAtTheRootWhenTheWorkingDirectoryIsTooLongForDos) {
    // 61 characters below C:\ make a current directory of 64, the most DOS keeps.
    std::string fits = "c/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFG";
    temp_.dir(fits);
    start((temp_.path() / fits).string());
    EXPECT_EQ(cwd().size(), 64u);
    temp_.dir(fits + "/XYZ");
    start((temp_.path() / fits / "XYZ").string());
    EXPECT_EQ(cwd(), "C:\\");
}

} // namespace
} // namespace win16::dos::test
