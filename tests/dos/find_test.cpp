// Listings: find-first and find-next, and the whole listing the list boxes fill from.
#include <gtest/gtest.h>

#include <msdos.h>
#include <sys/stat.h>

#include <map>
#include <set>

#include "tests/dos/disk_fixture.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;

// Every entry find-first and find-next give, name to attribute byte.
std::map<std::string, unsigned> found(const char* pattern, unsigned mask) {
    std::map<std::string, unsigned> entries;
    DOSFIND find{};
    // dos_findfirst fills in the first entry, and dos_findnext goes on from the state kept in the
    // same structure. A result of 0 means an entry was given.
    for (unsigned result = dos_findfirst(pattern, mask, &find); result == 0;
         result = dos_findnext(&find)) {
        // emplace reports false for a name already in the map, so an entry listed twice fails here
        // instead of being lost.
        EXPECT_TRUE(entries.emplace(find.name, find.attrib).second) << "twice: " << find.name;
    }
    // Asking again past the end gives the same answer, also when the first call found nothing.
    EXPECT_EQ(dos_findnext(&find), DOS_NO_MORE_FILES);
    return entries;
}

// Makes C:\WORK the current directory and puts in it the kinds of entry a mask tells apart: plain,
// hidden, read-only, long-named, a pipe, directories and a link to one.
class Find : public DiskTest {
protected:
    void SetUp() override {
        temp_.file("c/work/plain.txt", "12345");
        temp_.file("c/work/.hidden.txt");
        temp_.file("c/work/Long File Name.doc");
        temp_.dir("c/work/sub");
        temp_.dir("c/work/.cache");
        fs::path locked = temp_.file("c/work/locked.txt");
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        ASSERT_EQ(mkfifo((c_ / "work" / "fifo").c_str(), 0644), 0);
        fs::create_directory_symlink(c_ / "work" / "sub", c_ / "work" / "sublink");
        // This SetUp replaces the one in DiskTest, so it has to build the disk itself. dos_chdir
        // needs that disk and therefore comes after.
        start();
        ASSERT_EQ(dos_chdir("WORK"), 0);
    }
};

TEST_F(Find, TheMaskAdmitsHiddenSystemAndDirectoriesOnlyWhenAskedFor) {
    using Entries = std::map<std::string, unsigned>;
    // A mask of 0 still lists read-only files: 0x21 is archive 0x20 with read-only 0x01. The pipe,
    // the directories and the names that start with a dot are left out.
    EXPECT_EQ(found("*.*", 0),
              (Entries{{"PLAIN.TXT", 0x20}, {"LOCKED.TXT", 0x21}, {"LON~ALDR.DOC", 0x20}}));
    EXPECT_EQ(found("*.*", DOS_A_HIDDEN | DOS_A_SYSTEM), (Entries{{"PLAIN.TXT", 0x20},
                                                                  {"LOCKED.TXT", 0x21},
                                                                  {"LON~ALDR.DOC", 0x20},
                                                                  {"HID~I6XP.TXT", 0x22},
                                                                  {"FIFO", 0x04}}));
    // The hidden directory .cache is missing here, because it needs the hidden bit in the mask as
    // well as the directory bit.
    EXPECT_EQ(found("*.*", DOS_A_SUBDIR), (Entries{{".", 0x10},
                                                   {"..", 0x10},
                                                   {"PLAIN.TXT", 0x20},
                                                   {"LOCKED.TXT", 0x21},
                                                   {"LON~ALDR.DOC", 0x20},
                                                   {"SUB", 0x10},
                                                   {"SUBLINK", 0x10}}));
    // 0x37 admits hidden, system and directory entries together. The ten are the seven above, the
    // hidden file, the hidden directory and the pipe.
    EXPECT_EQ(found("*.*", 0x37).size(), 10u);
    EXPECT_TRUE(found("*.*", DOS_A_VOLID).empty()); // no volume labels here
}

