#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "win16/dos/alias_map.h"
#include "win16/dos/names83.h"

namespace win16::dos {
namespace {

std::vector<HostEntry> regular_files(const std::vector<std::string>& host_names) {
    std::vector<HostEntry> entries;
    for (const std::string& name : host_names)
        entries.push_back(HostEntry{name, EntryKind::regular});
    return entries;
}

std::map<std::string, std::string> dos_names_in(const AliasMap& map) {
    std::map<std::string, std::string> names;
    for (const FolderEntry& entry : map.entries()) {
        if (!entry.host_name.empty())
            names[entry.host_name] = entry.dos_name.view();
    }
    return names;
}

std::map<std::string, std::string> dos_names_of(const std::vector<std::string>& host_names) {
    return dos_names_in(AliasMap(regular_files(host_names)));
}

TEST(AliasMap, ValidNamesShowAsThemselvesAndOthersGetTheHashedForm) {
    struct Case {
        const char* host;
        const char* lead;      // what the alias keeps of the name, before the tilde
        const char* extension; // with its dot, or empty
    };
    const Case cases[] = {
        {"longfilename.txt", "LON", ".TXT"},        // too long
        {"report-2024-01.pdf", "REP", ".PDF"},      // the usual case
        {"archive.tar.gz", "ARC", ".GZ"},           // the last dot's suffix is the extension
        {".bashrc", "BAS", ""},                     // leading dot dropped
        {"my file.text", "MYF", ".TEX"},            // space dropped, extension cut to three
        {"a+b=c.txt", "A_B", ".TXT"},               // characters DOS does not take become "_"
        {"caf\xC3\xA9 au lait.txt", "CAF", ".TXT"}, // beyond ASCII: one "_" a character
        {"\xC3\xA9t\xC3\xA9.txt", "_T_", ".TXT"},
        {"bad\xFF\xFE.txt", "BAD", ".TXT"}, // bytes that are not UTF-8
        {"\xFF\xFE", "__", ""},
        // A surrogate, an overlong form and a value past U+10FFFF are no UTF-8 either: one
        // "_" a byte, as everywhere text is read.
        {"\xED\xA0\x80x.txt", "___", ".TXT"},
        {"\xC0\xAF"
         "ab.txt",
         "__A", ".TXT"},
        {"\xF4\x90\x80\x80.txt", "___", ".TXT"},
        {"...", "_", ""},     // nothing left of it at all
        {"name.", "NAM", ""}, // a trailing dot is no name of its own
        {"ab cd", "ABC", ""},
        {"x y", "XY", ""}, // a short lead is kept whole
    };
    std::vector<std::string> hosts = {"readme.txt", "Makefile", "A~B.C"};
    for (const Case& c : cases)
        hosts.push_back(c.host);
    auto names = dos_names_of(hosts);
    EXPECT_EQ(names["readme.txt"], "README.TXT");
    EXPECT_EQ(names["Makefile"], "MAKEFILE");
    EXPECT_EQ(names["A~B.C"], "A~B.C");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        const std::string& dos = names[c.host];
        std::string expected_form = std::string(c.lead) + "~[0-9A-Z]{4}" +
                                    std::regex_replace(c.extension, std::regex("\\."), "\\.");
        EXPECT_TRUE(std::regex_match(dos, std::regex(expected_form))) << dos;
        EXPECT_EQ(canonical_name(dos), dos);
        EXPECT_EQ(dos, hashed_alias(c.host));
    }
}

TEST(AliasMap, AnAliasIsTheSameInEveryRunAndOnEveryMachine) {
    // A changed hash would rename every long-named file that users have seen.
    EXPECT_EQ(hashed_alias("report-2024-01.pdf"), "REP~1ZAU.PDF");
    EXPECT_EQ(hashed_alias("Project Report April.txt"), "PRO~NKT8.TXT");
}

TEST(AliasMap, AnAliasDependsOnItsOwnNameOnly) {
    // Siblings that share the stem, case twins, a name that is another's alias: none of
    // them moves the alias of an entry whose alias is free.
    const std::vector<std::string> alone = {"report-2024-02.pdf"};
    std::vector<std::string> crowded = {"report-2024-01.pdf", "report-2024-02.pdf",
                                        "report-2024-03.pdf", "REPORT-2024-02.PDF",
                                        "Report-2024-02.pdf", hashed_alias("report-2024-01.pdf")};
    for (int i = 0; i < 500; ++i)
        crowded.push_back("report-2024-02 copy " + std::to_string(i) + ".pdf");
    EXPECT_EQ(dos_names_of(alone)["report-2024-02.pdf"], hashed_alias("report-2024-02.pdf"));
    EXPECT_EQ(dos_names_of(crowded)["report-2024-02.pdf"], hashed_alias("report-2024-02.pdf"));
}

TEST(AliasMap, OfNamesThatMeetTheFirstInByteOrderKeepsTheNameAndTheOthersTakeTheNextHash) {
    auto names = dos_names_of({"upper.txt", "UPPER.TXT", "Upper.Txt"});
    EXPECT_EQ(names["UPPER.TXT"], "UPPER.TXT");
    EXPECT_EQ(names["Upper.Txt"], hashed_alias("Upper.Txt"));
    EXPECT_EQ(names["upper.txt"], hashed_alias("upper.txt"));
    EXPECT_NE(names["Upper.Txt"], names["upper.txt"]);

    // A host file that bears a long name's alias keeps it; the long name takes its next.
    std::string taken = hashed_alias("longname1.txt");
    names = dos_names_of({"longname1.txt", taken});
    EXPECT_EQ(names[taken], taken);
    EXPECT_EQ(names["longname1.txt"], hashed_alias("longname1.txt", 1));
    EXPECT_NE(hashed_alias("longname1.txt", 1), taken);
}

TEST(AliasMap, TheSameFolderGivesTheSameAliasesInAnyOrder) {
    std::vector<std::string> host_names = {"zeta long name",  "alpha long name",
                                           "Alpha Long Name", "b.txt",
                                           "B.TXT",           "alpha long name 2"};
    auto first = dos_names_of(host_names);
    std::reverse(host_names.begin(), host_names.end());
    EXPECT_EQ(dos_names_of(host_names), first);
}

TEST(AliasMap, EntriesComeInTheByteOrderOfTheirHostNames) {
    // Names that share their first eight bytes, a name that is another's start, and bytes
    // past ASCII, which order after every ASCII byte.
    std::vector<std::string> host_names = {
        "abcdefgh-z", "abcdefgh", "abcdefgh-a",  "abc",   "ab",   "\xC3\xA9t\xC3\xA9",
        "zz",         "ABC",      "abcdefgh-aa", "a\x7F", "a\x80"};
    AliasMap map(regular_files(host_names));
    std::vector<std::string> listed;
    for (const FolderEntry& entry : map.entries())
        listed.push_back(entry.host_name);
    std::vector<std::string> expected = host_names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(listed.back(), "\xC3\xA9t\xC3\xA9");
}

TEST(AliasMap, LooksUpDosNamesAndHostNames) {
    AliasMap map({{"longfilename.txt", EntryKind::regular}, {"docs", EntryKind::directory}});
    const FolderEntry* entry = map.find(hashed_alias("longfilename.txt"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->host_name, "longfilename.txt");
    ASSERT_NE(map.find("DOCS"), nullptr);
    EXPECT_EQ(map.find("DOCS")->kind, EntryKind::directory);
    EXPECT_EQ(map.find("LONGFILE.TXT"), nullptr);
    EXPECT_EQ(map.find("NOPE"), nullptr);
    ASSERT_NE(map.find_host("docs"), nullptr);
    EXPECT_EQ(map.find_host("docs")->dos_name.view(), "DOCS");
    EXPECT_EQ(map.find_host("DOCS"), nullptr);
    EXPECT_EQ(AliasMap().find("DOCS"), nullptr);
    EXPECT_EQ(AliasMap().find_host("docs"), nullptr);
}

TEST(AliasMap, ManyLongNamesWithOneStemAllGetDistinctAliasesThatFindThemAgain) {
    std::vector<HostEntry> entries;
    for (int i = 0; i < 20000; ++i)
        entries.push_back(
            HostEntry{"same-stem-" + std::to_string(i) + ".data", EntryKind::regular});
    AliasMap map(std::move(entries));
    std::set<std::string> distinct;
    for (const FolderEntry& entry : map.entries()) {
        EXPECT_EQ(map.find(entry.dos_name), &entry);
        EXPECT_EQ(canonical_name(entry.dos_name), entry.dos_name.view());
        distinct.insert(std::string(entry.dos_name.view()));
    }
    EXPECT_EQ(distinct.size(), 20000u);
}

TEST(AliasMap, EntriesAddedAndRemovedLeaveEveryOtherNameAsItWas) {
    std::vector<std::string> hosts;
    for (int i = 0; i < 300; ++i)
        hosts.push_back("photo from the trip " + std::to_string(i) + ".jpeg");
    hosts.push_back("PHOTO.JPG");
    AliasMap map(regular_files(hosts));
    auto before = dos_names_in(map);

    for (int i = 0; i < 300; i += 3)
        map.erase(hosts[i]);
    map.erase("no such entry");
    // A name a program created the file under is its name when it is free...
    const FolderEntry& created =
        map.insert({"photo from the trip 0.jpeg", EntryKind::regular}, "PHO~ZZZZ.JPE");
    EXPECT_EQ(created.dos_name.view(), "PHO~ZZZZ.JPE");
    // ...and the usual one when it is taken or no name was asked for.
    EXPECT_EQ(map.insert({"photo.jpg", EntryKind::regular}, "PHOTO.JPG").dos_name.view(),
              hashed_alias("photo.jpg"));
    EXPECT_EQ(map.insert({"new long name.jpeg", EntryKind::regular}).dos_name.view(),
              hashed_alias("new long name.jpeg"));
    EXPECT_EQ(map.insert({"small.gif", EntryKind::regular}).dos_name.view(), "SMALL.GIF");
    // An entry added again under the same host name replaces the one there.
    EXPECT_EQ(map.insert({"small.gif", EntryKind::directory}).kind, EntryKind::directory);

    for (int i = 1; i < 300; ++i) {
        const FolderEntry* entry = map.find_host(hosts[i]);
        if (i % 3 == 0) {
            EXPECT_EQ(entry, nullptr) << hosts[i];
            EXPECT_EQ(map.find(before[hosts[i]]), nullptr);
        } else {
            ASSERT_NE(entry, nullptr) << hosts[i];
            EXPECT_EQ(entry->dos_name.view(), before[hosts[i]]);
            EXPECT_EQ(map.find(entry->dos_name), entry);
        }
    }
    EXPECT_EQ(map.find("PHO~ZZZZ.JPE")->host_name, "photo from the trip 0.jpeg");

    map.compact();
    std::vector<std::string> order;
    for (const FolderEntry& entry : map.entries())
        order.push_back(entry.host_name);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.size(), 300u - 100u + 1 + 4);
    EXPECT_EQ(map.find("PHO~ZZZZ.JPE")->host_name, "photo from the trip 0.jpeg");
    EXPECT_EQ(map.find("SMALL.GIF")->kind, EntryKind::directory);
}

// A long run of changes, against a plain record of what the folder holds: every live
// entry is found by both its names, keeps the DOS name it was given for as long as it
// lives, and no two entries share one; removed entries are found by neither name. The
// run passes through index growth, removed entries let go of, and compactions.
TEST(AliasMap, AFolderChangedManyTimesFindsExactlyWhatItHolds) {
    std::vector<std::string> pool;
    for (int i = 0; i < 150; ++i) {
        pool.push_back(std::string("f").append(std::to_string(i)).append(".txt"));
        pool.push_back(std::string("F").append(std::to_string(i)).append(".TXT")); // a case twin
        pool.push_back("a long name number " + std::to_string(i) + ".text");
    }
    std::vector<std::string> first_read(pool.begin(), pool.begin() + 200);
    AliasMap map(regular_files(first_read));
    std::map<std::string, std::string> holds = dos_names_in(map);
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    auto check = [&](int step) {
        std::set<std::string> taken;
        for (const std::string& host : pool) {
            const FolderEntry* entry = map.find_host(host);
            auto held = holds.find(host);
            if (held == holds.end()) {
                EXPECT_EQ(entry, nullptr) << host << " at step " << step;
                continue;
            }
            ASSERT_NE(entry, nullptr) << host << " at step " << step;
            EXPECT_EQ(entry->dos_name.view(), held->second) << host << " at step " << step;
            EXPECT_EQ(map.find(held->second), entry) << host << " at step " << step;
            EXPECT_TRUE(taken.insert(held->second).second) << held->second << " twice";
        }
    };
    for (int step = 0; step < 6000; ++step) {
        const std::string& host = pool[next(static_cast<std::uint32_t>(pool.size()))];
        switch (next(7)) {
        case 0:
        case 1:
        case 2:
            map.erase(host);
            holds.erase(host);
            break;
        case 6:
            if (step % 50 == 0) {
                map.compact();
                std::vector<std::string> order;
                for (const FolderEntry& entry : map.entries())
                    order.push_back(entry.host_name);
                std::vector<std::string> expected;
                for (const auto& [name, dos] : holds)
                    expected.push_back(name);
                ASSERT_EQ(order, expected) << "at step " << step;
                break;
            }
            [[fallthrough]];
        default: holds[host] = map.insert({host, EntryKind::regular}).dos_name.view(); break;
        }
        if (step % 500 == 0)
            check(step);
    }
    check(6000);
}

TEST(AliasMap, AFolderReadAgainKeepsTheNamesItGaveAndNamesNewEntriesAroundThem) {
    // Upper.Txt had the plain name to itself; a twin that sorts first comes later and must
    // not take it, nor may a new host file take an alias already given.
    AliasMap first(regular_files({"Upper.Txt", "long name one.txt", "gone.txt"}));
    std::string alias(first.find_host("long name one.txt")->dos_name.view());
    AliasMap again(regular_files({"Upper.Txt", "UPPER.TXT", "long name one.txt", alias}), first);
    EXPECT_EQ(again.find_host("Upper.Txt")->dos_name.view(), "UPPER.TXT");
    EXPECT_EQ(again.find_host("UPPER.TXT")->dos_name.view(), hashed_alias("UPPER.TXT"));
    EXPECT_EQ(again.find_host("long name one.txt")->dos_name.view(), alias);
    EXPECT_EQ(again.find_host(alias)->dos_name.view(), hashed_alias(alias));
    EXPECT_EQ(again.find("GONE.TXT"), nullptr);
}

// With the session's names, what one folder gave holds in every other and in every later
// read of it.
std::map<std::string, std::string> named_in(SessionNames& session, const std::string& folder,
                                            const std::vector<std::string>& host_names) {
    return dos_names_in(AliasMap(regular_files(host_names), &session, folder));
}

TEST(SessionAliasMap, AnAliasStandsForOneHostNameInEveryFolder) {
    // report-878.pdf and report-1133.pdf have one usual alias.
    ASSERT_EQ(hashed_alias("report-878.pdf"), hashed_alias("report-1133.pdf"));
    SessionNames session;
    EXPECT_EQ(named_in(session, "/a", {"report-878.pdf"})["report-878.pdf"],
              hashed_alias("report-878.pdf"));
    auto b = named_in(session, "/b", {"report-1133.pdf", "report-878.pdf"});
    EXPECT_EQ(b["report-878.pdf"], hashed_alias("report-878.pdf"));
    EXPECT_EQ(b["report-1133.pdf"], hashed_alias("report-1133.pdf", 1));
    // A plain name that looks like an alias is itself, and keeps later long names off it.
    std::string plain = hashed_alias("Long Name Report.txt");
    EXPECT_EQ(named_in(session, "/c", {plain})[plain], plain);
    EXPECT_EQ(named_in(session, "/d", {"Long Name Report.txt"})["Long Name Report.txt"],
              hashed_alias("Long Name Report.txt", 1));
    // Without the session's names a folder is named on its own, as before.
    EXPECT_EQ(dos_names_of({"report-1133.pdf"})["report-1133.pdf"],
              hashed_alias("report-1133.pdf"));
}

TEST(SessionAliasMap, AFolderReadAfreshGivesTheSameNamesAndNoneOfAFileThatHasGone) {
    SessionNames session;
    auto first = named_in(session, "/x", {"A.TXT", "a.txt", "report-878.pdf"});
    EXPECT_EQ(first["A.TXT"], "A.TXT");
    EXPECT_EQ(first["a.txt"], hashed_alias("a.txt"));
    // A.TXT and the report have gone; another program added a twin of A.TXT and a report
    // that wants the alias the gone one had. Each name shown still names its file or none.
    auto again = named_in(session, "/x", {"A.txt", "a.txt", "report-1133.pdf"});
    EXPECT_EQ(again["a.txt"], hashed_alias("a.txt"));
    EXPECT_NE(again["A.txt"], "A.TXT");
    EXPECT_EQ(again["report-1133.pdf"], hashed_alias("report-1133.pdf", 1));
    // Another folder is not bound by what was settled in this one.
    EXPECT_EQ(named_in(session, "/y", {"a.txt"})["a.txt"], "A.TXT");
}

TEST(SessionAliasMap, OnlyNamesThatNeededSettlingAreRemembered) {
    SessionNames session;
    std::vector<std::string> plain;
    for (int i = 0; i < 10000; ++i)
        plain.push_back(std::string("F").append(std::to_string(i)).append(".TXT"));
    named_in(session, "/plain", plain);
    EXPECT_EQ(session.bytes_held(), 0u);
    named_in(session, "/twins", {"A.TXT", "a.txt"});
    EXPECT_TRUE(session.has_settled("/twins"));
    EXPECT_FALSE(session.has_settled("/plain"));
    EXPECT_GT(session.bytes_held(), 0u);
}

} // namespace
} // namespace win16::dos
