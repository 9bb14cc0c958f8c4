// Moving through the disks from a directory window: double clicks on the directory list,
// the drive buttons, and what happens when a directory has gone.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/program/zelvan_run.h"
#include "tests/support/host_limits.h"

namespace {

using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

// Gives the drive letter and its host folder in the form the environment takes, "D:=" followed by
// the folder's path.
std::string drive(char letter, const TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

class Navigation : public ::testing::Test {
protected:
    Navigation() : made(make()), env(80, 25, {drive('C', c), drive('D', d)}, c.path().string()) {}
    bool make() {
        c.dir("WORK/DEEP");
        c.file("WORK/a.txt");
        c.file("top.txt");
        d.dir("DATA");
        d.file("d.txt");
        // The value carries nothing; it only lets make() run as the initialiser of a member.
        return true;
    }
    TempDir c, d;
    bool made;
    Headless env;
};

TEST_F(Navigation, DoubleClicksEnterSubdirectoriesAndTheParentGoesUp) {
    // The keys repeat what the mouse did. The two Downs bring the caret to "[deep]", the second
    // entry, and Enter opens it; in DEEP the only entry is "[..]", so Enter goes up. Tab and
    // Shift+Tab leave the list and come back, and Enter must still act on "[..]".
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect active "C:\"
        dblclick #11 "[work]"
        expect active "C:\WORK"
        expect list #11 "[..]" "[deep]"
        expect list #12 "a.txt"
        dblclick #11 "[deep]"
        expect active "C:\WORK\DEEP"
        dblclick #11 "[..]"
        expect active "C:\WORK"
        key Down
        key Down
        key Enter
        expect active "C:\WORK\DEEP"
        key Enter
        expect active "C:\WORK"
        key Tab
        key Shift+Tab
        key Enter
        expect active "C:\"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    // No step met a message box, not even one the script did not ask about.
    EXPECT_EQ(r.transcript.find("box "), std::string::npos) << r.transcript;
}

TEST_F(Navigation, DriveButtonsGoToTheRootOfTheirDrive) {
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        dblclick #11 "[work]"
        expect active "C:\WORK"
        click "[-d-]"
        expect active "D:\"
        expect list #12 "d.txt"
        click "[-c-]"
        expect active "C:\"
        expect list-has #12 "top.txt"
    )",
                        {});
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(Navigation, ADirectoryRemovedSinceTheFillIsReportedAndDropped) {
    // The folder goes after the list was filled, so the double click lands on an entry with
    // nothing behind it. The list must then be read again, leaving "[..]" alone.
    auto r = run_zelvan(
        env, R"(
        menu "&File" "&Window"
        dblclick #11 "[work]"
        expect list #11 "[..]" "[deep]"
        call remove
        dblclick #11 "[deep]"
        expect box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect active "C:\WORK"
        expect list #11 "[..]"
    )",
        {{"remove", check([this] { std::filesystem::remove(c.path() / "WORK" / "DEEP"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

// A folder the host will not let the user list is not entered: the user stays where they
// were, and sees why. Root is held to the folder's mode as any other user.
TEST_F(Navigation, AFolderTheHostWillNotListIsRefusedAndTheUserStays) {
    namespace fs = std::filesystem;
    fs::path deep = c.path() / "WORK" / "DEEP";
    // Gives the folder something to hold, counted at the end to show that the refusals left it in
    // place.
    c.file("WORK/DEEP/inside.txt", "kept");
    // The second mode allows entering the folder but not reading its names, so being able to enter
    // is not enough.
    for (fs::perms mode : {fs::perms::none, fs::perms::owner_write | fs::perms::owner_exec}) {
        fs::permissions(deep, mode);
        win16::test::WithoutPermissionOverride held;
        ASSERT_TRUE(held.ok());
        // Where the host lists the folder in spite of its mode, there is no refusal to test.
        if (win16::test::host_lists(deep))
            GTEST_SKIP() << "the host lets this user list a folder without read permission";
        // Both passes share one environment, and the first ends in C:\WORK. The drive button
        // brings the new window back to C:\, where "[work]" is listed.
        auto r = run_zelvan(env, R"(
            menu "&File" "&Window"
            click "[-c-]"
            dblclick #11 "[work]"
            expect active "C:\WORK"
            dblclick #11 "[deep]"
            expect box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL
            answer OK
            expect active "C:\WORK"
            expect list #11 "[..]" "[deep]"
            expect list #12 "a.txt"
            call where
        )",
                            {{"where", check([] { EXPECT_EQ(current_directory(), "C:\\WORK"); })}});
        EXPECT_EQ(r.status, 0) << r.report;
    }
    // Read permission has to return before the folder can be counted below.
    fs::permissions(deep, fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator(deep), fs::directory_iterator()), 1);
}

// A drive whose folder has gone is not ready: the drive button says so.
TEST_F(Navigation, ADriveWhoseFolderHasGoneIsReportedAsNotReady) {
    // Only D: loses its folder, so going to C: afterwards shows that the window still works after
    // the failure.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect active "C:\"
        call remove
        click "[-d-]"
        expect box "Problem Changing Drive" "ERROR" MB_SYSTEMMODAL
        answer OK
        click "[-c-]"
        expect active "C:\"
        expect list-has #12 "top.txt"
    )",
                        {{"remove", check([this] { std::filesystem::remove_all(d.path()); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_FALSE(std::filesystem::exists(d.path())) << "nothing made the folder again";
}

TEST_F(Navigation, ADirectoryTooLongForATitleIsLeftAgain) {
    // The path down to EEEEEEEE has 57 characters and is accepted; FFFFFFFF would make it 66,
    // which is refused.
    c.dir("WORK/DEEP/AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF");
    auto r = run_zelvan(
        env, R"(
        menu "&File" "&Window"
        dblclick #11 "[work]"
        dblclick #11 "[deep]"
        dblclick #11 "[aaaaaaaa]"
        dblclick #11 "[bbbbbbbb]"
        dblclick #11 "[cccccccc]"
        dblclick #11 "[dddddddd]"
        dblclick #11 "[eeeeeeee]"
        expect active "C:\WORK\DEEP\AAAAAAAA\BBBBBBBB\CCCCCCCC\DDDDDDDD\EEEEEEEE"
        dblclick #11 "[ffffffff]"
        expect box "Problem Changing Directory" "ERROR"
        answer OK
        expect active "C:\WORK\DEEP\AAAAAAAA\BBBBBBBB\CCCCCCCC\DDDDDDDD\EEEEEEEE"
        expect list #11 "[..]" "[ffffffff]"
        call where
    )",
        {{"where", check([] {
              // The title alone would not show a current directory left behind in FFFFFFFF, so
              // that is checked as well.
              EXPECT_EQ(current_directory(),
                        "C:\\WORK\\DEEP\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE");
          })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

} // namespace
