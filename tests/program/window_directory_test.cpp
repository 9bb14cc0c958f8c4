// A directory window whose directory has gone (renamed from another window) cannot become
// current again on activation. Every command on its entries or subdirectories then does
// nothing at all, says so, and the window shows the directory that really is current:
// what the disk holds afterwards is what it held before the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/program/file_scene.h"
#include "tests/program/zelvan_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

// Every folder and file under a drive, with each file's bytes, in name order.
std::string tree(const fs::path& root) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string line = fs::relative(entry.path(), root).generic_string();
        if (entry.is_directory()) {
            line += "/";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            line += '=';
            line.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

// W1 on C:\WORK\SUB, W2 on C:\WORK, each holding an a.txt and an [inner]; from W2 the
// user renames SUB to NEW, then comes back to W1, whose lists still show SUB's entries.
const char* const leave_w1_behind = R"(
    menu "&File" "&Window"
    dblclick #11 "[sub]"
    expect active "C:\WORK\SUB"
    menu "&File" "&Window"
    dblclick #11 "[..]"
    expect active "C:\WORK"
    click #11 "[sub]"
    menu "&Disk" "Re&name Subdir"
    expect dialog "Rename Sub-Directory"
    set #120 "new"
    click "OK"
    expect list #11 "[..]" "[inner]" "[new]"
    click-window "C:\WORK\SUB"
    expect active "C:\WORK\SUB"
)";

TEST(WindowDirectory, ACommandInAWindowWhoseDirectoryHasGoneChangesNothingAndSaysSo) {
    struct Case {
        const char* name;
        const char* steps; // selects and chooses, up to the box
    } cases[] = {
        {"copy", R"(click #12 "a.txt"
                    menu "&File" "&Copy")"},
        {"delete", R"(click #12 "a.txt"
                      menu "&File" "&Delete")"},
        {"move", R"(click #12 "a.txt"
                    menu "&File" "&Move")"},
        {"rename", R"(click #12 "a.txt"
                      menu "&File" "&Rename")"},
        {"file info", R"(click #12 "a.txt"
                         menu "&File" "&File Info")"},
        {"run", R"(click #12 "go.bat"
                   menu "&File" "&Run")"},
        {"run by double click", R"(dblclick #12 "go.bat")"},
        {"edit", R"(click #12 "a.txt"
                    menu "&File" "&Edit File")"},
        {"make subdir", R"(menu "&Disk" "&Make Subdir")"},
        {"remove subdir", R"(click #11 "[inner]"
                             menu "&Disk" "&Remove Subdir")"},
        {"rename subdir", R"(click #11 "[inner]"
                             menu "&Disk" "Re&name Subdir")"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TempDir c;
        c.file("WORK/a.txt", "work");
        c.file("WORK/go.bat", "@echo work");
        c.dir("WORK/INNER");
        c.file("WORK/SUB/a.txt", "sub");
        c.file("WORK/SUB/go.bat", "@echo sub");
        c.dir("WORK/SUB/INNER");
        Headless env(100, 30, {"C:=" + c.path().string()}, (c.path() / "WORK").string());

        std::string before = tree(c.path());

        auto r = run_zelvan(env, std::string(leave_w1_behind) + k.steps + R"(
            expect box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL
            answer OK
            expect active "C:\WORK"
            expect list #11 "[..]" "[inner]" "[new]"
            expect list #12 "a.txt" "go.bat"
        )");
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(seen(r.transcript), "dialog \"Rename Sub-Directory\"\n"
                                      "box \"Problem Changing Directory\" \"ERROR\" MB_SYSTEMMODAL "
                                      "owner=\"C:\\WORK\\SUB\"\n");
        // The user's rename is the only change: undone, the drive is as it was made.
        std::error_code undone;
        fs::rename(c.path() / "WORK/new", c.path() / "WORK/SUB", undone);
        EXPECT_FALSE(undone) << undone.message();
        EXPECT_EQ(tree(c.path()), before);
    }
}

// Activation itself says nothing, and the window works again once the user has moved it
// to a directory that is there: a copy from it then copies.
TEST(WindowDirectory, ActivationIsSilentAndTheWindowWorksWhereItIsShown) {
    TempDir c;
    c.file("WORK/a.txt", "work");
    c.file("WORK/SUB/a.txt", "sub");
    c.dir("OUT");
    Headless env(100, 30, {"C:=" + c.path().string()}, (c.path() / "WORK").string());
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        dblclick #11 "[sub]"
        menu "&File" "&Window"
        dblclick #11 "[..]"
        click #11 "[sub]"
        menu "&Disk" "Re&name Subdir"
        set #120 "new"
        click "OK"
        click-window "C:\WORK\SUB"
        expect active "C:\WORK\SUB"
        click #12 "a.txt"
        menu "&File" "&Copy"
        expect box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect active "C:\WORK"
        dblclick #11 "[new]"
        expect active "C:\WORK\NEW"
        click #12 "a.txt"
        menu "&File" "&Copy"
        expect dialog "Copy files"
        set #113 "C:\OUT"
        click "OK"
        expect list #12 "a.txt"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    std::vector<std::string> shown = boxes(r.transcript);
    EXPECT_EQ(shown, std::vector<std::string>{
                         R"(box "Problem Changing Directory" "ERROR" MB_SYSTEMMODAL)"});
    EXPECT_EQ(bytes(c.path() / "OUT/a.txt"), "sub");
    EXPECT_EQ(bytes(c.path() / "WORK/a.txt"), "work");
    EXPECT_EQ(bytes(c.path() / "WORK/new/a.txt"), "sub");
}

} // namespace