TEST_F(Find, PatternsAndPathsSelectTheFolderAndTheNames) {
    using Names = std::set<std::string>;
    // Keeps only the names. They come back as a set, so the order of the listing plays no part.
    auto names = [](const char* pattern, unsigned mask = 0) {
        Names result;
        for (const auto& [name, attributes] : found(pattern, mask))
            result.insert(name);
        return result;
    };
    EXPECT_EQ(names("*.TXT"), (Names{"PLAIN.TXT", "LOCKED.TXT"}));
    EXPECT_EQ(names("p*.*"), (Names{"PLAIN.TXT"}));
    EXPECT_EQ(names("plain.txt"), (Names{"PLAIN.TXT"}));
    EXPECT_EQ(names("C:\\WORK\\LON~ALDR.DOC"), (Names{"LON~ALDR.DOC"}));
    EXPECT_EQ(names("C:*.DOC"), (Names{"LON~ALDR.DOC"}));
    EXPECT_EQ(names("\\*.*", DOS_A_SUBDIR), (Names{"WORK"})); // a root has no "." or ".."
    EXPECT_EQ(names("SUB\\*.*", DOS_A_SUBDIR), (Names{".", ".."}));
    EXPECT_TRUE(names("*.XYZ").empty());

    DOSFIND find{};
    // A missing folder, a file used as a folder and a drive that is not mapped all give 3, path
    // not found. For a bad pattern or a null one, only some error is asked for.
    EXPECT_EQ(dos_findfirst("NOWHERE\\*.*", 0, &find), 3u);
    EXPECT_EQ(dos_findfirst("PLAIN.TXT\\*.*", 0, &find), 3u);
    EXPECT_EQ(dos_findfirst("Q:\\*.*", 0, &find), 3u);
    EXPECT_NE(dos_findfirst("bad name.*", 0, &find), 0u);
    EXPECT_NE(dos_findfirst(nullptr, 0, &find), 0u);
}

TEST_F(Find, EntriesCarryLengthAndTime) {
    DOSFIND find{};
    ASSERT_EQ(dos_findfirst("PLAIN.TXT", 0, &find), 0u);
    EXPECT_STREQ(find.name, "PLAIN.TXT");
    EXPECT_EQ(find.size, 5u);
    DOSFILE* in = dos_fopen("PLAIN.TXT", "rb");
    ASSERT_NE(in, nullptr);
    unsigned short date = 0, time = 0;
    // The same file's date and time, read through an open handle. A listing must agree with it.
    ASSERT_EQ(dos_getftime(dos_fileno(in), &date, &time), 0u);
    dos_fclose(in);
    EXPECT_EQ(find.wr_date, date);
    EXPECT_EQ(find.wr_time, time);
    EXPECT_GT(find.wr_date, 0);
}

TEST_F(Find, EveryNameAListingShowsIsANameTheServicesTake) {
    // These two names become the same in upper case. One keeps README.TXT, and the other has to be
    // listed under a short name of its own.
    temp_.file("c/work/README.TXT", "upper");
    temp_.file("c/work/readme.txt", "lower");
    auto entries = disk().list("*.*", DOS_A_HIDDEN | DOS_A_SYSTEM, ListDetail::full);
    ASSERT_TRUE(entries.ok());
    // Three ordinary files, the hidden one, the pipe and the two just added make seven.
    ASSERT_EQ(entries->size(), 7u);
    for (const DirEntry& entry : *entries) {
        unsigned short attributes = 0;
        EXPECT_EQ(dos_getfileattr(entry.name.c_str(), &attributes), 0u) << entry.name;
        EXPECT_EQ(attributes, entry.attributes) << entry.name;
        // Opening a pipe to read can wait for a writer that never comes, so only its attributes
        // are checked.
        if (entry.attributes & DOS_A_SYSTEM)
            continue;
        DOSFILE* in = dos_fopen(entry.name.c_str(), "rb");
        EXPECT_NE(in, nullptr) << entry.name;
        if (in != nullptr)
            dos_fclose(in);
    }
    // The two that differ only in case stay apart.
    DOSFILE* upper = dos_fopen("README.TXT", "rb");
    DOSFILE* lower = dos_fopen("REA~LJUL.TXT", "rb");
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(dos_getc(upper), 'u');
    EXPECT_EQ(dos_getc(lower), 'l');
    dos_fclose(upper);
    dos_fclose(lower);
}

