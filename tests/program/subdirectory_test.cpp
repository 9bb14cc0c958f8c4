// Making, removing and renaming subdirectories from the Disk menu, as a user works them:
// the dialogs, the boxes with their owners, the lists afterwards and what the disk holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/subdirectory_scene.h"

namespace {

using namespace subdirectory_test;
using zelvan_test::check;
using zelvan_test::run_zelvan;
using Lines = std::vector<std::string>;

// The whole transcript line, owner included. Tests with another owner cut it at "owner=" and add
// their own.
const std::string confirm =
    R"(box "Are you sure?" "Remove Sub-Directory" MB_ICONQUESTION|MB_OKCANCEL owner="C:\WORK")";
const std::string not_removed =
    R"(box "Problem removing Sub-Diretory" "ERROR" MB_SYSTEMMODAL owner="C:\WORK")";
// The boxes shown from the dialogs belong to the dialog's parent, the frame window.
const std::string not_made =
    R"(box "Problem Making Sub-Directory" "ERROR" MB_SYSTEMMODAL owner="Zelvan")";
const std::string not_renamed =
    R"(box "Problem renaming Sub-Director" "ERROR" MB_SYSTEMMODAL owner="Zelvan")";
const std::string none_selected =
    R"(box "No item selected" "ERROR" MB_ICONEXCLAMATION owner="C:\WORK")";

// Three ways to accept a name: Enter on the name the dialog offers, a click on OK after the window
// has moved up to C:\, and a typed name. The second shows that the new folder goes where the
// window is: it lands beside WORK and not in it.
TEST(MakeSubdirectory, OkMakesTheNameInTheWindowsDirectoryAndListsIt) {
    struct Case {
        const char* where;  // steps that take the window to its directory
        const char* accept; // steps that accept a name
        std::string made;   // in C:'s folder
        const char* list;
    } cases[] = {
        {"", "key Enter", "WORK/newdir", R"("[..]" "[full]" "[newdir]" "[old]")"},
        {"dblclick #11 \"[..]\"\nexpect active \"C:\\\"", "click \"OK\"", "newdir",
         R"("[newdir]" "[work]")"},
        {"", "set #119 \"proj\"\nclick \"OK\"", "WORK/proj", R"("[..]" "[full]" "[old]" "[proj]")"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.accept);
        Scene s;
        auto r =
            run_zelvan(s.env,
                       std::string(open_work) + k.where + R"(
            menu "&Disk" "&Make Subdir"
            expect dialog "New Sub-Directory"
            expect text #119 "newdir"
            call focus
        )" + k.accept + R"(
            expect-not window "New Sub-Directory"
            expect list #11 )" +
                           k.list + "\n",
                       {{"focus", check([] {
                             // This is what lets the first case accept the offered name with Enter
                             // alone.
                             EXPECT_EQ(GetFocus(), GetDlgItem(dialog("New Sub-Directory"), IDOK))
                                 << "the focus starts on OK";
                         })}});
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(std::filesystem::is_directory(s.c.path() / k.made));
        // Success is silent: no message box at all in the transcript.
        EXPECT_EQ(boxes(r.transcript), Lines{});
        // By the end of the run no procedure instance made for the dialog may be left alive.
        EXPECT_EQ(live_proc_instances(s.env), 0);
    }
}

// A subdirectory's name in any case, a file's name, and no name at all, which leaves the
// window's own directory as the path.
TEST(MakeSubdirectory, ANameThatIsTakenFailsWhileTheDialogIsUpThenTheListsAreRefreshed) {
    // The late file and folder are made before the command starts, so they can appear in the lists
    // only through a refresh. The text of #119 is read while the box is up, which shows that the
    // dialog is still open behind it with the name as typed.
    for (const char* name : {"full", "FULL", "a.txt", ""}) {
        SCOPED_TRACE(name);
        Scene s;
        auto r = run_zelvan(s.env,
                            std::string(open_work) + R"(
            call late
            menu "&Disk" "&Make Subdir"
            set #119 ")" + name +
                                R"("
            click "OK"
            expect box "Problem Making Sub-Directory" "ERROR" MB_SYSTEMMODAL
            in "New Sub-Directory" expect text #119 ")" +
                                name + R"("
            answer OK
            expect-not window "New Sub-Directory"
            expect list #11 "[..]" "[full]" "[later]" "[old]"
            expect list-has #12 "late.txt"
        )",
                            {s.late()});
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), Lines{not_made});
        EXPECT_EQ(s.holds(), (Lines{"a.txt", "full/", "late.txt", "later/", "old/"}));
        // The taken folder keeps its contents; a failed attempt must not replace or empty it.
        EXPECT_EQ(s.holds("WORK/full"), Lines{"keep.txt"});
        EXPECT_EQ(live_proc_instances(s.env), 0);
    }
}

