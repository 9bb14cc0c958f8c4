// Rename, delete, existence and attributes, through the services a program calls.
#include <gtest/gtest.h>

#include <msdos.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <fstream>

#include "tests/dos/disk_fixture.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary so its bytes compare exactly. A file that cannot be opened gives an
// empty string, so matching non-empty text also proves the file is there.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sources are found through the DOS view, whatever their case, while the host keeps the new name
// as it was spelled: OLD.TXT finds old.txt, and the result is New.Txt rather than NEW.TXT.
TEST_F(DiskTest, RenamesFilesAndDirectoriesWithinADrive) {
    temp_.file("c/old.txt", "one");
    temp_.file("c/sub/inner.txt", "two");
    temp_.file("c/long host name.txt", "three");
    EXPECT_EQ(dos_rename("OLD.TXT", "New.Txt"), 0);
    EXPECT_EQ(contents(c_ / "New.Txt"), "one");
    EXPECT_FALSE(fs::exists(c_ / "old.txt"));
    EXPECT_EQ(dos_rename("C:\\SUB", "C:\\Renamed"), 0);
    EXPECT_TRUE(fs::is_directory(c_ / "Renamed"));
    // The source here is the alias of "long host name.txt", which has no plain DOS form; the text
    // "three" shows that the alias led to that file.
    EXPECT_EQ(dos_rename("LON~83W3.TXT", "short.txt"), 0);
    EXPECT_EQ(contents(c_ / "short.txt"), "three");
    // A new name with a directory part moves the file there, still on its drive.
    ASSERT_EQ(dos_chdir("RENAMED"), 0);
    // Both names are relative to C:\Renamed, the current directory by now, so the file lands in
    // the root. It also shows that renaming SUB took its contents along.
    EXPECT_EQ(dos_rename("INNER.TXT", "..\\moved.txt"), 0);
    EXPECT_EQ(contents(c_ / "moved.txt"), "two");
}

TEST_F(DiskTest, RenameRefusesOtherDrivesExistingNamesAndMissingSources) {
    temp_.file("c/a.txt", "a");
    temp_.file("c/B.txt", "b");
    temp_.dir("c/dir");
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {
        {"C:\\A.TXT", "D:\\A.TXT"}, // across drives
        {"A.TXT", "B.TXT"},         // onto an existing name
        {"A.TXT", "b.txt"},         // whatever its case
        {"A.TXT", "A.TXT"},
        {"A.TXT", "DIR"},
        {"A.TXT", "NOPE\\A.TXT"},
        {"A.TXT", "bad name.txt"},
        {"A.TXT", ""},
        {"MISSING.TXT", "X.TXT"},
        {"C:\\", "X"},
        {"DIR\\..", "X"},
    };
    // The cases share one set of files, so a rename that wrongly succeeded would also disturb
    // those after it. The last two sources both name the root, the second by way of DIR and back
    // up.
    for (const Case& c : cases)
        EXPECT_EQ(dos_rename(c.from, c.to), -1) << c.from << " -> " << c.to;
    // A failure code alone would not show that nothing moved: each file must still hold its own
    // letter, which also rules out A.TXT having been written over B.txt.
    EXPECT_EQ(contents(c_ / "a.txt"), "a");
    EXPECT_EQ(contents(c_ / "B.txt"), "b");
    EXPECT_FALSE(fs::exists(d_ / "A.TXT"));
}

