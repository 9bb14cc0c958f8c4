// The program's start-up, frame window and directory windows, worked through the scripted
// user over fixture drives.
#include <gtest/gtest.h>

#include <filesystem>

#include <msdos.h>

#include "tests/program/zelvan_run.h"
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/shell/commands.h"
#include "zelvan/shell/shell.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

// Starts the program over fixture drives and works it by script, from opening directory windows to
// exit. Where a script step cannot see enough, a named handler runs in the middle of the script
// and asks the window system or DOS directly, through the program's own globals such as hwndClient
// and hwndActiveDir. Such handlers must run while the program is up, and after the step that opens
// the window they look at. Files and folders are made or removed on the host side, and the host's
// disk is checked again after the run to see what a command really did.
std::string drive(char letter, const TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

// The MDI client is a child of the frame, so its parent is the frame. This holds while the program
// runs, so it is for use in handlers.
HWND frame() { return GetParent(hwndClient); }

// A start index of -1 searches the list from the top, and a result below zero means no match.
// LB_FINDSTRING matches beginnings, so an entry must not be the start of another name in the list.
bool listed(HWND list, const char* entry) {
    return SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(entry)) >= 0;
}

TEST(Spine, ThreeDrivesGiveThreeButtonsAtTheirPlacesInLetterOrder) {
    TempDir a, b, c;
    c.file("readme.txt");
    c.dir("docs");
    // The drives are given as C, A, B on purpose: buttons in the order given, not by letter, would
    // fail the text checks.
    Headless env(80, 25, {drive('C', c), drive('A', a), drive('B', b)}, c.path().string());
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect window "C:\"
        expect text #0 "[-a-]"
        expect text #1 "[-b-]"
        expect text #2 "[-c-]"
        expect list #11 "[docs]"
        expect list #12 "readme.txt"
        call buttons
    )",
                        {{"buttons", check([] {
                              HWND w = directory_window("C:\\");
                              ASSERT_NE(w, 0);
                              for (int i = 0; i < 3; ++i) {
                                  RECT place = rect_in_parent(GetDlgItem(w, i));
                                  // The buttons stand 60 units apart from 10 on, at 10, 70 and
                                  // 130. Being 40 wide, they leave a gap of 20.
                                  EXPECT_EQ(place.left, 10 + 60 * i);
                                  EXPECT_EQ(place.top, 5);
                                  EXPECT_EQ(place.right - place.left, 40);
                                  EXPECT_EQ(place.bottom - place.top, 20);
                              }
                              // The fourth button's number must find nothing, as there are three
                              // drives.
                              EXPECT_EQ(GetDlgItem(w, 3), 0);
                              // The window keeps the handles of its two lists in its window words;
                              // they must name the same controls that the control numbers find.
                              EXPECT_EQ(static_cast<HWND>(GetWindowWord(w, WW_DIRLIST)),
                                        GetDlgItem(w, ID_DIRLIST));
                              EXPECT_EQ(static_cast<HWND>(GetWindowWord(w, WW_FILELIST)),
                                        GetDlgItem(w, ID_FILELIST));
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST(Spine, MoreThanTenDrivesGiveTenButtons) {
    // Held by pointer, the folders stay where they are while the vector grows, and they live until
    // the run is over.
    std::vector<std::unique_ptr<TempDir>> folders;
    std::vector<std::string> drives;
    // Twelve letters, C to N. The tenth button, number 9, is therefore drive L, at 10 + 60 * 9 =
    // 550.
    for (char letter = 'C'; letter < 'C' + 12; ++letter) {
        folders.push_back(std::make_unique<TempDir>());
        drives.push_back(drive(letter, *folders.back()));
    }
    Headless env(100, 30, drives, folders.front()->path().string());
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect text #9 "[-l-]"
        call count
    )",
                        {{"count", check([] {
                              HWND w = directory_window("C:\\");
                              EXPECT_NE(GetDlgItem(w, 9), 0);
                              EXPECT_EQ(rect_in_parent(GetDlgItem(w, 9)).left, 550);
                              // Number 10 must lead to the drive list and not to a button, so the
                              // two lookups have to give the same window.
                              EXPECT_EQ(GetDlgItem(w, 10), GetDlgItem(w, ID_DRIVELIST))
                                  << "no eleventh button";
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST(Spine, ResizingMovesOnlyTheFileListsRightEdgeAndTheListsBottoms) {
    TempDir c;
    Headless env(100, 40, {drive('C', c)}, c.path().string());
    // Makes a handler for one window size. Width and height are captured by value, since the
    // handler runs after this call has returned.
    auto layout = [](int width, int height) {
        return check([=] {
            HWND w = directory_window("C:\\");
            // MoveWindow sends the size message before it returns, so the lists can be measured
            // straight away.
            MoveWindow(w, 0, 0, width, height, TRUE);
            // The expected right and bottom edges are taken from the client area, because the
            // window's caption and border take their share of the given size.
            RECT client;
            GetClientRect(w, &client);
            RECT dirs = rect_in_parent(GetDlgItem(w, ID_DIRLIST));
            RECT files = rect_in_parent(GetDlgItem(w, ID_FILELIST));
            EXPECT_EQ(dirs.left, 0);
            EXPECT_EQ(dirs.top, 30);
            EXPECT_EQ(dirs.right, 150);
            EXPECT_EQ(dirs.bottom, client.bottom);
            // The directory list ends at 150, which leaves one pixel between the two lists.
            EXPECT_EQ(files.left, 151);
            EXPECT_EQ(files.top, 30);
            EXPECT_EQ(files.right, client.right);
            EXPECT_EQ(files.bottom, client.bottom);
            EXPECT_EQ(rect_in_parent(GetDlgItem(w, 0)).left, 10) << "the buttons keep their places";
        });
    };
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect window "C:\"
        call small
        call large
    )",
                        {{"small", layout(400, 300)}, {"large", layout(700, 500)}});
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST(Spine, ActivationMakesEachWindowsDirectoryCurrentSilently) {
    TempDir c, d;
    c.dir("WORK");
    d.dir("DATA");
    Headless env(80, 25, {drive('C', c), drive('D', d)}, (c.path() / "WORK").string());
    std::string seen;
    // Gives a name together with its handler, ready for the table of calls. Each call adds the
    // current directory and a space to the one string, so its final value also shows the order.
    auto note = [&](const char* name) {
        return std::make_pair(std::string(name),
                              check([&seen] { seen += current_directory() + " "; }));
    };
    // The windows are made active in different ways: by opening, by a click, from the window menu
    // and by key. Each way must set the current directory, for the first three are noted and the
    // last serves the removed folder.
    auto r =
        run_zelvan(env, R"(
        menu "&File" "&Window"
        expect window "C:\WORK"
        call to_d
        menu "&File" "&Window"
        expect active "D:\DATA"
        call note
        click-window "C:\WORK"
        expect active "C:\WORK"
        call note
        menu "&Windows" "&2 D:\DATA"
        expect active "D:\DATA"
        call note
        call remove_data
        key Ctrl+F6
        expect active "C:\WORK"
        key Ctrl+F6
        expect active "D:\DATA"
        call after_removal
    )",
                   {{"to_d", check([] {
                         // Changing the directory of another drive does not select that drive
                         // under DOS, so D:, number 4, is selected first. The next window then
                         // opens on D:\DATA.
                         dos_setdrive(4);
                         ASSERT_EQ(dos_chdir("D:\\DATA"), 0);
                     })},
                    note("note"),
                    {"remove_data", check([&d] { std::filesystem::remove(d.path() / "DATA"); })},
                    {"after_removal", check([] {
                         // Just the drive is compared, since the directory itself no longer exists
                         // and cannot be made current.
                         EXPECT_EQ(current_directory().substr(0, 2), "D:")
                             << "its drive is selected";
                         char title[64];
                         GetWindowText(hwndActiveDir, title, sizeof title);
                         EXPECT_STREQ(title, "D:\\DATA") << "the title stays";
                     })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen, "D:\\DATA C:\\WORK D:\\DATA ");
    EXPECT_EQ(r.transcript.find("box "), std::string::npos) << "nothing is shown: " << r.transcript;
}

// The handle is checked from both sides: it names the open window first, and must be zero after
// the close instead of still naming a destroyed window.
TEST(Spine, TheLastDeactivationLeavesNoActiveDirectoryWindow) {
    TempDir c;
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    auto r =
        run_zelvan(env, R"(
        menu "&File" "&Window"
        expect window "C:\"
        call active
        key Ctrl+F4
        expect-not window "C:\"
        call none
    )",
                   {{"active", check([] { EXPECT_EQ(hwndActiveDir, directory_window("C:\\")); })},
                    {"none", check([] { EXPECT_EQ(hwndActiveDir, 0); })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST(Spine, SelectAllThenDeselectAll) {
    TempDir c;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        c.file(name);
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    // The last step gives no names, which asks for an empty selection. It means something because
    // the step before it found the three files selected.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        menu "&File" "&Select All"
        expect selected #12 "a.txt" "b.txt" "c.txt"
        menu "&File" "Deselect &All"
        expect selected #12
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

// Copy, move, make and rename subdirectory end with the list refresh, also when their
// dialog is cancelled or the command is refused; commands whose rows go on to the default
// processing leave the lists as they are. (What each command does with the lists itself
// is tested with it.)
TEST(Spine, WhichCommandsRefreshTheLists) {
    TempDir c;
    c.file("first.txt");
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    std::string refreshed;
    // Puts a file on the drive without the program's knowledge. It can appear in the file list
    // just when the list is read again, which is what makes a refresh visible.
    auto add = [&](const char* name) { return check([&c, name] { c.file(name); }); };
    // Adds the command's number to the result if the file has come into the list. Each command
    // gets a file of its own, as one already listed by an earlier refresh would prove nothing.
    auto seen = [&](const char* name, const char* id) {
        return check([&refreshed, name, id] {
            if (listed(GetDlgItem(directory_window("C:\\"), ID_FILELIST), name))
                refreshed += std::string(id) + " ";
        });
    };
    // Each round goes the same way: add a file, give the command, cancel or acknowledge, look for
    // the file. Copy, move and make subdirectory are left with Escape; rename subdirectory is
    // refused because no item is selected.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect window "C:\"
        call quiet
        call add-copy
        menu "&File" "&Copy"
        expect dialog "Copy files"
        key Escape
        call seen-copy
        call add-move
        menu "&File" "&Move"
        expect dialog "Move File"
        key Escape
        call seen-move
        call add-mkdir
        menu "&Disk" "&Make Subdir"
        expect dialog "New Sub-Directory"
        key Escape
        call seen-mkdir
        call add-renamedir
        menu "&Disk" "Re&name Subdir"
        expect box "No item selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        call seen-renamedir
    )",
                        {{"quiet", check([&] {
                              HWND files = GetDlgItem(directory_window("C:\\"), ID_FILELIST);
                              // These commands are sent straight to the frame, each after a new
                              // file named for its number, such as n999.txt. SendMessage returns
                              // when the command is done, so the list can be searched at once.
                              for (int id : {IDM_SELECTALL, IDM_DESELECTALL, 999}) {
                                  std::string name = "n";
                                  name.append(std::to_string(id)).append(".txt");
                                  c.file(name);
                                  SendMessage(frame(), WM_COMMAND, static_cast<WPARAM>(id), 0);
                                  if (listed(files, name.c_str()))
                                      refreshed += std::to_string(id) + " ";
                              }
                          })},
                         {"add-copy", add("n102.txt")},
                         {"seen-copy", seen("n102.txt", "102")},
                         {"add-move", add("n104.txt")},
                         {"seen-move", seen("n104.txt", "104")},
                         {"add-mkdir", add("n109.txt")},
                         {"seen-mkdir", seen("n109.txt", "109")},
                         {"add-renamedir", add("n111.txt")},
                         {"seen-renamedir", seen("n111.txt", "111")}});
    EXPECT_EQ(r.status, 0) << r.report;
    // The numbers stand in the order of the script. A refresh by one of the quiet commands would
    // put its number in front and fail here too.
    EXPECT_EQ(refreshed, "102 104 109 111 ");
}

TEST(Spine, AWindowOnADrivesRootIsTitledWithItsLetterColonAndBackslash) {
    TempDir c;
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    // The folder behind the drive is empty, so the directory list must be empty as well: at the
    // root there is no entry for a parent.
    auto r = run_zelvan(env, R"(
        menu "&Windows" "&Open"
        expect active "C:\"
        expect list #11
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST(Spine, AForwardedCommandWithNoWindowOpenDoesNothing) {
    TempDir c;
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    // The menus grey these commands while no window is open; they come here as the frame
    // would get them.
    auto r =
        run_zelvan(env, R"(
        call forward
        expect window "Zelvan"
    )",
                   {{"forward", check([] {
                         // Sending the message passes by the menu and its greying, so the frame's
                         // own handling meets the case of no window.
                         for (int id : {IDM_COPY, IDM_SELECTALL, IDM_DELETE, IDM_TILE, IDM_CASCADE})
                             SendMessage(frame(), WM_COMMAND, static_cast<WPARAM>(id), 0);
                         // The client must still have no child window, and the script's next step
                         // checks that the frame is still there.
                         EXPECT_EQ(GetWindow(hwndClient, GW_CHILD), 0);
                     })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST(Spine, ExitAndTheSystemMenusCloseBothEndWithCodeZero) {
    // Each ending gets a program run and a drive of its own, as the first one has already ended
    // the program. The ending is named in the failure text to tell the two apart.
    for (const char* ending : {"menu \"&File\" \"E&xit\"", "key Alt+Space\nchoose \"Close\""}) {
        TempDir c;
        Headless env(80, 25, {drive('C', c)}, c.path().string());
        HWND first = 0, second = 0;
        std::string script = std::string(R"(
            menu "&File" "&Window"
            menu "&File" "&Window"
            call windows
        )") + ending + "\nexpect exit 0\n";
        auto r = run_zelvan(env, script, {{"windows", check([&] {
                                               // The handles are taken while the windows are open,
                                               // the first child and then its next sibling, because
                                               // after the exit there is nothing left to ask.
                                               first = GetWindow(hwndClient, GW_CHILD);
                                               second = GetWindow(first, GW_HWNDNEXT);
                                           })}});
        EXPECT_EQ(r.status, 0) << ending << "\n" << r.report;
        EXPECT_EQ(r.exit_code, 0);
        // Leaving the program must destroy the directory windows too, not just the frame.
        EXPECT_FALSE(IsWindow(first));
        EXPECT_FALSE(IsWindow(second));
    }
}

// The MDI client numbers the directory windows from 200 on, past the commands 302 to 308
// once more than a hundred are open; those commands still go to the active window only,
// and only the window menu's own entries bring up another. Windows 102 to 108 (counting
// from 0) are on C:\A, all others on C:\B, so a wrong activation shows in the title, and
// on the disk when Delete follows Select All.
TEST(Spine, WithMoreThanAHundredWindowsTheirNumbersAreNoCommands) {
    TempDir c;
    c.file("A/a1.txt", "a");
    c.file("A/a2.txt", "a");
    c.file("B/b1.txt", "b");
    c.file("B/b2.txt", "b");
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    // The first window is number 0. It goes to C:\B before the others are opened, because a new
    // window opens on the current directory.
    std::string script = R"(
        menu "&File" "&Window"
        dblclick #11 "[b]"
    )";
    // Opens windows 1 to 102 on C:\B. The last one, number 200 + 102 = 302, is active and is the
    // one that the next steps move to C:\A.
    for (int i = 1; i <= 102; ++i)
        script += "menu \"&File\" \"&Window\"\n";
    script += R"(
        dblclick #11 "[..]"
        dblclick #11 "[a]"
        expect active "C:\A"
    )";
    // Six more windows follow on C:\A, numbered 303 to 308, which makes 109 in all.
    for (int i = 103; i <= 108; ++i)
        script += "menu \"&File\" \"&Window\"\n";
    // Window 0 is brought up first, so that a command taken for a window number would show as a
    // change of title from C:\B to C:\A. With nothing selected, Run, File Info and Edit File each
    // end in a message box and change nothing. Select All and Delete come late because they empty
    // the list.
    script += R"(
        menu "&Windows" "&1 C:\B"
        expect active "C:\B"
        menu "&File" "&Run"
        expect box "No program selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        expect active "C:\B"
        menu "&File" "&File Info"
        expect box "No file selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        expect active "C:\B"
        menu "&File" "&Edit File"
        expect box "No file selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        expect active "C:\B"
        menu "&File" "Deselect &All"
        expect active "C:\B"
        menu "&File" "&Select All"
        expect active "C:\B"
        expect selected #12 "b1.txt" "b2.txt"
        menu "&File" "&Delete"
        expect box "Are you sure?" "DELETE"
        answer OK
        expect list #12
        menu "&Windows" "&1 C:\B"
        expect active "C:\B"
    )";
    auto r = run_zelvan(env, script, {});
    EXPECT_EQ(r.status, 0) << r.report;
    // The disk shows which window the Delete went to: the files of B must be gone and those of A
    // untouched.
    EXPECT_FALSE(fs::exists(c.path() / "B/b1.txt"));
    EXPECT_FALSE(fs::exists(c.path() / "B/b2.txt"));
    EXPECT_TRUE(fs::exists(c.path() / "A/a1.txt"));
    EXPECT_TRUE(fs::exists(c.path() / "A/a2.txt"));
}

// A DOS path of exactly `length` characters under C:\, in components of at most eight
// upper-case letters, as a DOS path and as the host folders under the drive.
struct DeepPath {
    std::string dos;
    std::string host;
};

DeepPath deep_path(std::size_t length) {
    DeepPath p{"C:\\", ""};
    char letter = 'A';
    std::size_t remaining = length - p.dos.size();
    // Adds one name to both paths, each with its own separator, so the DOS path and the host path
    // cannot drift apart.
    auto add = [&](std::size_t n, bool more) {
        std::string name(n, letter++);
        p.dos += name + (more ? "\\" : "");
        p.host += name + (more ? "/" : "");
    };
    while (remaining > 9) {
        add(8, true);
        remaining -= 9;
    }
    // Nine left is too long for one name, and eight letters with a backslash would leave nothing
    // for the last. So it is split into seven, a backslash and one: a length of 21 gives 3 + 9 + 8
    // + 1.
    if (remaining == 9) {
        add(7, true);
        remaining = 1;
    }
    add(remaining, false);
    return p;
}

// Started in a directory too long for a window's title (60 to 64 characters, which the
// start directory still holds), the program starts at the drive's root, so the first
// window opens there and its commands work; a directory that fits a title is kept.
TEST(Spine, StartedInADirectoryTooLongForATitleTheProgramStartsAtTheRoot) {
    struct Case {
        std::size_t length;
        bool at_root;
    } cases[] = {{59, false}, {60, true}, {64, true}};
    // The cases take both sides of the limit, 59 and 60, and the longest length of the range, 64.
    for (const Case& k : cases) {
        DeepPath deep = deep_path(k.length);
        // Checks the helper first, for a path one character off would test the wrong side of the
        // limit.
        ASSERT_EQ(deep.dos.size(), k.length);
        SCOPED_TRACE(deep.dos);
        TempDir c;
        // The same name lies at the root and in the deep folder. The script deletes x.txt from the
        // window it gets, so the copy that remains shows where that window really was.
        c.file("x.txt", "root");
        c.file(deep.host + "/x.txt", "deep");
        Headless env(80, 25, {drive('C', c)}, (c.path() / deep.host).string());
        std::string script = R"(
            menu "&File" "&Window"
            expect active "TITLE"
            click #12 "x.txt"
            menu "&File" "&Delete"
            expect box "Are you sure?" "DELETE"
            answer OK
            expect-not list-has #12 "x.txt"
            call start
        )";
        // The script is a raw string without placeholders of its own, so the word TITLE, five
        // characters long, is replaced by the title expected in this case.
        script.replace(script.find("TITLE"), 5, k.at_root ? "C:\\" : deep.dos);
        // The start directory must still hold the full deep path, also when the program has gone
        // to the root.
        auto r = run_zelvan(
            env, script, {{"start", check([&] { EXPECT_EQ(std::string(szStartDir), deep.dos); })}});
        EXPECT_EQ(r.status, 0) << r.report;
        // Going to the root at start-up happens without a message; the box belongs to a window
        // asked for later.
        EXPECT_EQ(r.transcript.find("box \"Current directory too long\""), std::string::npos);
        // Exactly one copy goes: the one at the root when the program started there, otherwise the
        // deep one.
        EXPECT_EQ(fs::exists(c.path() / "x.txt"), !k.at_root);
        EXPECT_EQ(fs::exists(c.path() / deep.host / "x.txt"), k.at_root);
    }
}

// The current directory too long for a title when a window is asked for: the program says
// so and opens none.
TEST(Spine, ACurrentDirectoryTooLongForATitleOpensNoWindow) {
    TempDir c;
    DeepPath deep = deep_path(62);
    c.dir(deep.host);
    // The program starts at the root here and enters the deep directory later by a handler, so the
    // check at start-up does not step in and the request for a window meets the long path itself.
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    auto r = run_zelvan(env, R"(
        call deep
        menu "&File" "&Window"
        expect box "Current directory too long" "ERROR" MB_ICONEXCLAMATION
        answer OK
        call none
    )",
                        {{"deep", check([&] { ASSERT_EQ(dos_chdir(deep.dos.c_str()), 0); })},
                         {"none", check([] { EXPECT_EQ(GetWindow(hwndClient, GW_CHILD), 0); })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

} // namespace
