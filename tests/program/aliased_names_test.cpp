// Files with long host names and names that differ only in case, acted on through their
// aliases by the scripted user: every command reaches exactly the files the user selected,
// in one walk, and copies and moves keep every long name and every byte where the user
// meant them to go.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/program/file_scene.h"
#include "win16/dos/alias_map.h"

namespace {

using namespace zelvan_test;
namespace fs = std::filesystem;
using Boxes = std::vector<std::string>;

// The entry a list shows for a host name that cannot show as itself.
std::string alias(const std::string& host_name) {
    std::string name = win16::dos::hashed_alias(host_name);
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return name;
}

// An "expect list" step for the entries, in the list's order.
std::string expect_list(const std::string& list, std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end());
    std::string step = "expect list " + list;
    for (const std::string& entry : entries)
        step += " \"" + entry + "\"";
    return step + "\n";
}

// The host names of a folder and their bytes.
std::map<std::string, std::string> folder_contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            found[entry.path().filename().string()] = bytes(entry.path());
    }
    return found;
}

// Four reports whose aliases once shifted as soon as one of them went, and three case
// twins of which only the first in byte order can show as itself.
class AliasedFiles : public ::testing::Test {
protected:
    AliasedFiles() {
        for (const char* host :
             {"report-2024-01.pdf", "report-2024-02.pdf", "report-2024-03.pdf",
              "report-2024-04.pdf", "UPPER.TXT", "Upper.Txt", "upper.txt", "plain.txt"})
            scene.c.file(std::string("WORK/") + host, std::string("bytes of ") + host);
    }
    std::map<std::string, std::string> original_except(const std::vector<std::string>& gone) {
        std::map<std::string, std::string> expected = folder_contents(scene.work());
        for (const std::string& host : gone)
            expected.erase(host);
        return expected;
    }
    FileScene scene;
};

TEST_F(AliasedFiles, TheListShowsPlainNamesAsThemselvesAndEveryOtherNameUnderItsOwnAlias) {
    auto r = scene.run(
        "menu \"&File\" \"&Window\"\n" +
        expect_list("#12", {alias("report-2024-01.pdf"), alias("report-2024-02.pdf"),
                            alias("report-2024-03.pdf"), alias("report-2024-04.pdf"), "upper.txt",
                            alias("Upper.Txt"), alias("upper.txt"), "plain.txt"}));
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(AliasedFiles, DeleteInOneWalkRemovesExactlyTheSelectedFiles) {
    // Once UPPER.TXT has gone, Upper.Txt could show as UPPER.TXT, but not in this session:
    // the walk still finds it under the alias the list shows.
    const std::vector<std::string> selected = {"report-2024-01.pdf", "report-2024-02.pdf",
                                               "UPPER.TXT", "Upper.Txt"};
    auto expected = original_except(selected);
    auto r = scene.run("menu \"&File\" \"&Window\"\n"
                       "click #12 \"" +
                       alias("report-2024-01.pdf") +
                       "\"\n"
                       "click #12 \"" +
                       alias("report-2024-02.pdf") +
                       "\"\n"
                       "click #12 \"upper.txt\"\n"
                       "click #12 \"" +
                       alias("Upper.Txt") +
                       "\"\n"
                       "menu \"&File\" \"&Delete\"\n"
                       "expect box \"Are you sure?\" \"DELETE\"\n"
                       "answer OK\n" +
                       expect_list("#12", {alias("report-2024-03.pdf"), alias("report-2024-04.pdf"),
                                           alias("upper.txt"), "plain.txt"}));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript),
              Boxes{"box \"Are you sure?\" \"DELETE\" MB_ICONQUESTION|MB_OKCANCEL"});
    EXPECT_EQ(folder_contents(scene.work()), expected);
}