// A folder of C:, 57 characters long as a DOS path, and the steps that take the window
// there from C:\WORK.
const std::string deep = "WORK/DEEP/AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE";
// Each double click goes down one level, and the list shows the names in lower case. The title at
// the end confirms the starting length: 7 for C:\WORK, 5 for \DEEP and five times 9 for the rest
// make 57.
const std::string enter_deep = R"(
            dblclick #11 "[deep]"
            dblclick #11 "[aaaaaaaa]"
            dblclick #11 "[bbbbbbbb]"
            dblclick #11 "[cccccccc]"
            dblclick #11 "[dddddddd]"
            dblclick #11 "[eeeeeeee]"
            expect active "C:\WORK\DEEP\AAAAAAAA\BBBBBBBB\CCCCCCCC\DDDDDDDD\EEEEEEEE"
)";

// A window keeps its directory in 60 bytes: a new subdirectory whose path is longer than 59
// characters could never be entered, and is refused like a taken name; one that just fits is
// made.
TEST(MakeSubdirectory, ANewDirectoryTooLongToBeEnteredIsRefused) {
    // The separator and the name are added to the 57 characters: "f" gives 59, the longest path
    // that fits with its closing zero in 60 bytes, "ff" gives 60, one too many, and "ffffff" gives
    // 64.
    for (const char* name : {"f", "ff", "ffffff"}) {
        bool fits = std::string(name).size() == 1; // C:\WORK\DEEP... is 57 characters
        SCOPED_TRACE(name);
        Scene s;
        s.c.dir(deep);
        std::string refused = R"(
            expect box "Problem Making Sub-Directory" "ERROR" MB_SYSTEMMODAL
            answer OK)";
        // When the name fits, the script also enters the new folder, which proves that a path of
        // 59 characters really can become a window's directory.
        auto r = run_zelvan(s.env, std::string(open_work) + enter_deep + R"(
            menu "&Disk" "&Make Subdir"
            set #119 ")" + name + R"("
            click "OK")" + (fits ? "" : refused) +
                                       R"(
            expect-not window "New Sub-Directory"
            expect list #11 "[..]")" +
                                       (fits ? R"( "[f]"
            dblclick #11 "[f]"
            expect active "C:\WORK\DEEP\AAAAAAAA\BBBBBBBB\CCCCCCCC\DDDDDDDD\EEEEEEEE\F")"
                                             : "") +
                                       "\n");
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), fits ? Lines{} : Lines{not_made});
        // A refusal must leave nothing on the disk, so the deep folder is still empty.
        EXPECT_EQ(s.holds(deep), fits ? Lines{"f/"} : Lines{});
    }
}

