// Names that follow their files, as a user meets them: a copy or a move takes its source's
// host name (case, long name) and execute permission, and nothing else of its source; a name
// the user types is made as typed; and an entry that a window still lists never comes to mean
// another file, whatever became of its folder's names meanwhile.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/program/file_scene.h"
#include "win16/dos/alias_map.h"

namespace {

using namespace zelvan_test;
namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;
using Boxes = std::vector<std::string>;

std::string lower(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return name;
}

// A subdirectory's entry as the list shows it.
std::string bracketed(const std::string& name) { return std::string("[").append(name).append("]"); }

// The entry a list shows for a host name that cannot show as itself.
std::string alias(const std::string& host_name, unsigned attempt = 0) {
    return lower(win16::dos::hashed_alias(host_name, attempt));
}

Contents folder_contents(const fs::path& folder) {
    Contents found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            found[entry.path().filename().string()] = bytes(entry.path());
    }
    return found;
}

mode_t mode_of(const fs::path& file) {
    struct stat st;
    return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

mode_t current_umask() {
    mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

std::string expect_list(const char* list, std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end());
    std::string step = std::string("expect list ") + list;
    for (const std::string& entry : entries)
        step += " \"" + entry + "\"";
    return step + "\n";
}
std::string expect_files(std::vector<std::string> entries) {
    return expect_list("#12", std::move(entries));
}
std::string expect_dirs(std::vector<std::string> entries) {
    return expect_list("#11", std::move(entries));
}

// A long name in another folder whose alias a plain file of C:\WORK bears as its own name.
const std::string long_name_elsewhere = "Long Name Report.txt";

// Each case: files of C:\WORK, the entries selected, what D:\INCOMING held before and holds
// after, and what its list shows then. C:\, read before C:\WORK at the start, holds a long
// name whose alias is the name of a plain file in one case.
struct CopyCase {
    const char* name;
    Contents sources;
    std::vector<std::string> selected;
    Contents before;
    Contents after;
    std::vector<std::string> listed;
};

std::vector<CopyCase> copy_cases() {
    return {
        {"EightThreeNamesKeepTheirCase",
         {{"UPPER.TXT", "upper"}, {"Mixed.Txt", "mixed"}, {"README", "readme"}, {"BIG.BIN", "big"}},
         {"upper.txt", "mixed.txt", "readme", "big.bin"},
         {},
         {{"UPPER.TXT", "upper"}, {"Mixed.Txt", "mixed"}, {"README", "readme"}, {"BIG.BIN", "big"}},
         {"upper.txt", "mixed.txt", "readme", "big.bin"}},
        {"CaseTwinsKeepTheirOwnNamesAndBytes",
         {{"A.TXT", "capital"}, {"a.txt", "small"}},
         {"a.txt", alias("a.txt")},
         {},
         {{"A.TXT", "capital"}, {"a.txt", "small"}},
         {"a.txt", alias("a.txt")}},
        {"ATwinAloneKeepsItsHostNameAndTheEntryItWasCopiedUnder",
         {{"A.TXT", "capital"}, {"a.txt", "small"}},
         {alias("a.txt")},
         {},
         {{"a.txt", "small"}},
         {alias("a.txt")}},
        {"LongNamesKeepTheirLongNames",
         {{"Project Report April.txt", "april"}, {"my notes (2024).md", "notes"}},
         {alias("Project Report April.txt"), alias("my notes (2024).md")},
         {{"Project Zeta Budget.txt", "zeta"}},
         {{"Project Report April.txt", "april"},
          {"my notes (2024).md", "notes"},
          {"Project Zeta Budget.txt", "zeta"}},
         {alias("Project Report April.txt"), alias("my notes (2024).md"),
          alias("Project Zeta Budget.txt")}},
        {"APlainNameThatLooksLikeAnAliasStaysItself",
         {{alias(long_name_elsewhere), "plain"}},
         {alias(long_name_elsewhere)},
         {},
         {{alias(long_name_elsewhere), "plain"}},
         {alias(long_name_elsewhere)}},
        // The two reports' usual aliases are one; the one met second takes its next, so the
        // copy meets no file of its name and replaces nothing.
        {"LongNamesWhoseAliasesMetAreTwoFiles",
         {{"report-1133.pdf", "1133"}},
         {alias("report-1133.pdf")},
         {{"report-878.pdf", "878"}},
         {{"report-1133.pdf", "1133"}, {"report-878.pdf", "878"}},
         {alias("report-1133.pdf"), alias("report-878.pdf", 1)}},
    };
}

class CopyNames : public ::testing::TestWithParam<DestinationCommand> {};

TEST_P(CopyNames, ATargetTakesItsSourcesHostNameExactly) {
    const DestinationCommand& command = GetParam();
    for (const CopyCase& k : copy_cases()) {
        SCOPED_TRACE(k.name);
        FileScene scene;
        scene.c.file(long_name_elsewhere, "long elsewhere");
        scene.d.dir("INCOMING");
        for (const auto& [host, contents] : k.sources)
            scene.c.file("WORK/" + host, contents);
        for (const auto& [host, contents] : k.before)
            scene.d.file("INCOMING/" + host, contents);
        std::string script = "menu \"&File\" \"&Window\"\n";
        for (const std::string& entry : k.selected)
            script += "click #12 \"" + entry + "\"\n";
        script += for_command(command, R"(
            menu "&File" $ITEM
            expect dialog $DIALOG
            set $EDIT "D:\INCOMING"
            click "OK"
            expect-not dialog $DIALOG
            click "[-d-]"
            dblclick #11 "[incoming]"
        )") + expect_files(k.listed);
        auto r = scene.run(script);
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(boxes(r.transcript), Boxes{}) << r.transcript;
        EXPECT_EQ(folder_contents(scene.d.path() / "INCOMING"), k.after);
        EXPECT_EQ(bytes(scene.c.path() / long_name_elsewhere), "long elsewhere");
        for (const auto& [host, contents] : k.sources) {
            bool sent = k.after.count(host) > 0;
            EXPECT_EQ(bytes(scene.work() / host), sent ? source_left(command, contents) : contents)
                << host;
        }
    }
}

// The execute permission goes with the file, so a moved script still runs; the time of last
// write and the DOS attributes do not.
TEST_P(CopyNames, ATargetTakesTheExecutePermissionButNotTheTimeOrTheAttributes) {
    const DestinationCommand& command = GetParam();
    FileScene scene;
    scene.d.dir("INCOMING");
    scene.c.file("WORK/runme.bat", "#!/bin/sh\n");
    scene.c.file("WORK/notes.txt", "notes");
    fs::permissions(scene.work() / "runme.bat", fs::perms(0750));
    fs::permissions(scene.work() / "notes.txt", fs::perms(0600));
    auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10);
    fs::last_write_time(scene.work() / "runme.bat", old_time);
    fs::last_write_time(scene.work() / "notes.txt", old_time);
    auto r = scene.run(for_command(command, R"(
        menu "&File" "&Window"
        click #12 "runme.bat"
        click #12 "notes.txt"
        menu "&File" $ITEM
        expect dialog $DIALOG
        set $EDIT "D:\INCOMING"
        click "OK"
        expect-not dialog $DIALOG
    )"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{}) << r.transcript;
    fs::path incoming = scene.d.path() / "INCOMING";
    mode_t mask = current_umask();
    EXPECT_EQ(mode_of(incoming / "runme.bat"), (0666 | 0110) & ~mask);
    EXPECT_EQ(mode_of(incoming / "notes.txt"), 0666 & ~mask);
    for (const char* name : {"runme.bat", "notes.txt"})
        EXPECT_GT(fs::last_write_time(incoming / name), old_time + std::chrono::hours(24)) << name;
    EXPECT_EQ(bytes(scene.work() / "runme.bat"), source_left(command, "#!/bin/sh\n"));
}

// The destination lists only a.txt's alias, its twin A.TXT having gone: a copy of another
// a.txt meets no file of its name, asks nothing, and is made under the name the list shows
// free, never failing on the host name that the alias's file holds.
TEST_P(CopyNames, ANameFreeInTheListIsMadeEvenWhereItsHostNameIsTaken) {
    const DestinationCommand& command = GetParam();
    FileScene scene;
    scene.d.file("INCOMING/A.TXT", "capital on D");
    scene.d.file("INCOMING/a.txt", "small on D");
    scene.c.file("WORK/a.txt", "small from C");
    auto r = scene.run(for_command(command, R"(
        menu "&File" "&Window"
        click "[-d-]"
        dblclick #11 "[incoming]"
        expect list #12 "a.txt" ")" + alias("a.txt") +
                                                R"("
        call gone
        click "[-c-]"
        dblclick #11 "[work]"
        click #12 "a.txt"
        menu "&File" $ITEM
        expect dialog $DIALOG
        set $EDIT "D:\INCOMING"
        click "OK"
        expect-not dialog $DIALOG
        click "[-d-]"
        dblclick #11 "[incoming]"
        expect list #12 "a.txt" ")" + alias("a.txt") +
                                                R"("
    )"),
                       {{"gone", check([&] {
                             fs::remove(scene.d.path() / "INCOMING" / "A.TXT");
                             std::this_thread::sleep_for(std::chrono::milliseconds(60));
                         })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{}) << r.transcript;
    EXPECT_EQ(folder_contents(scene.d.path() / "INCOMING"),
              (Contents{{"A.TXT", "small from C"}, {"a.txt", "small on D"}}));
    EXPECT_EQ(bytes(scene.work() / "a.txt"), source_left(command, "small from C"));
}

INSTANTIATE_TEST_SUITE_P(Commands, CopyNames, ::testing::Values(copy_command, move_command),
                         command_name);

// Names typed into Rename, Make Subdir and Rename Subdir are made as typed, even when one is
// the alias of a long name the session has seen elsewhere.
TEST(TypedNames, AreMadeAsTypedAndNeverAsAnotherFilesLongName) {
    FileScene scene;
    scene.d.file("OTHER/" + long_name_elsewhere, "long elsewhere");
    scene.d.dir("OTHER/Project Files");
    scene.d.dir("OTHER/Old Projects");
    scene.c.file("WORK/draft.txt", "draft");
    scene.c.dir("WORK/old");
    std::string file_alias = alias(long_name_elsewhere);
    std::string dir_alias = alias("Project Files");
    std::string other_dir_alias = win16::dos::hashed_alias("Old Projects");
    std::string mixed = other_dir_alias.substr(0, 1) + lower(other_dir_alias.substr(1));
    auto r =
        scene.run("menu \"&File\" \"&Window\"\n"
                  "click \"[-d-]\"\n"
                  "dblclick #11 \"[other]\"\n"
                  "expect list-has #11 \"[" +
                  dir_alias +
                  "]\"\n"
                  "click \"[-c-]\"\n"
                  "dblclick #11 \"[work]\"\n"
                  "click #12 \"draft.txt\"\n"
                  "menu \"&File\" \"&Rename\"\n"
                  "expect dialog \"Rename File\"\n"
                  "set #115 \"" +
                  file_alias +
                  "\"\n"
                  "click \"OK\"\n"
                  "expect list #12 \"" +
                  file_alias +
                  "\"\n"
                  "menu \"&Disk\" \"&Make Subdir\"\n"
                  "set #119 \"" +
                  dir_alias +
                  "\"\n"
                  "click \"OK\"\n"
                  "expect-not dialog \"New Sub-Directory\"\n"
                  "click #11 \"[old]\"\n"
                  "menu \"&Disk\" \"Re&name Subdir\"\n"
                  "set #120 \"" +
                  mixed +
                  "\"\n"
                  "click \"OK\"\n" +
                  expect_dirs({"[..]", bracketed(lower(other_dir_alias)), bracketed(dir_alias)}));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), Boxes{}) << r.transcript;
    EXPECT_EQ(bytes(scene.work() / file_alias), "draft");
    EXPECT_TRUE(fs::is_directory(scene.work() / dir_alias));
    EXPECT_TRUE(fs::is_directory(scene.work() / mixed));
    for (const char* long_name : {"Long Name Report.txt", "Project Files", "Old Projects"})
        EXPECT_FALSE(fs::exists(scene.work() / long_name)) << long_name;
}

// Two windows on C:\WORK\X, which holds the case twins A.TXT and a.txt and a long name. The
// second deletes A.TXT (listed as a.txt) and the long name; then the folder's names are lost
// one way or another, or other names come that want the names of the files that went. The
// first window still lists both names: deleting them there must reach nothing, and say so.
struct StaleCase {
    const char* name;
    std::string between; // steps in the second window, which is in C:\WORK\X
    std::function<void(FileScene&)> other_process;
    Contents left;
};

TEST(StaleEntries, NameTheFileTheyWereShownForOrNothing) {
    std::string browse_300 = "dblclick #11 \"[..]\"\n";
    for (int i = 0; i < 300; ++i) {
        std::string name = std::string("f").append(std::to_string(1000 + i));
        browse_300 += "dblclick #11 \"[" + name + "]\"\nexpect active \"C:\\WORK\\F" +
                      name.substr(1) + "\"\ndblclick #11 \"[..]\"\n";
    }
    const StaleCase cases[] = {
        {"RenamedAwayAndBack",
         R"(dblclick #11 "[..]"
            click #11 "[x]"
            menu "&Disk" "Re&name Subdir"
            set #120 "y"
            click "OK"
            expect list-has #11 "[y]"
            click #11 "[y]"
            menu "&Disk" "Re&name Subdir"
            set #120 "X"
            click "OK"
            expect list-has #11 "[x]"
         )",
         nullptr,
         {{"a.txt", "small"}}},
        {"AfterThreeHundredOtherFolders", browse_300, nullptr, {{"a.txt", "small"}}},
        {"AfterCollidingNamesCame",
         "",
         [](FileScene& scene) {
             scene.c.file("WORK/X/A.txt", "new capital");
             scene.c.file("WORK/X/report-1133.pdf", "1133");
             std::this_thread::sleep_for(std::chrono::milliseconds(60));
         },
         {{"a.txt", "small"}, {"A.txt", "new capital"}, {"report-1133.pdf", "1133"}}},
    };
    for (const StaleCase& k : cases) {
        SCOPED_TRACE(k.name);
        FileScene scene;
        scene.c.file("WORK/X/A.TXT", "capital");
        scene.c.file("WORK/X/a.txt", "small");
        scene.c.file("WORK/X/report-878.pdf", "878");
        if (std::string(k.name) == "AfterThreeHundredOtherFolders") {
            for (int i = 0; i < 300; ++i)
                scene.c.dir("WORK/f" + std::to_string(1000 + i));
        }
        std::string script = R"(
            menu "&File" "&Window"
            dblclick #11 "[x]"
            expect active "C:\WORK\X"
            expect list #12 "a.txt" ")" +
                             alias("a.txt") + "\" \"" + alias("report-878.pdf") + R"("
            menu "&File" "&Window"
            click #12 "a.txt"
            click #12 ")" + alias("report-878.pdf") +
                             R"("
            menu "&File" "&Delete"
            answer OK
            expect list #12 ")" +
                             alias("a.txt") + "\"\n" + k.between + R"(
            call other
            click-window "C:\WORK\X"
            expect active "C:\WORK\X"
            click #12 "a.txt"
            click #12 ")" + alias("report-878.pdf") +
                             R"("
            menu "&File" "&Delete"
            answer OK
            expect box "Problem Deleting File" "ERROR" MB_SYSTEMMODAL
            answer OK
            expect box "Problem Deleting File" "ERROR" MB_SYSTEMMODAL
            answer OK
        )";
        auto r = scene.run(script, {{"other", check([&] {
                                         if (k.other_process)
                                             k.other_process(scene);
                                     })}});
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(folder_contents(scene.work() / "X"), k.left);
    }
}

} // namespace