TEST_F(AliasedFiles, RenameInOneWalkOffersEachFileUnderItsOwnAliasAndRenamesThatFile) {
    // The dialogs come in the list's order; each must name, and rename, its own file.
    std::map<std::string, std::string> new_name = {
        {"report-2024-01.pdf", "jan.pdf"},
        {"report-2024-03.pdf", "mar.pdf"},
        {"Upper.Txt", "twin.txt"},
        {"upper.txt", "lower.txt"},
    };
    std::vector<std::pair<std::string, std::string>> in_list_order; // alias, host
    for (const auto& [host, renamed] : new_name)
        in_list_order.emplace_back(alias(host), host);
    std::sort(in_list_order.begin(), in_list_order.end());

    std::string script = "menu \"&File\" \"&Window\"\n";
    for (const auto& [shown, host] : in_list_order)
        script += "click #12 \"" + shown + "\"\n";
    script += "menu \"&File\" \"&Rename\"\n";
    for (const auto& [shown, host] : in_list_order) {
        script += "expect dialog \"Rename File\"\n"
                  "expect text #116 \"" +
                  shown +
                  "\"\n"
                  "set #115 \"" +
                  new_name[host] +
                  "\"\n"
                  "click \"OK\"\n";
    }
    script += expect_list("#12", {"jan.pdf", "mar.pdf", "twin.txt", "lower.txt",
                                  alias("report-2024-02.pdf"), alias("report-2024-04.pdf"),
                                  "upper.txt", "plain.txt"});

    auto expected =
        original_except({"report-2024-01.pdf", "report-2024-03.pdf", "Upper.Txt", "upper.txt"});
    for (const auto& [host, renamed] : new_name)
        expected[renamed] = "bytes of " + host;
    auto r = scene.run(script);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(boxes(r.transcript).empty()) << r.transcript;
    EXPECT_EQ(folder_contents(scene.work()), expected);
}

TEST_F(AliasedFiles, SubdirectoriesThatDifferOnlyInCaseAreEachEnteredUnderTheirOwnName) {
    scene.c.file("WORK/My Documents/first.txt", "1");
    scene.c.file("WORK/my documents/second.txt", "2");
    scene.c.file("WORK/MYDOCS/third.txt", "3");
    auto r = scene.run("menu \"&File\" \"&Window\"\n" +
                       expect_list("#11", {"[..]", "[" + alias("My Documents") + "]",
                                           "[" + alias("my documents") + "]", "[mydocs]"}) +
                       "dblclick #11 \"[" + alias("my documents") +
                       "]\"\n"
                       "expect active \"C:\\WORK\\" +
                       win16::dos::hashed_alias("my documents") +
                       "\"\n"
                       "expect list #12 \"second.txt\"\n"
                       "click #12 \"second.txt\"\n"
                       "menu \"&File\" \"&Delete\"\n"
                       "answer OK\n"
                       "expect list #12\n"
                       "dblclick #11 \"[..]\"\n"
                       "dblclick #11 \"[" +
                       alias("My Documents") +
                       "]\"\n"
                       "expect list #12 \"first.txt\"\n");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(bytes(scene.work() / "My Documents" / "first.txt"), "1");
    EXPECT_FALSE(fs::exists(scene.work() / "my documents" / "second.txt"));
    EXPECT_EQ(bytes(scene.work() / "MYDOCS" / "third.txt"), "3");
}

// Copy and move into a folder that holds other long names of the same stem, one of them
// the very name of a selected file, and a case twin of another.
class LongNamesAcross : public ::testing::TestWithParam<DestinationCommand> {
protected:
    LongNamesAcross() {
        scene.c.file("WORK/Project Report April.txt", "april from C");
        scene.c.file("WORK/Project Report May.txt", "may from C");
        scene.c.file("WORK/Project Report June.txt", "june from C");
        scene.c.file("WORK/Upper.Txt", "twin from C");
        scene.c.file("WORK/UPPER.TXT", "upper from C");
        scene.d.file("INCOMING/Project Zeta Budget.txt", "zeta on D");
        scene.d.file("INCOMING/Project Report May.txt", "may on D");
        scene.d.file("INCOMING/upper.txt", "lower on D");
    }
    const DestinationCommand& command() const { return GetParam(); }
    FileScene scene;
};