// Programs keep their current directory in 60 bytes. A directory is not renamed or moved to
// a path longer than 59 characters, since they could never enter it; a file may end there.
TEST_F(DiskTest, RenameRefusesADirectoryPathTooLongToBeCurrent) {
    // Two characters for the drive and six parts of nine, each with its backslash, make 56. Adding
    // \GG gives 59, the longest allowed for a directory, and \GGG gives 60. The file's target is
    // 65 long and still accepted.
    const std::string deep = "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF"; // 56
    temp_.dir("c/AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF");
    temp_.dir("c/sub");
    temp_.file("c/file.txt", "kept");
    struct Case {
        const char* from;
        std::string to;
        bool renamed;
    } cases[] = {
        {"C:\\sub", deep + "\\GG", true},       // 59 characters
        {"C:\\sub", deep + "\\GGG", false},     // 60
        {"C:\\sub", deep + "\\GGGGGGG", false}, // 64, which DOS itself would keep
        {"C:\\sub", deep + "\\GGGG.HHH", false},
        {"C:\\file.txt", deep + "\\GGGGGGGG", true}, // a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(dos_rename(c.from, c.to.c_str()), c.renamed ? 0 : -1);
        // Mode 0 asks only whether the path exists, so the target must be there exactly when the
        // rename reported success.
        EXPECT_EQ(dos_access(c.to.c_str(), 0) == 0, c.renamed);
        if (c.renamed) {
            // Moved back so that the next case finds its source again and the deep folder ends up
            // empty. It is an ASSERT because later cases mean nothing without it.
            ASSERT_EQ(dos_rename(c.to.c_str(), c.from), 0);
        }
    }
    EXPECT_TRUE(fs::is_directory(c_ / "sub"));
    EXPECT_EQ(contents(c_ / "file.txt"), "kept");
    // A directory iterator equal to the default one is already at its end: the deep folder is
    // empty, and no refused rename left anything there.
    EXPECT_EQ(fs::directory_iterator(c_ / "AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF"),
              fs::directory_iterator());
}