// Cancel, Escape and the system menu's Close end either dialog with nothing done, even
// after a name was typed, and the lists are refreshed all the same.
TEST(SubdirectoryDialogs, CancelledChangeNothingAndTheListsAreRefreshed) {
    struct Command {
        const char* steps;
        const char* caption;
    } commands[] = {
        {R"(menu "&Disk" "&Make Subdir"
            set #119 "proj")",
         "New Sub-Directory"},
        {R"(click #11 "[old]"
            menu "&Disk" "Re&name Subdir"
            set #120 "new")",
         "Rename Sub-Directory"},
    };
    // Two commands with four endings make eight runs, each on a fresh scene, so that no run sees
    // what another left on the disk.
    for (const Command& command : commands) {
        for (const char* ending :
             {"click \"CANCEL\"", "key Escape", "key Alt+F4", "key Alt+Space\nchoose \"Close\""}) {
            SCOPED_TRACE(std::string(command.caption) + " " + ending);
            Scene s;
            // The late entries are made before the dialog opens; the lists can show them
            // afterwards only if a cancelled command refreshes as well.
            auto r = run_zelvan(s.env,
                                std::string(open_work) + R"(
                call late
            )" + command.steps + "\n" +
                                    ending + R"(
                expect-not window ")" +
                                    command.caption + R"("
                expect list #11 "[..]" "[full]" "[later]" "[old]"
                expect list-has #12 "late.txt"
            )",
                                {s.late()});
            EXPECT_EQ(r.status, 0) << r.report;
            EXPECT_EQ(boxes(r.transcript), Lines{});
            // Besides the late entries the folder is as it was made: there is no "proj", and "old"
            // keeps its name.
            EXPECT_EQ(s.holds(), (Lines{"a.txt", "full/", "late.txt", "later/", "old/"}));
            EXPECT_EQ(live_proc_instances(s.env), 0);
        }
    }
}

// Neither command may go on without a selection. The comparison with a single box also rules out
// the question that removing would otherwise ask.
TEST(SubdirectoryDialogs, NothingSelectedIsReportedAloneAndTheListsAreRefreshed) {
    for (const char* item : {"&Remove Subdir", "Re&name Subdir"}) {
        SCOPED_TRACE(item);
        Scene s;
        auto r = run_zelvan(s.env, std::string(open_work) + R"(
            call late
            menu "&Disk" ")" + item + R"("
            expect box "No item selected" "ERROR" MB_ICONEXCLAMATION
            answer OK
            expect list #11 "[..]" "[full]" "[later]" "[old]"
            expect list-has #12 "late.txt"
        )",
                            {s.late()});
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), Lines{none_selected});
        EXPECT_EQ(r.transcript.find("dialog "), std::string::npos) << "no dialog opens";
        EXPECT_EQ(s.holds(), (Lines{"a.txt", "full/", "late.txt", "later/", "old/"}));
    }
}

// The late entries are made after "[old]" is selected and before the command runs. Both answers
// expect them in the lists, so the refresh does not depend on anything having been removed.
TEST(RemoveSubdirectory, OkRemovesAnEmptySubdirectoryAndCancelRemovesNothing) {
    struct Case {
        const char* answer;
        Lines holds;
        const char* list;
    } cases[] = {
        {"OK", {"a.txt", "full/", "late.txt", "later/"}, R"("[..]" "[full]" "[later]")"},
        {"Cancel",
         {"a.txt", "full/", "late.txt", "later/", "old/"},
         R"("[..]" "[full]" "[later]" "[old]")"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        Scene s;
        auto r = run_zelvan(s.env,
                            std::string(open_work) + R"(
            click #11 "[old]"
            call late
            menu "&Disk" "&Remove Subdir"
            expect box "Are you sure?" "Remove Sub-Directory" MB_ICONQUESTION|MB_OKCANCEL
            answer )" + k.answer +
                                R"(
            expect list #11 )" + k.list +
                                R"(
            expect list-has #12 "late.txt"
        )",
                            {s.late()});
        EXPECT_EQ(r.status, 0) << r.report;
        // The question is the only box in both cases: a successful removal is not reported, and
        // neither is a cancelled one.
        EXPECT_EQ(boxes(r.transcript), Lines{confirm});
        EXPECT_EQ(s.holds(), k.holds);
    }
}

