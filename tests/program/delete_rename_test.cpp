// Deleting and renaming the selected files of a directory window, worked through the
// scripted user over fixture folders: what the user sees (beeps, boxes, dialogs, lists,
// titles) and what the disk holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <windows.h>

#include "tests/program/zelvan_run.h"
#include "win16/kernel/kernel.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/resources/resources.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* const confirmation =
    "beep 0\nbox \"Are you sure?\" \"DELETE\" MB_ICONQUESTION|MB_OKCANCEL";

// Drive C: is a fixture folder; the program starts in one of its directories.
class DeleteRename : public ::testing::Test {
protected:
    Headless& start(const std::string& where = "") {
        env =
            std::make_unique<Headless>(80, 25, std::vector<std::string>{"C:=" + c.path().string()},
                                       (c.path() / where).string());
        return *env;
    }
    void read_only(const char* relative) {
        fs::permissions(c.path() / relative,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    TempDir c;
    std::unique_ptr<Headless> env;
};

TEST_F(DeleteRename, CancelAtTheConfirmationDeletesNothingAndLeavesTheLists) {
    c.file("WORK/a.txt");
    c.file("WORK/b.txt");
    auto r = run_zelvan(start("WORK"), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        call arrive
        menu "&File" "&Delete"
        expect box "Are you sure?" "DELETE" MB_ICONQUESTION|MB_OKCANCEL
        answer Cancel
        expect list #12 "a.txt" "b.txt"
        expect selected #12 "a.txt"
        expect active "C:\WORK"
    )",
                        {{"arrive", check([this] { c.file("WORK/late.txt"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen(r.transcript), std::string(confirmation) + " owner=\"C:\\WORK\"\n");
    EXPECT_TRUE(fs::exists(c.path() / "WORK/a.txt"));
    EXPECT_TRUE(fs::exists(c.path() / "WORK/b.txt"));
}

// Three selected files, the second read-only: the other two go, one failure is shown, and
// the refreshed list still shows the read-only file. At a root the prefix is "C:\" with
// one backslash (a doubled one names no file), in a subdirectory "C:\WORK\".
TEST_F(DeleteRename, AReadOnlyFileAmongThreeIsReportedOnceAndTheOthersGo) {
    struct Case {
        const char* folder;
        const char* title;
    };
    for (Case where : {Case{"", "C:\\"}, Case{"WORK", "C:\\WORK"}}) {
        SCOPED_TRACE(where.title);
        fs::path dir = c.path() / where.folder;
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            c.file((fs::path(where.folder) / name).string());
        read_only((fs::path(where.folder) / "b.txt").string().c_str());
        auto r = run_zelvan(start(where.folder), std::string(R"(
            menu "&File" "&Window"
            click #12 "c.txt"
            click #12 "a.txt"
            click #12 "b.txt"
            menu "&File" "&Delete"
            answer OK
            expect box "Problem Deleting File" "ERROR" MB_SYSTEMMODAL
            answer OK
            expect list #12 "b.txt" "d.txt"
            expect active ")") + where.title + "\"\n");
        EXPECT_EQ(r.status, 0) << r.report;
        std::string owner = std::string(" owner=\"") + where.title + "\"\n";
        EXPECT_EQ(seen(r.transcript), confirmation + owner +
                                          "box \"Problem Deleting File\" \"ERROR\" MB_SYSTEMMODAL" +
                                          owner);
        EXPECT_FALSE(fs::exists(dir / "a.txt"));
        EXPECT_TRUE(fs::exists(dir / "b.txt"));
        EXPECT_FALSE(fs::exists(dir / "c.txt"));
        EXPECT_TRUE(fs::exists(dir / "d.txt"));
        env.reset();
        fs::permissions(dir / "b.txt", fs::perms::owner_write, fs::perm_options::add);
        fs::remove(dir / "b.txt");
        fs::remove(dir / "d.txt");
    }
}

// A window whose directory has gone since its activation: Delete asks nothing and deletes
// nothing in the directory that is current instead. The window is then titled from the
// current directory, which its activation could not change, and both lists are refilled
// from there.
TEST_F(DeleteRename,
       DeleteInAWindowWhoseDirectoryHasGoneIsRefusedAndTheWindowFollowsTheCurrentDirectory) {
    c.dir("WORK/SUB");
    c.file("WORK/SUB/s.txt");
    c.file("top.txt");
    HWND gone = 0;
    auto r = run_zelvan(start("WORK"), R"(
        menu "&File" "&Window"
        dblclick #11 "[sub]"
        expect active "C:\WORK\SUB"
        call first
        menu "&File" "&Window"
        click "[-c-]"
        expect active "C:\"
        call remove
        click-window "C:\WORK\SUB"
        expect active "C:\WORK\SUB"
        expect list #12 "s.txt"
        click #12 "s.txt"
        menu "&File" "&Delete"
        expect box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect-not window "C:\WORK\SUB"
        expect list #11 "[work]"
        expect list #12 "top.txt"
        call titled
    )",
                        {{"first", check([&] { gone = directory_window("C:\\WORK\\SUB"); })},
                         {"remove", check([this] { fs::remove_all(c.path() / "WORK/SUB"); })},
                         {"titled", check([&] {
                              char title[64];
                              GetWindowText(gone, title, sizeof title);
                              EXPECT_STREQ(title, "C:\\");
                              EXPECT_EQ(hwndActiveDir, gone);
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(
        seen(r.transcript),
        "box \"Problem Changing Directory\" \"ERROR\" MB_SYSTEMMODAL owner=\"C:\\WORK\\SUB\"\n");
    EXPECT_TRUE(fs::exists(c.path() / "top.txt"));
}

// Three dialogs in the list's name order, whatever order the files were selected in, each
// showing its own file's name; the second is cancelled and its file stays as it was.
TEST_F(DeleteRename, RenameAsksForEachFileInNameOrderAndACancelSkipsOnlyThatFile) {
    c.file("WORK/a.txt", "A");
    c.file("WORK/b.txt", "B");
    c.file("WORK/c.txt", "C");
    c.file("WORK/d.txt", "D");
    auto r = run_zelvan(start("WORK"), R"(
        menu "&File" "&Window"
        click #12 "c.txt"
        click #12 "b.txt"
        click #12 "a.txt"
        menu "&File" "&Rename"
        expect dialog "Rename File"
        expect text #112 "New name for this file."
        expect text #116 "a.txt"
        expect text #115 "a.txt"
        call opened
        set #115 "x.txt"
        click "OK"
        expect dialog "Rename File"
        expect text #116 "b.txt"
        expect text #115 "b.txt"
        set #115 "y.txt"
        click "CANCEL"
        expect dialog "Rename File"
        expect text #116 "c.txt"
        expect text #115 "c.txt"
        set #115 "Z.TXT"
        key Enter
        expect list #12 "b.txt" "d.txt" "x.txt" "z.txt"
        expect selected #12
        expect active "C:\WORK"
    )",
                        {{"opened", check([] {
                              HWND dialog = win16::user::system_modal_box(win16::user::system());
                              ASSERT_NE(dialog, 0) << "the dialog is system-modal";
                              EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen(r.transcript),
              "dialog \"Rename File\"\ndialog \"Rename File\"\ndialog \"Rename File\"\n");
    EXPECT_EQ(env->environment().kernel().live_proc_instances(), 0) << "each dialog's is freed";
    EXPECT_EQ(contents(c.path() / "WORK/x.txt"), "A");
    EXPECT_EQ(contents(c.path() / "WORK/b.txt"), "B");
    EXPECT_EQ(contents(c.path() / "WORK/Z.TXT"), "C");
    EXPECT_FALSE(fs::exists(c.path() / "WORK/a.txt"));
    EXPECT_FALSE(fs::exists(c.path() / "WORK/c.txt"));
    EXPECT_FALSE(fs::exists(c.path() / "WORK/y.txt"));
}

// Names the rename service refuses: each is reported, and the disk stays as it was.
TEST_F(DeleteRename, ARefusedNewNameIsReportedAndBothFilesStay) {
    struct Case {
        const char* why;
        const char* folder;
        const char* typed;
    };
    const Case cases[] = {
        {"a name that exists", "WORK", "b.txt"},
        {"no name", "WORK", ""},
        {"above the drive's root", "", "..\\b.txt"},
        {"not a name", "WORK", "b?.txt"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        TempDir folder;
        fs::path dir = folder.path() / k.folder;
        folder.file((fs::path(k.folder) / "a.txt").string(), "A");
        folder.file((fs::path(k.folder) / "b.txt").string(), "B");
        Headless here(80, 25, {"C:=" + folder.path().string()}, dir.string());
        auto r = run_zelvan(here, std::string(R"(
            menu "&File" "&Window"
            click #12 "a.txt"
            menu "&File" "&Rename"
            expect dialog "Rename File"
            set #115 ")") + k.typed + R"("
            click "OK"
            expect box "Problem Renaming File" "ERROR" MB_SYSTEMMODAL
            answer OK
            expect list #12 "a.txt" "b.txt"
        )");
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(contents(dir / "a.txt"), "A");
        EXPECT_EQ(contents(dir / "b.txt"), "B");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    }
}

// The new name is appended to the prefix as typed: "..\" names the parent directory, and
// the file moves there within the drive. The window stays where it was.
TEST_F(DeleteRename, ANameWithARelativeDirectoryMovesTheFileToTheParent) {
    c.file("WORK/a.txt", "hello");
    c.file("WORK/b.txt");
    auto r = run_zelvan(start("WORK"), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        menu "&File" "&Rename"
        set #115 "..\moved.txt"
        click "OK"
        expect list #12 "b.txt"
        expect active "C:\WORK"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen(r.transcript), "dialog \"Rename File\"\n");
    EXPECT_EQ(contents(c.path() / "moved.txt"), "hello");
    EXPECT_FALSE(fs::exists(c.path() / "WORK/a.txt"));
}

TEST_F(DeleteRename, RenameWithNothingSelectedIsReportedAndRefreshes) {
    c.file("WORK/a.txt");
    auto r = run_zelvan(start("WORK"), R"(
        menu "&File" "&Window"
        call arrive
        menu "&File" "&Rename"
        expect box "No item selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        expect list #12 "a.txt" "late.txt"
    )",
                        {{"arrive", check([this] { c.file("WORK/late.txt"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen(r.transcript),
              "box \"No item selected\" \"ERROR\" MB_ICONEXCLAMATION owner=\"C:\\WORK\"\n");
}

// An empty file list: nothing to visit, so both commands find nothing selected.
TEST_F(DeleteRename, AnEmptyFileListHasNothingSelected) {
    c.dir("EMPTY");
    auto r = run_zelvan(start("EMPTY"), R"(
        menu "&File" "&Window"
        expect list #12
        menu "&File" "&Delete"
        answer OK
        expect box "No item selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        menu "&File" "&Rename"
        expect box "No item selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen(r.transcript),
              std::string(confirmation) + " owner=\"C:\\EMPTY\"\n" +
                  "box \"No item selected\" \"ERROR\" MB_ICONEXCLAMATION owner=\"C:\\EMPTY\"\n"
                  "box \"No item selected\" \"ERROR\" MB_ICONEXCLAMATION owner=\"C:\\EMPTY\"\n");
}

// The edit box does not scroll: typing stops where it is full, with a beep.
TEST_F(DeleteRename, TheNewNameCanBeNoLongerThanTheEditBoxIsWide) {
    c.file("a.txt");
    std::string typed = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string kept;
    auto r = run_zelvan(start(), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        menu "&File" "&Rename"
        set #115 "abcdefghijklmnopqrstuvwxyz0123456789"
        call kept
        click "CANCEL"
    )",
                        {{"kept", check([&] {
                              char text[128];
                              GetDlgItemText(FindWindow(nullptr, "Rename File"), IDD_NEWNAME, text,
                                             sizeof text);
                              kept = text;
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), typed.size());
    EXPECT_EQ(typed.substr(0, kept.size()), kept);
    EXPECT_NE(r.transcript.find("beep 0"), std::string::npos);
    EXPECT_TRUE(fs::exists(c.path() / "a.txt"));
}

// A new name that the directory prefix cannot take within a path buffer builds no path:
// the file is reported and stays.
TEST_F(DeleteRename, ANewNameTooLongForThePathIsReportedAndNothingIsRenamed) {
    c.file("WORK/a.txt");
    auto r = run_zelvan(start("WORK"), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        menu "&File" "&Rename"
        expect dialog "Rename File"
        call long
        click "OK"
        expect box "Problem Renaming File" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect list #12 "a.txt"
    )",
                        {{"long", check([] {
                              // "C:\WORK\" and these 120 characters need 129 bytes.
                              std::string name = std::string(116, 'x') + ".txt";
                              SetDlgItemText(FindWindow(nullptr, "Rename File"), IDD_NEWNAME,
                                             name.c_str());
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(fs::exists(c.path() / "WORK/a.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(c.path() / "WORK"), fs::directory_iterator()),
              1);
}

// Zelvan started with a module whose resources lack the rename dialog.
win16::user::script::ScriptOutcome run_without_rename_dialog(Headless& here,
                                                             const std::string& script) {
    static const RESOURCETABLE without = {ModuleResources.menus, {}, ModuleResources.icons};
    auto& kernel = here.environment().kernel();
    HINSTANCE instance = kernel.start_instance("ZELVAN", &without);
    HINSTANCE previous = kernel.previous_instance(instance);
    return win16::user::script::run_script(here.environment().user(), script, [&] {
        char command_line[] = "";
        return WinMain(instance, previous, command_line, SW_SHOWNORMAL);
    });
}

// A dialog that cannot be made gives no answer: the name and the flag of the dialog before
// are not taken for it. Each file is reported, none renamed, no procedure instance left.
TEST_F(DeleteRename, ARenameDialogThatCannotBeMadeRenamesNothing) {
    c.file("a.txt");
    auto first = run_zelvan(start(), R"(
        menu "&File" "&Window"
        click #12 "a.txt"
        menu "&File" "&Rename"
        set #115 "q.txt"
        click "OK"
        expect list #12 "q.txt"
    )");
    EXPECT_EQ(first.status, 0) << first.report;
    env.reset();

    TempDir other;
    other.file("b.txt");
    other.file("c.txt");
    Headless here(80, 25, {"C:=" + other.path().string()}, other.path().string());
    auto r = run_without_rename_dialog(here, R"(
        menu "&File" "&Window"
        menu "&File" "&Select All"
        menu "&File" "&Rename"
        expect box "Problem Renaming File" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect box "Problem Renaming File" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect list #12 "b.txt" "c.txt"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen(r.transcript),
              "box \"Problem Renaming File\" \"ERROR\" MB_SYSTEMMODAL owner=\"C:\\\"\n"
              "box \"Problem Renaming File\" \"ERROR\" MB_SYSTEMMODAL owner=\"C:\\\"\n");
    EXPECT_TRUE(fs::exists(other.path() / "b.txt"));
    EXPECT_TRUE(fs::exists(other.path() / "c.txt"));
    EXPECT_FALSE(fs::exists(other.path() / "q.txt"));
    EXPECT_EQ(here.environment().kernel().live_proc_instances(), 0);
}

} // namespace