TEST_F(DiskTest, DeleteRefusesReadOnlyFilesDirectoriesAndMissingFiles) {
    fs::path locked = temp_.file("c/locked.txt", "keep");
    // On a POSIX host, deleting needs write permission on the folder rather than on the file, so
    // the host would allow this one. The refusal has to come from the service looking at the
    // file's own mode.
    fs::permissions(locked,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    temp_.dir("c/dir");
    temp_.file("c/gone.txt", "x");
    EXPECT_EQ(dos_unlink("LOCKED.TXT"), -1); // whoever runs the tests, root too
    EXPECT_EQ(contents(locked), "keep");
    EXPECT_EQ(dos_unlink("DIR"), -1);
    EXPECT_TRUE(fs::is_directory(c_ / "dir"));
    EXPECT_EQ(dos_unlink("MISSING.TXT"), -1);
    EXPECT_EQ(dos_unlink("C:\\"), -1);
    EXPECT_EQ(dos_unlink("gone.txt"), 0);
    EXPECT_FALSE(fs::exists(c_ / "gone.txt"));
    EXPECT_EQ(dos_unlink("gone.txt"), -1);
}

TEST_F(DiskTest, AccessTellsWhetherAPathExistsAndMayBeWritten) {
    temp_.file("c/here.txt");
    fs::path locked = temp_.file("c/locked.txt");
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
    temp_.dir("c/dir");
    EXPECT_EQ(dos_access("HERE.TXT", 0), 0);
    EXPECT_EQ(dos_access("DIR", 0), 0);
    EXPECT_EQ(dos_access("C:\\", 0), 0);
    EXPECT_EQ(dos_access("NOPE.TXT", 0), -1);
    EXPECT_EQ(dos_access("NOPE\\HERE.TXT", 0), -1);
    EXPECT_EQ(dos_access("LOCKED.TXT", 0), 0);
    // Existence and writing are separate questions: the same file passes mode 0 above and fails
    // mode 2 here. Mode 6 asks for reading and writing together.
    EXPECT_EQ(dos_access("LOCKED.TXT", 2), -1);
    EXPECT_EQ(dos_access("HERE.TXT", 6), 0);
    // HERE.TXT exists and can be written, so it is the mode itself that is refused.
    EXPECT_EQ(dos_access("HERE.TXT", 1), -1);
}

TEST_F(DiskTest, AttributesComeFromTheHostFile) {
    temp_.file("c/plain.txt");
    temp_.file("c/.hidden");
    fs::path locked = temp_.file("c/locked.txt");
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
    temp_.dir("c/dir");
    temp_.dir("c/.config");
    // A pipe is neither a regular file nor a folder; it shows as a system entry without the
    // archive bit.
    ASSERT_EQ(mkfifo((c_ / "pipe").c_str(), 0644), 0);
    fs::create_symlink(c_ / "plain.txt", c_ / "link.txt");
    struct Case {
        const char* path;
        unsigned short attributes;
    } cases[] = {
        {"PLAIN.TXT", DOS_A_ARCH},
        {"HID~J58T", DOS_A_ARCH | DOS_A_HIDDEN},
        {"LOCKED.TXT", DOS_A_ARCH | DOS_A_RDONLY},
        {"DIR", DOS_A_SUBDIR},
        {"CON~KQOJ", DOS_A_SUBDIR | DOS_A_HIDDEN},
        {"PIPE", DOS_A_SYSTEM},
        {"LINK.TXT", DOS_A_ARCH}, // what the link leads to
        {"C:\\", DOS_A_SUBDIR},
    };
    for (const Case& c : cases) {
        // Starts with all bits set, so a service that only added bits, or wrote nothing, would
        // fail the exact comparison.
        unsigned short attributes = 0xFFFF;
        EXPECT_EQ(dos_getfileattr(c.path, &attributes), 0u) << c.path;
        EXPECT_EQ(attributes, c.attributes) << c.path;
    }
    unsigned short untouched = 0x1234;
    // A missing last name gives 2 and a missing directory on the way gives 3. In both cases the
    // caller's variable keeps its value.
    EXPECT_EQ(dos_getfileattr("NOPE.TXT", &untouched), 2u);
    EXPECT_EQ(dos_getfileattr("NOPE\\X.TXT", &untouched), 3u);
    EXPECT_EQ(untouched, 0x1234);
}

TEST_F(DiskTest, ReadOnlyRootFolderShowsReadOnly) {
    fs::permissions(c_, fs::perms::owner_write, fs::perm_options::remove);
    unsigned short attributes = 0;
    EXPECT_EQ(dos_getfileattr("C:\\", &attributes), 0u);
    // Write permission comes back before the value is checked. The call above is an EXPECT, since
    // an ASSERT failing there would leave the test with the folder still read-only.
    fs::permissions(c_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(attributes, DOS_A_SUBDIR | DOS_A_RDONLY);
}

// Works on the text of the path alone, so no disk is set up. The extension starts at the last dot
// after the last separator: a.b.c gives a.b and .c, while the dot in \dir.x\file belongs to the
// directory.
TEST(SplitPath, GivesDriveDirectoryNameAndExtension) {
    struct Case {
        const char* path;
        const char* drive;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"C:\\DOS\\EDIT.COM", "C:", "\\DOS\\", "EDIT", ".COM"},
        {"setup.exe", "", "", "setup", ".exe"},
        {"readme", "", "", "readme", ""},
        {"C:\\", "C:", "\\", "", ""},
        {"C:a.b.c", "C:", "", "a.b", ".c"},
        {"\\dir.x\\file", "", "\\dir.x\\", "file", ""},
        {"..", "", "", "..", ""},
        {"a/b.txt", "", "a/", "b", ".txt"},
        {"C:\\DIR\\averylongname.extension", "C:", "\\DIR\\", "averylon", ".ext"}, // cut to fit
    };
    for (const Case& c : cases) {
        // Each buffer has the size its part is allowed, and longer parts are cut:
        // averylongname.extension leaves eight characters of name and .ext, four with its dot.
        char drive[DOS_MAX_DRIVE], dir[DOS_MAX_DIR], name[DOS_MAX_FNAME], ext[DOS_MAX_EXT];
        dos_splitpath(c.path, drive, dir, name, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char ext[DOS_MAX_EXT];
    // A caller may pass null for the parts it does not want.
    dos_splitpath("x.txt", nullptr, nullptr, nullptr, ext);
    EXPECT_STREQ(ext, ".txt");
}

} // namespace
} // namespace win16::dos::test
