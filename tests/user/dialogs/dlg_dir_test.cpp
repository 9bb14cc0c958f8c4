// DlgDirList and DlgDirSelect: browsing by entering what a list shows, and back.
#include <gtest/gtest.h>

#include <msdos.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/headless.h"

namespace {

constexpr int list_id = 114;
// DDL_EXCLUSIVE leaves ordinary files out, which is why a.txt is missing from the lists these
// flags produce.
constexpr UINT browse = DDL_DRIVES | DDL_DIRECTORY | DDL_EXCLUSIVE;

// Two temporary folders stand in for drives C: and D:, and the program starts in C:\WORK. The
// tests drive one list box through DlgDirList and DlgDirSelect and watch the current directory.
class DlgDir : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration: the folders, then made, then env.
    // Calling make() for made therefore creates the directories before the environment is given
    // them as drives.
    DlgDir()
        : made(make()), env(80, 25, {"C:=" + c.path().string(), "D:=" + d.path().string()},
                            (c.path() / "work").string()) {}

    bool make() {
        c.dir("work/sub");
        c.file("work/a.txt");
        d.dir("other");
        return true;
    }
    void SetUp() override {
        // An ordinary hidden window serves as the dialog, because the calls need only a parent
        // that holds a control with the given id. For a child window the menu argument carries
        // that id.
        dialog = CreateWindow("static", "browse", WS_POPUP, 0, 0, 200, 200, 0, 0, env.instance(),
                              nullptr);
        CreateWindow("listbox", nullptr, WS_CHILD | LBS_SORT, 0, 0, 100, 100, dialog,
                     static_cast<HMENU>(list_id), env.instance(), nullptr);
    }
    std::string cwd() {
        char buffer[64] = "";
        dos_getcwd(buffer, sizeof buffer);
        return buffer;
    }
    void select(const char* entry) {
        HWND list = GetDlgItem(dialog, list_id);
        // Starting at -1 searches from the top of the list. LB_FINDSTRING matches the beginning of
        // an entry and gives a negative result when none fits.
        LRESULT i = SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(entry));
        ASSERT_GE(i, 0) << entry;
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
    }
    // A specification that DlgDirList refuses, with the current directory still C:\WORK
    // and the list as it was.
    void expect_refused(const char* spec, const std::vector<std::string>& list) {
        SCOPED_TRACE(spec);
        // DlgDirList may write the remaining pattern back into its argument, so the literal is
        // copied into a writable buffer first.
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%s", spec);
        EXPECT_FALSE(DlgDirList(dialog, buffer, list_id, 0, browse));
        EXPECT_EQ(cwd(), "C:\\WORK");
        EXPECT_EQ(shown(), list);
    }
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        HWND list = GetDlgItem(dialog, list_id);
        for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
            // LB_GETTEXT takes no size, so entries must fit in 32 bytes with their terminator.
            char text[32];
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.emplace_back(text);
        }
        return out;
    }

    // The order of declaration matters: env comes after the folders it uses, and is destroyed
    // before them.
    win16::test::TempDir c, d;
    bool made;
    win16::test::Headless env;
    HWND dialog = 0;
};

TEST_F(DlgDir, EntersSubdirectoriesAndDrivesThenReturns) {
    char origin[128] = "C:\\WORK";
    ASSERT_EQ(cwd(), "C:\\WORK");
    EXPECT_TRUE(DlgDirList(dialog, origin, list_id, 0, browse));
    EXPECT_EQ(cwd(), "C:\\WORK") << "naming the current directory changes nothing";
    EXPECT_EQ(shown(), (std::vector<std::string>{"[-c-]", "[-d-]", "[..]", "[sub]"}));

    char selection[128];
    select("[sub]");
    // TRUE means a directory or drive was selected. The brackets are gone and a directory has a
    // trailing backslash, so the result can go straight back into DlgDirList.
    EXPECT_TRUE(DlgDirSelect(dialog, selection, list_id));
    EXPECT_STREQ(selection, "sub\\");
    EXPECT_TRUE(DlgDirList(dialog, selection, list_id, 0, browse));
    EXPECT_EQ(cwd(), "C:\\WORK\\SUB");

    select("[-d-]");
    EXPECT_TRUE(DlgDirSelect(dialog, selection, list_id));
    EXPECT_STREQ(selection, "D:");
    EXPECT_TRUE(DlgDirList(dialog, selection, list_id, 0, browse));
    EXPECT_EQ(cwd(), "D:\\") << "a drive is entered in its own current directory";
    // D: is at its root, so there is no [..] entry here.
    EXPECT_EQ(shown(), (std::vector<std::string>{"[-c-]", "[-d-]", "[other]"}));

    char back[128] = "C:\\WORK";
    EXPECT_TRUE(DlgDirList(dialog, back, list_id, 0, browse));
    EXPECT_EQ(cwd(), "C:\\WORK");
}

TEST_F(DlgDir, AFileEntryIsItsNameAndNoSelectionIsNothing) {
    char spec[128] = "*.*";
    DlgDirList(dialog, spec, list_id, 0, DDL_DIRECTORY);
    char out[128] = "unchanged";
    EXPECT_FALSE(DlgDirSelect(dialog, out, list_id)) << "nothing selected yet";
    select("a.txt");
    // FALSE again, though the name is written: the result tells a file from a directory, not
    // success from failure.
    EXPECT_FALSE(DlgDirSelect(dialog, out, list_id));
    EXPECT_STREQ(out, "a.txt");
}

// Refused specifications leave the current drive, its directory and the list as they were,
// also when the drive named is entered before its directory is found missing.
TEST_F(DlgDir, AMissingDirectoryOrDriveIsRefusedAndChangesNothing) {
    char origin[128] = "C:\\WORK";
    ASSERT_TRUE(DlgDirList(dialog, origin, list_id, 0, browse));
    const std::vector<std::string> first = shown();
    // A missing relative directory, an unknown drive, and missing directories on D: and C:, with
    // and without a pattern or a trailing backslash.
    for (const char* spec : {"nowhere", "Q:", "D:\\NOWHERE", "D:NOWHERE\\*.*", "C:\\NOWHERE\\"})
        expect_refused(spec, first);
    // Room for the drive and its terminator only; "*.*" would need four bytes.
    char tiny[3] = "D:";
    EXPECT_TRUE(DlgDirList(dialog, tiny, list_id, 0, browse));
    EXPECT_STREQ(tiny, "D:") << "the pattern left over does not fit, so nothing is written";
}

// A drive whose folder has gone is not ready, whichever way it is named; so is the current
// drive, listed without a path.
TEST_F(DlgDir, ADriveWhoseFolderHasGoneIsNotReadyAndChangesNothing) {
    char origin[128] = "C:\\WORK";
    ASSERT_TRUE(DlgDirList(dialog, origin, list_id, 0, browse));
    const std::vector<std::string> first = shown();
    std::filesystem::remove_all(d.path());
    for (const char* spec : {"D:", "D:\\", "D:*.*", "D:\\OTHER"})
        expect_refused(spec, first);
    // With C: gone as well, only the list can still be compared, not the current directory.
    std::filesystem::remove_all(c.path());
    char current[128] = "*.*";
    EXPECT_FALSE(DlgDirList(dialog, current, list_id, 0, browse));
    EXPECT_EQ(shown(), first);
}

} // namespace