// The disk refuses a subdirectory that holds a file, the parent's entry, and a directory
// that another drive has as its current directory: each is asked about, then reported,
// and stays as it was.
TEST(RemoveSubdirectory, WhatTheDiskRefusesIsReportedAfterTheQuestionAndStays) {
    // The steps select the entry to remove, and the title is that of the window which must own
    // both boxes. It differs only for the parent's entry, where the window has moved down into
    // C:\WORK\OLD.
    struct Case {
        const char* name;
        bool d_on_c;
        const char* steps;
        const char* title;
        bool read_only = false; // old has no write permission
    } cases[] = {
        {"holds a file", false, R"(click #11 "[full]")", "C:\\WORK"},
        {"read-only", false, R"(click #11 "[old]")", "C:\\WORK", true},
        {"the parent", false, R"(dblclick #11 "[old]"
            expect active "C:\WORK\OLD"
            expect list #11 "[..]"
            click #11 "[..]")",
         "C:\\WORK\\OLD"},
        {"current on D:", true, R"(click "[-d-]"
            expect active "D:\"
            dblclick #11 "[work]"
            dblclick #11 "[old]"
            expect active "D:\WORK\OLD"
            click "[-c-]"
            dblclick #11 "[work]"
            expect active "C:\WORK"
            click #11 "[old]")",
         "C:\\WORK"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // With D: on C:'s own folder, D:\WORK\OLD and C:\WORK\OLD are one directory. The steps
        // leave D: standing in it, return to C: and then try to remove it from there.
        Scene s(k.d_on_c);
        // The permissions are replaced as a whole, so no write bit is left for anyone. This has to
        // happen before the program runs and after the scene has made the folder.
        if (k.read_only)
            std::filesystem::permissions(s.c.path() / "WORK/old",
                                         std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
        auto r = run_zelvan(s.env, std::string(open_work) + k.steps + R"(
            menu "&Disk" "&Remove Subdir"
            expect box "Are you sure?" "Remove Sub-Directory" MB_ICONQUESTION|MB_OKCANCEL
            answer OK
            expect box "Problem removing Sub-Diretory" "ERROR" MB_SYSTEMMODAL
            answer OK
        )");
        EXPECT_EQ(r.status, 0) << r.report;
        std::string owner = std::string("owner=\"") + k.title + "\"";
        // Exactly two boxes, the question first and the failure second, both with this case's
        // owner in place of the one in the constants.
        EXPECT_EQ(boxes(r.transcript),
                  (Lines{confirm.substr(0, confirm.find("owner=")) + owner,
                         not_removed.substr(0, not_removed.find("owner=")) + owner}));
        // WORK is still the only entry of C:'s root, which matters for the parent's entry: there
        // "[..]" stands for WORK itself.
        EXPECT_EQ(s.holds("."), (Lines{"WORK/"}));
        EXPECT_EQ(s.holds(), Scene::as_made());
        EXPECT_EQ(s.holds("WORK/full"), Lines{"keep.txt"});
    }
}

// The dialog shows the old name twice, in #121 and in #120, and only #120 is changed. The list
// must then show "[new]" in place of "[old]" without any further step by the user.
TEST(RenameSubdirectory, OkRenamesTheSelectedSubdirectoryShownAsLabelAndText) {
    Scene s;
    auto r = run_zelvan(s.env, std::string(open_work) + R"(
        click #11 "[old]"
        menu "&Disk" "Re&name Subdir"
        expect dialog "Rename Sub-Directory"
        expect text #121 "old"
        expect text #120 "old"
        set #120 "new"
        click "OK"
        expect-not window "Rename Sub-Directory"
        expect list #11 "[..]" "[full]" "[new]"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Lines{});
    EXPECT_EQ(s.holds(), (Lines{"a.txt", "full/", "new/"}));
    EXPECT_EQ(live_proc_instances(s.env), 0);
}

// An existing subdirectory or file, the same name again, and the parent's entry: the
// rename fails while the dialog is up, and nothing moves.
TEST(RenameSubdirectory, WhatTheDiskRefusesIsReportedWhileTheDialogIsUp) {
    // The old name is what the dialog must show in #121, without the brackets of the list, so
    // "[..]" appears there as "..".
    struct Case {
        const char* steps; // selects the entry
        const char* old_name;
        const char* new_name;
    } cases[] = {
        {R"(click #11 "[old]")", "old", "full"},
        {R"(click #11 "[old]")", "old", "a.txt"},
        {R"(click #11 "[old]")", "old", "old"},
        {R"(dblclick #11 "[old]"
            expect active "C:\WORK\OLD"
            click #11 "[..]")",
         "..", "up"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.old_name) + " to " + k.new_name);
        Scene s;
        // The new name is read from #120 while the box is up, which shows that the dialog closes
        // only after the box has been answered.
        auto r = run_zelvan(s.env, std::string(open_work) + k.steps + R"(
            menu "&Disk" "Re&name Subdir"
            expect dialog "Rename Sub-Directory"
            expect text #121 ")" + k.old_name +
                                       R"("
            set #120 ")" + k.new_name + R"("
            click "OK"
            expect box "Problem renaming Sub-Director" "ERROR" MB_SYSTEMMODAL
            in "Rename Sub-Directory" expect text #120 ")" +
                                       k.new_name + R"("
            answer OK
            expect-not window "Rename Sub-Directory"
        )");
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), Lines{not_renamed});
        // For the parent's entry this is the telling check: renaming ".." from C:\WORK\OLD would
        // have turned WORK into "up" in the root of C:.
        EXPECT_EQ(s.holds("."), (Lines{"WORK/"}));
        EXPECT_EQ(s.holds(), Scene::as_made());
        EXPECT_EQ(s.holds("WORK/full"), Lines{"keep.txt"});
        EXPECT_EQ(live_proc_instances(s.env), 0);
    }
}

