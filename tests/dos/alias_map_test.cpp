#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "win16/dos/alias_map.h"
#include "win16/dos/names83.h"

namespace win16::dos {
namespace {

std::map<std::string, std::string> dos_names_of(const std::vector<std::string>& host_names) {
    std::vector<HostEntry> entries;
    for (const std::string& name : host_names)
        entries.push_back(HostEntry{name, EntryKind::regular});
    AliasMap map(std::move(entries));
    std::map<std::string, std::string> names;
    for (const FolderEntry& entry : map.entries())
        names[entry.host_name] = entry.dos_name;
    return names;
}

TEST(AliasMap, GivesEachHostNameItsDosName) {
    auto names = dos_names_of({
        "readme.txt",        // a valid 8.3 name keeps it
        "Makefile",          // as does one in mixed case
        "longfilename.txt",  // too long
        "longfileother.txt", // shares the first six letters
        "archive.tar.gz",    // several dots: the last one's suffix is the extension
        ".bashrc",           // leading dot dropped
        "my file.text",      // space dropped, extension cut to three
        "a+b=c.txt",         // characters DOS does not take become "_"
        "caf\xC3\xA9.txt",   // a character beyond ASCII is one "_"
        "bad\xFF\xFE.txt",   // bytes that are not UTF-8: one "_" each
        "...",               // nothing left of it at all
        "name.",             // a trailing dot is no name of its own
    });
    EXPECT_EQ(names["readme.txt"], "README.TXT");
    EXPECT_EQ(names["Makefile"], "MAKEFILE");
    EXPECT_EQ(names["longfilename.txt"], "LONGFI~1.TXT");
    EXPECT_EQ(names["longfileother.txt"], "LONGFI~2.TXT");
    EXPECT_EQ(names["archive.tar.gz"], "ARCHIV~1.GZ");
    EXPECT_EQ(names[".bashrc"], "BASHRC~1");
    EXPECT_EQ(names["my file.text"], "MYFILE~1.TEX");
    EXPECT_EQ(names["a+b=c.txt"], "A_B_C~1.TXT");
    EXPECT_EQ(names["caf\xC3\xA9.txt"], "CAF_~1.TXT");
    EXPECT_EQ(names["bad\xFF\xFE.txt"], "BAD__~1.TXT");
    EXPECT_EQ(names["..."], "_~1");
    EXPECT_EQ(names["name."], "NAME~1");
}

TEST(AliasMap, OfNamesThatDifferOnlyInCaseTheFirstInByteOrderKeepsIt) {
    auto names = dos_names_of({"readme.txt", "README.TXT", "ReadMe.txt"});
    EXPECT_EQ(names["README.TXT"], "README.TXT");
    EXPECT_EQ(names["ReadMe.txt"], "README~1.TXT");
    EXPECT_EQ(names["readme.txt"], "README~2.TXT");
}

TEST(AliasMap, AnAliasNeverTakesANameThatAHostFileHas) {
    auto names = dos_names_of({"longname1.txt", "LONGNA~1.TXT", "longname2.txt"});
    EXPECT_EQ(names["LONGNA~1.TXT"], "LONGNA~1.TXT");
    EXPECT_EQ(names["longname1.txt"], "LONGNA~2.TXT");
    EXPECT_EQ(names["longname2.txt"], "LONGNA~3.TXT");
}

TEST(AliasMap, NumbersPastNineShortenTheBase) {
    std::vector<std::string> host_names;
    for (int i = 0; i < 120; ++i)
        host_names.push_back("document-" + std::to_string(1000 + i) + ".txt");
    auto names = dos_names_of(host_names);
    EXPECT_EQ(names["document-1000.txt"], "DOCUME~1.TXT");
    EXPECT_EQ(names["document-1009.txt"], "DOCUM~10.TXT");
    EXPECT_EQ(names["document-1099.txt"], "DOCU~100.TXT");
    std::set<std::string> distinct;
    for (const auto& [host, dos] : names) {
        EXPECT_TRUE(canonical_name(dos).has_value()) << dos;
        distinct.insert(dos);
    }
    EXPECT_EQ(distinct.size(), host_names.size());
}

TEST(AliasMap, TheSameFolderGivesTheSameAliasesInAnyOrder) {
    std::vector<std::string> host_names = {"zeta long name",  "alpha long name",
                                           "Alpha Long Name", "b.txt",
                                           "B.TXT",           "alpha long name 2"};
    auto first = dos_names_of(host_names);
    std::reverse(host_names.begin(), host_names.end());
    EXPECT_EQ(dos_names_of(host_names), first);
}

TEST(AliasMap, LooksUpDosNamesAndHostNames) {
    std::vector<HostEntry> entries = {{"longfilename.txt", EntryKind::regular},
                                      {"docs", EntryKind::directory}};
    AliasMap map(std::move(entries));
    const FolderEntry* entry = map.find("LONGFI~1.TXT");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->host_name, "longfilename.txt");
    ASSERT_NE(map.find("DOCS"), nullptr);
    EXPECT_EQ(map.find("DOCS")->kind, EntryKind::directory);
    EXPECT_EQ(map.find("LONGFILE.TXT"), nullptr);
    EXPECT_EQ(map.find("NOPE"), nullptr);
    ASSERT_NE(map.find_host("docs"), nullptr);
    EXPECT_EQ(map.find_host("docs")->dos_name, "DOCS");
    EXPECT_EQ(map.find_host("DOCS"), nullptr);
    EXPECT_EQ(AliasMap().find("DOCS"), nullptr);
}

TEST(AliasMap, ManyLongNamesWithOneStemAllGetDistinctAliases) {
    std::vector<HostEntry> entries;
    for (int i = 0; i < 20000; ++i)
        entries.push_back(
            HostEntry{"same-stem-" + std::to_string(i) + ".data", EntryKind::regular});
    AliasMap map(std::move(entries));
    std::set<std::string> distinct;
    for (const FolderEntry& entry : map.entries()) {
        EXPECT_EQ(map.find(entry.dos_name), &entry);
        distinct.insert(entry.dos_name);
    }
    EXPECT_EQ(distinct.size(), 20000u);
}

} // namespace
} // namespace win16::dos