TEST_F(Find, NamesAndKindsTellAllButReadOnlyLengthAndTime) {
    // 0x16 is hidden 0x02, system 0x04 and directory 0x10.
    auto quick = disk().list("*.*", 0x16, ListDetail::names_and_kinds);
    auto full = disk().list("*.*", 0x16, ListDetail::full);
    ASSERT_TRUE(quick.ok());
    ASSERT_TRUE(full.ok());
    ASSERT_EQ(quick->size(), full->size());
    for (std::size_t i = 0; i < quick->size(); ++i) {
        const DirEntry& a = (*quick)[i];
        const DirEntry& b = (*full)[i];
        EXPECT_EQ(a.name, b.name);
        // The quick listing does not report read-only: LOCKED.TXT has 0x20 there and 0x21 in the
        // full one. The pairs are compared by position, so both listings must also come in the
        // same order.
        EXPECT_EQ(a.attributes, b.attributes & ~DOS_A_RDONLY) << a.name;
        EXPECT_EQ(a.size, 0u);
    }
    EXPECT_EQ((*quick)[0].name, ".");
    EXPECT_EQ((*quick)[1].name, "..");
}

TEST_F(Find, AListingSeesChangesMadeThroughTheDiskAndBehindItsBack) {
    // A failed listing counts as 0, which none of the checks below expects.
    auto count = [&] {
        auto entries = disk().list("*.*", 0, ListDetail::names_and_kinds);
        return entries.ok() ? entries->size() : 0;
    };
    EXPECT_EQ(count(), 3u);
    DOSFILE* out = dos_fopen("NEW.TXT", "wb");
    ASSERT_NE(out, nullptr);
    dos_fclose(out);
    EXPECT_EQ(count(), 4u);
    temp_.file("c/work/other.txt"); // a change the disk did not make
    EXPECT_EQ(count(), 5u);
    // The disk did not create this file, yet it must delete it and leave it out of the next
    // listing.
    ASSERT_EQ(dos_unlink("OTHER.TXT"), 0);
    EXPECT_EQ(count(), 4u);
}

TEST_F(Find, ASearchLeftUnfinishedDoesNotDisturbANewOne) {
    DOSFIND first{};
    ASSERT_EQ(dos_findfirst("*.*", 0, &first), 0u);
    // *.TXT matches two files and only the first is fetched, so each of the 40 searches is left
    // unfinished.
    for (int i = 0; i < 40; ++i) {
        DOSFIND other{};
        ASSERT_EQ(dos_findfirst("*.TXT", 0, &other), 0u);
    }
    // Old searches are dropped in the end; a dropped one simply has no more entries.
    EXPECT_EQ(dos_findnext(&first), DOS_NO_MORE_FILES);
    DOSFIND stray{};
    // A search number that was simply made up also ends the listing in the ordinary way.
    stray.search = 12345;
    EXPECT_EQ(dos_findnext(&stray), DOS_NO_MORE_FILES);
}

} // namespace
} // namespace win16::dos::test

namespace win16::dos::test {
namespace {

// A large folder's lengths and attributes are asked of the host ahead, several at once;
// what find-next gives must be the same as one by one.
class FindInALargeFolder : public DiskTest {
protected:
    // Each length is the file's number modulo 7, so neighbours differ and an answer given to the
    // wrong entry shows up: f8.txt has one byte, f9.txt two.
    void SetUp() override {
        for (int i = 0; i < 5000; ++i) {
            std::string name = "c/big/f" + std::to_string(i) + ".txt";
            temp_.file(name, std::string(static_cast<std::size_t>(i % 7), 'x'));
        }
        fs::path locked = temp_.file("c/big/locked.txt", "abc");
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        start();
    }
};

TEST_F(FindInALargeFolder, EveryEntryHasItsOwnLengthAndAttributes) {
    DOSFIND find{};
    int count = 0;
    for (unsigned r = dos_findfirst("C:\\BIG\\*.*", 0, &find); r == 0; r = dos_findnext(&find)) {
        ++count;
        std::string name = find.name;
        if (name == "LOCKED.TXT") {
            EXPECT_EQ(find.size, 3u);
            EXPECT_TRUE(find.attrib & DOS_A_RDONLY);
            // This name holds no number, so it must not reach the conversion below.
            continue;
        }
        // Drops the leading F, and stoi stops at the dot: F4999.TXT gives 4999, so its length must
        // be 1.
        int i = std::stoi(name.substr(1));
        EXPECT_EQ(find.size, static_cast<std::uint32_t>(i % 7)) << name;
        EXPECT_EQ(find.attrib, DOS_A_ARCH) << name;
        EXPECT_GT(find.wr_date, 0) << name;
    }
    // The 5000 numbered files and the locked one; the mask of 0 keeps . and .. out.
    EXPECT_EQ(count, 5001);
}

} // namespace
} // namespace win16::dos::test
