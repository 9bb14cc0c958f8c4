// The Windows directory: how a path is made absolute, which paths can be the directory,
// and what GetWindowsDirectory gives a buffer of each size.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/headless.h"
#include "win16/dos/disk.h"
#include "win16/kernel/kernel.h"
#include "win16/kernel/windows_directory.h"

namespace win16::kernel {
namespace {

using test::Headless;
using test::TempDir;

// Two drives on temporary folders, with only DOCS\OLD in C:. No folder WINDOWS or WIN exists on
// either, so the paths accepted below need none on the host.
class WindowsDirectory : public ::testing::Test {
protected:
    WindowsDirectory()
        : made(make()), env(80, 25, {"C:=" + c.path().string(), "D:=" + d.path().string()}) {}
    bool make() {
        c.dir("DOCS/OLD");
        return true;
    }
    dos::Disk& disk() { return env.environment().disk(); }
    // Both folders and made come before env, because members are initialized in this order and the
    // drives are mapped from folders already filled.
    TempDir c, d;
    bool made;
    Headless env;
};

TEST_F(WindowsDirectory, PathsAreMadeAbsoluteFromTheirTextAlone) {
    // Two levels below the root: one .. leads to C:\DOCS, two lead to C:\, and a third has nowhere
    // to go. D: keeps its own current directory, still the root.
    ASSERT_EQ(disk().change_directory("C:\\DOCS\\OLD"), dos::DosError::none);
    struct Case {
        const char* text;
        std::optional<std::string> absolute;
    };
    const Case cases[] = {
        {"c:\\windows\\notepad.exe", "C:\\WINDOWS\\NOTEPAD.EXE"},
        {"setup.exe", "C:\\DOCS\\OLD\\SETUP.EXE"},
        {"..\\x.txt", "C:\\DOCS\\X.TXT"},
        {".\\..\\..\\", "C:\\"},
        {"\\NOWHERE\\X", "C:\\NOWHERE\\X"}, // nothing is looked up
        {"D:a.txt", "D:\\A.TXT"},
        {"C:/WINDOWS/", "C:\\WINDOWS"},
        {"..\\..\\..\\x", std::nullopt}, // above the root
        {"Q:\\x", std::nullopt},         // no such drive
        {"bad*name", std::nullopt},
        {"toolongname.txt", std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(absolute_dos_path(disk(), k.text), k.absolute) << k.text;
}

TEST_F(WindowsDirectory, TheDirectoryIsAnAbsolutePathOnAMappedDrive) {
    EXPECT_EQ(env.environment().kernel().windows_directory(), "C:\\WINDOWS");
    auto& kernel = env.environment().kernel();
    // An empty result means the path was taken, otherwise it holds the message. The path is stored
    // in capitals without its last backslash, which only a root keeps.
    EXPECT_EQ(kernel.set_windows_directory("d:\\win\\"), std::nullopt);
    EXPECT_EQ(kernel.windows_directory(), "D:\\WIN");
    EXPECT_EQ(kernel.set_windows_directory("C:\\"), std::nullopt);
    EXPECT_EQ(kernel.windows_directory(), "C:\\");

    struct Case {
        const char* text;
        const char* says;
    };
    // The last path has valid names of eight letters but is 67 characters long, so its length
    // alone gets it refused.
    const Case cases[] = {
        {"WINDOWS", "absolute DOS path"},
        {"\\WINDOWS", "absolute DOS path"},
        {"C:WINDOWS", "absolute DOS path"},
        {"C:\\WIN*", "absolute DOS path"},
        {"Q:\\WINDOWS", "drive Q:, which is not mapped"},
        {"C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GGGGGGGG\\H",
         "64 characters"},
    };
    for (const Case& k : cases) {
        auto error = kernel.set_windows_directory(k.text);
        ASSERT_TRUE(error) << k.text;
        EXPECT_NE(error->find(k.says), std::string::npos) << *error;
    }
    EXPECT_EQ(kernel.windows_directory(), "C:\\") << "a refused path changes nothing";
}

TEST(WindowsDirectoryDefault, IsOnTheFirstDriveWithoutAC) {
    TempDir folder;
    Headless env(80, 25, {"E:=" + folder.path().string()});
    EXPECT_EQ(env.environment().kernel().windows_directory(), "E:\\WINDOWS");
}

TEST_F(WindowsDirectory, GetWindowsDirectoryFillsOnlyABufferItFits) {
    // Filling the buffer with x first shows which bytes the call wrote.
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // On success the result is the length without the zero, 10 for C:\WINDOWS, so the zero is at
    // index 10 and index 11 stays untouched.
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 10u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS");
    EXPECT_EQ(buffer[11], 'x') << "nothing past the terminating zero";

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetWindowsDirectory(buffer, 11), 10u) << "ten characters and the zero fit 11";
    EXPECT_STREQ(buffer, "C:\\WINDOWS");

    std::memset(buffer, 'x', sizeof buffer);
    // On failure the result counts the zero as well, 11, so a result not below the buffer's size
    // means it did not fit. Only an empty string is written.
    EXPECT_EQ(GetWindowsDirectory(buffer, 10), 11u) << "too small: the size it needs";
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x');
    // With no buffer and size 0 the call just tells the size needed.
    EXPECT_EQ(GetWindowsDirectory(nullptr, 0), 11u);
}

} // namespace
} // namespace win16::kernel