// As for a new subdirectory: a new name that would make the path longer than a window can
// enter is refused while the dialog is up, and the subdirectory keeps its name; one that just
// fits is taken.
TEST(RenameSubdirectory, ANameTooLongToBeEnteredIsRefused) {
    // The new name is what gets measured: 57 characters, a separator and "f" make 59 and fit, "ff"
    // makes 60 and "fffffff" 65.
    for (const char* name : {"f", "ff", "fffffff"}) {
        bool fits = std::string(name).size() == 1; // C:\WORK\DEEP... is 57 characters
        SCOPED_TRACE(name);
        Scene s;
        // The folder to be renamed has a path of 61 characters, itself too long to be entered. It
        // is made directly on the disk and only selected, never opened, so the length of the old
        // name must not stand in the way of a shorter one.
        s.c.dir(deep + "/sub");
        std::string refused = R"(
            expect box "Problem renaming Sub-Director" "ERROR" MB_SYSTEMMODAL
            in "Rename Sub-Directory" expect text #120 ")" +
                              std::string(name) + R"("
            answer OK)";
        std::string listed = fits ? R"("[f]")" : R"("[sub]")";
        auto r = run_zelvan(s.env, std::string(open_work) + enter_deep + R"(
            click #11 "[sub]"
            menu "&Disk" "Re&name Subdir"
            expect dialog "Rename Sub-Directory"
            set #120 ")" + name + R"("
            click "OK")" + (fits ? "" : refused) +
                                       R"(
            expect-not window "Rename Sub-Directory"
            expect list #11 "[..]" )" + listed +
                                       "\n");
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), fits ? Lines{} : Lines{not_renamed});
        // The folder holds one entry either way: the rename neither leaves the old name beside the
        // new one nor loses the folder when it is refused.
        EXPECT_EQ(s.holds(deep), fits ? Lines{"f/"} : Lines{"sub/"});
    }
}

} // namespace
