// WinExec with the accessories of the Windows directory: which command lines name them,
// where the directory is a host folder and where it is not, and the task they start.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/headless.h"
#include "win16/dos/disk.h"
#include "win16/kernel/kernel.h"
#include "win16/user/system.h"

namespace {

using win16::test::Headless;
using win16::test::TempDir;

// Drive C: is a temporary folder with DOCS and WIN but no WINDOWS, so the default Windows
// directory has no host folder behind it until a test moves it to WIN or the root.
class WinExecAccessory : public ::testing::Test {
protected:
    // make() runs in the initializer list so that the files are there before env maps the folder
    // as a drive.
    WinExecAccessory() : made(make()), env(80, 25, {"C:=" + c.path().string()}) {}
    bool make() {
        c.file("DOCS/readme.txt", "hello\n");
        c.file("DOCS/notes.wri", "dear\n");
        // WIN gets a NOTEPAD.EXE but no WRITE.EXE; the host folder test rests on that difference.
        c.file("WIN/NOTEPAD.EXE");
        return true;
    }
    // The top-level window with this title, as WinExec left it.
    HWND window(const char* title) { return FindWindow(nullptr, title); }
    // Several windows may share a title, so each title is searched again until FindWindow gives
    // none.
    void close_all() {
        for (const char* title :
             {"Notepad - README.TXT", "Write - NOTES.WRI", "Notepad - (Untitled)"})
            while (HWND hwnd = window(title))
                DestroyWindow(hwnd);
    }
    TempDir c;
    // Members are initialized in the order they are declared: made has to stay after c, which
    // make() writes to, and before env.
    bool made;
    Headless env;
};

TEST_F(WinExecAccessory, TheWindowsDirectorysNotepadAndWriteOpenAtOnceInAnyCase) {
    // The cases that name readme.txt or notes.wri without a folder need DOCS as the current
    // directory.
    ASSERT_EQ(env.environment().disk().change_directory("C:\\DOCS"), win16::dos::DosError::none);
    struct Case {
        const char* command_line;
        const char* title;
    };
    const Case cases[] = {
        {"C:\\WINDOWS\\NOTEPAD.EXE C:\\DOCS\\readme.txt", "Notepad - README.TXT"},
        {"c:\\windows\\notepad.exe readme.txt", "Notepad - README.TXT"},
        {"C:\\Windows\\Write.Exe C:\\DOCS\\NOTES.WRI", "Write - NOTES.WRI"},
        {"C:\\DOCS\\..\\WINDOWS\\WRITE.EXE notes.wri", "Write - NOTES.WRI"},
        {"notepad.exe readme.txt", "Notepad - README.TXT"}, // a bare name: the Windows directory's
        {"NOTEPAD readme.txt", "Notepad - README.TXT"},     // without an extension: .EXE
        {"C:\\WINDOWS\\NOTEPAD.EXE", "Notepad - (Untitled)"},
    };
    for (const Case& k : cases) {
        UINT result = WinExec(k.command_line, SW_SHOW);
        EXPECT_GE(result, 32u) << k.command_line;
        // WinExec has returned, and the accessory's window is already up.
        HWND hwnd = window(k.title);
        ASSERT_NE(hwnd, 0) << k.command_line;
        EXPECT_TRUE(IsWindowVisible(hwnd));
        EXPECT_EQ(GetActiveWindow(), hwnd);
        // Several cases expect the same title, so a window left open would let the next case pass
        // without starting anything.
        close_all();
    }
}

TEST_F(WinExecAccessory, OtherNamesOfTheWindowsDirectoryAreNoAccessories) {
    // WinExec answers 3 when the path is not found and 2 when only the file is missing: DOCS
    // exists, so the next call gives 2.
    EXPECT_EQ(WinExec("C:\\WINDOWS\\CALC.EXE", SW_SHOW), 3u)
        << "no host folder: nothing but the two";
    EXPECT_EQ(WinExec("C:\\DOCS\\NOTEPAD.EXE x.txt", SW_SHOW), 2u)
        << "not in the Windows directory";
    EXPECT_EQ(WinExec("C:\\WINDOWS\\NOTEPAD.COM", SW_SHOW), 3u);
}

TEST_F(WinExecAccessory, AHostFolderHoldsOnlyTheAccessoriesItHasFilesFor) {
    auto& kernel = env.environment().kernel();
    ASSERT_EQ(kernel.set_windows_directory("C:\\WIN"), std::nullopt);
    EXPECT_GE(WinExec("C:\\WIN\\NOTEPAD.EXE C:\\DOCS\\readme.txt", SW_SHOW), 32u);
    EXPECT_NE(window("Notepad - README.TXT"), 0);
    // The folder exists here but has no WRITE.EXE, so the answer is 2 and no window opens, though
    // Write would start from a Windows directory without a host folder.
    EXPECT_EQ(WinExec("C:\\WIN\\WRITE.EXE C:\\DOCS\\notes.wri", SW_SHOW), 2u);
    EXPECT_EQ(window("Write - NOTES.WRI"), 0);
    EXPECT_EQ(WinExec("C:\\WINDOWS\\NOTEPAD.EXE", SW_SHOW), 3u)
        << "no longer the Windows directory";

    // The root is always a host folder.
    ASSERT_EQ(kernel.set_windows_directory("C:\\"), std::nullopt);
    EXPECT_EQ(WinExec("C:\\NOTEPAD.EXE C:\\DOCS\\readme.txt", SW_SHOW), 2u);
    // The same command fails before this file is made and works after it, so the folder is looked
    // at on each launch.
    c.file("NOTEPAD.EXE");
    EXPECT_GE(WinExec("C:\\NOTEPAD.EXE C:\\DOCS\\readme.txt", SW_SHOW), 32u);
}

TEST_F(WinExecAccessory, EachLaunchIsATaskThatEndsWithItsWindow) {
    auto& kernel = env.environment().kernel();
    UINT first = WinExec("C:\\WINDOWS\\NOTEPAD.EXE C:\\DOCS\\readme.txt", SW_SHOW);
    UINT second = WinExec("C:\\WINDOWS\\NOTEPAD.EXE", SW_SHOW);
    ASSERT_GE(first, 32u);
    ASSERT_GE(second, 32u);
    EXPECT_NE(first, second);
    // A result of 32 or more is the new task's instance handle, which is how the kernel is asked
    // about it.
    ASSERT_NE(kernel.module(static_cast<HINSTANCE>(first)), nullptr);
    EXPECT_EQ(kernel.module(static_cast<HINSTANCE>(first))->name, "NOTEPAD");
    EXPECT_EQ(kernel.previous_instance(static_cast<HINSTANCE>(second)), first);
    // Closing the first window ends the first task alone; the second, of the same program, keeps
    // its module.
    DestroyWindow(window("Notepad - README.TXT"));
    EXPECT_EQ(kernel.module(static_cast<HINSTANCE>(first)), nullptr);
    EXPECT_NE(kernel.module(static_cast<HINSTANCE>(second)), nullptr);
}

} // namespace