TEST_P(LongNamesAcross, EveryLongNameAndEveryByteEndsWhereTheUserMeant) {
    const std::vector<std::string> selected = {
        alias("Project Report April.txt"), alias("Project Report May.txt"),
        alias("Project Report June.txt"), alias("Upper.Txt"), "upper.txt"};
    std::string script = "menu \"&File\" \"&Window\"\n";
    for (const std::string& shown : selected)
        script += "click #12 \"" + shown + "\"\n";
    // Only May and UPPER.TXT have a file of their DOS name on D:; the question names them
    // in list order, and Yes replaces only May.
    script += for_command(command(), R"(
        menu "&File" $ITEM
        expect dialog $DIALOG
        set $EDIT "D:\INCOMING"
        click "OK"
    )") + "expect box \"" +
              alias("Project Report May.txt") +
              "\" \"File already EXISTS! Do you wish to overwrite?\"\n"
              "answer Yes\n"
              "expect box \"upper.txt\" \"File already EXISTS! Do you wish to overwrite?\"\n"
              "answer No\n";
    // On D: each file shows under the alias the copy was made under.
    script +=
        "click \"[-d-]\"\n"
        "dblclick #11 \"[incoming]\"\n" +
        expect_list("#12", {alias("Project Report April.txt"), alias("Project Report May.txt"),
                            alias("Project Report June.txt"), alias("Project Zeta Budget.txt"),
                            alias("Upper.Txt"), "upper.txt"});
    auto r = scene.run(script);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript),
              (Boxes{question_box(alias("Project Report May.txt")), question_box("upper.txt")}));

    EXPECT_EQ(folder_contents(scene.d.path() / "INCOMING"),
              (std::map<std::string, std::string>{
                  {"Project Report April.txt", "april from C"},
                  {"Project Report May.txt", "may from C"},
                  {"Project Report June.txt", "june from C"},
                  {"Project Zeta Budget.txt", "zeta on D"},
                  {"Upper.Txt", "twin from C"},
                  {"upper.txt", "lower on D"},
              }));
    std::map<std::string, std::string> left = {{"UPPER.TXT", "upper from C"}};
    if (!command().move) {
        left["Project Report April.txt"] = "april from C";
        left["Project Report May.txt"] = "may from C";
        left["Project Report June.txt"] = "june from C";
        left["Upper.Txt"] = "twin from C";
    }
    EXPECT_EQ(folder_contents(scene.work()), left);
}

TEST_P(LongNamesAcross, AFileOfTheAliasItselfIsWhatTheQuestionNamesAndWhatYesReplaces) {
    // A plain 8.3 file on D: that bears April's alias as its own name: the copy asks about
    // it and replaces that file, under that name, with no second file made.
    std::string taken = win16::dos::hashed_alias("Project Report April.txt");
    scene.d.file("INCOMING/" + taken, "a plain file on D");
    std::string script = "menu \"&File\" \"&Window\"\n"
                         "click #12 \"" +
                         alias("Project Report April.txt") + "\"\n" + for_command(command(), R"(
        menu "&File" $ITEM
        expect dialog $DIALOG
        set $EDIT "D:\INCOMING"
        click "OK"
    )") + "expect box \"" +
                         alias("Project Report April.txt") +
                         "\" \"File already EXISTS! Do you wish to overwrite?\"\n"
                         "answer Yes\n";
    auto r = scene.run(script);
    EXPECT_EQ(r.status, 0) << r.report;
    auto on_d = folder_contents(scene.d.path() / "INCOMING");
    EXPECT_EQ(on_d[taken], "april from C");
    EXPECT_EQ(on_d.count("Project Report April.txt"), 0u);
    EXPECT_EQ(on_d.size(), 4u);
    EXPECT_EQ(bytes(scene.work() / "Project Report April.txt"),
              source_left(command(), "april from C"));
}

INSTANTIATE_TEST_SUITE_P(Commands, LongNamesAcross, ::testing::Values(copy_command, move_command),
                         command_name);

} // namespace
