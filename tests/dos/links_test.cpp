// Symbolic links: followed where they lead into a mapped folder, and where they lead
// anywhere else (or nowhere) listed, but refused by every service with access denied, so
// that no DOS path reaches outside the drives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include <msdos.h>

#include "tests/dos/disk_fixture.h"
#include "tests/support/host_limits.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;

// Drops the value and keeps only the outcome, DosError::none on success, so that services
// returning a value fit the same table as those returning a bare DosError.
template <class T> DosError error_of(const Expected<T, DosError>& result) {
    return result ? DosError::none : result.error();
}

// Closes a stream at once when the open succeeds, so no case leaves one behind. The result tells
// of the open alone.
DosError open_in(Disk& disk, const char* path, const char* mode) {
    Expected<DOSFILE*, DosError> stream = disk.open(path, mode);
    if (!stream)
        return stream.error();
    disk.close(*stream);
    return DosError::none;
}

// C: holds links of every kind: out to a file and a folder beside the drives, into D:,
// within C: itself, and to nothing at all.
class Links : public DiskTest {
protected:
    // The files come first, then the links to them, and start() last, so that the disk begins with
    // the whole tree in place.
    void SetUp() override {
        temp_.file("outside/secret.txt", "secret");
        temp_.file("outside.txt", "outside");
        temp_.file("c/a.txt", "a");
        temp_.file("c/real/inner.txt", "inner");
        temp_.file("d/shared/d.txt", "on d");
        fs::create_symlink(temp_.path() / "outside.txt", c_ / "out.txt");
        fs::create_directory_symlink(temp_.path() / "outside", c_ / "outdir");
        // Making a link does not check its target, and nowhere.txt is never created, so this one
        // leads to nothing.
        fs::create_symlink(temp_.path() / "nowhere.txt", c_ / "dangling.txt");
        fs::create_directory_symlink(d_ / "shared", c_ / "tod");
        fs::create_directory_symlink(c_ / "real", c_ / "within");
        // A relative target counts from the folder that holds the link, so this leads to
        // c/real/inner.txt.
        fs::create_symlink("real/inner.txt", c_ / "inner.txt");
        start();
    }

    // What the outside holds, which nothing may change.
    void expect_outside_untouched() {
        EXPECT_EQ(win16::test::host_contents(temp_.path() / "outside.txt"), "outside");
        EXPECT_EQ(win16::test::host_contents(temp_.path() / "outside" / "secret.txt"), "secret");
        // secret.txt is the one entry; a file or folder created there, or moved in, would make the
        // count two.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path() / "outside"),
                                fs::directory_iterator()),
                  1);
        // A write let through the dangling link would create its target here.
        EXPECT_FALSE(fs::exists(temp_.path() / "nowhere.txt"));
        // is_symlink looks at the link itself, so it holds for the dangling one too, and fails if
        // a link was deleted or a plain file took its place.
        EXPECT_TRUE(fs::is_symlink(c_ / "out.txt"));
        EXPECT_TRUE(fs::is_symlink(c_ / "outdir"));
        EXPECT_TRUE(fs::is_symlink(c_ / "dangling.txt"));
    }

    DosError open_error(const char* path, const char* mode) { return open_in(disk(), path, mode); }
};

// The cases share one disk with no reset between them, so everything is checked after each one:
// damage then shows under the case that did it.
TEST_F(Links, EveryServiceRefusesALinkThatLeadsOutOfTheDrives) {
    struct Case {
        // Labels the case in failures. The listing's label also selects its expected error below,
        // so change both together.
        const char* what;
        std::function<DosError(Disk&)> service;
    };
    // A link is met both as the last part of a path (OUT.TXT) and as a folder on the way
    // (OUTDIR\SECRET.TXT), and renames meet one on either side, as source or as target.
    const Case cases[] = {
        {"read a linked file", [](Disk& d) { return open_in(d, "OUT.TXT", "rb"); }},
        {"read it as text", [](Disk& d) { return open_in(d, "C:\\OUT.TXT", "r"); }},
        {"overwrite through it", [](Disk& d) { return open_in(d, "OUT.TXT", "wb"); }},
        {"read in a linked folder", [](Disk& d) { return open_in(d, "OUTDIR\\SECRET.TXT", "rb"); }},
        {"create in a linked folder", [](Disk& d) { return open_in(d, "OUTDIR\\NEW.TXT", "wb"); }},
        {"create through a dangling link",
         [](Disk& d) { return open_in(d, "DANGLING.TXT", "wb"); }},
        {"enter a linked folder", [](Disk& d) { return d.change_directory("OUTDIR"); }},
        {"enter below it", [](Disk& d) { return d.change_directory("C:\\OUTDIR\\..\\OUTDIR"); }},
        {"delete a linked file", [](Disk& d) { return d.remove_file("OUT.TXT"); }},
        {"delete in a linked folder", [](Disk& d) { return d.remove_file("OUTDIR\\SECRET.TXT"); }},
        {"delete a dangling link", [](Disk& d) { return d.remove_file("DANGLING.TXT"); }},
        {"rename a linked file", [](Disk& d) { return d.rename("OUT.TXT", "MINE.TXT"); }},
        {"rename a file out", [](Disk& d) { return d.rename("A.TXT", "OUTDIR\\A.TXT"); }},
        {"rename a file in", [](Disk& d) { return d.rename("OUTDIR\\SECRET.TXT", "S.TXT"); }},
        {"ask the attributes", [](Disk& d) { return error_of(d.attributes("OUT.TXT")); }},
        {"ask them of a dangling link",
         [](Disk& d) { return error_of(d.attributes("DANGLING.TXT")); }},
        {"ask them within", [](Disk& d) { return error_of(d.attributes("OUTDIR\\SECRET.TXT")); }},
        {"make a folder in it", [](Disk& d) { return d.make_directory("OUTDIR\\SUB"); }},
        {"remove the linked folder", [](Disk& d) { return d.remove_directory("OUTDIR"); }},
        {"find the host path to start", [](Disk& d) { return error_of(d.host_path("OUT.TXT")); }},
        {"list a linked folder",
         [](Disk& d) { return error_of(d.list("OUTDIR\\*.*", 0, ListDetail::full)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DosError error = c.service(disk());
        // A listing reports any folder it cannot reach as a path not found.
        EXPECT_EQ(error, std::string(c.what) == "list a linked folder" ? DosError::path_not_found
                                                                       : DosError::access_denied);
        expect_outside_untouched();
        // a.txt is the source of the rename that tries to leave the drive, and must still be
        // there.
        EXPECT_EQ(win16::test::host_contents(c_ / "a.txt"), "a");
        // The relative paths of later cases also count on the directory staying at the root.
        EXPECT_EQ(cwd(), "C:\\");
    }
}

TEST_F(Links, ARefusedLinkIsListedAsASystemFileThatTellsNothingOfItsTarget) {
    // The mask asks for system entries and folders as well, which a DOS search otherwise leaves
    // out.
    auto listed = disk().list("*.*", DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR, ListDetail::full);
    ASSERT_TRUE(listed.ok());
    std::map<std::string, std::uint8_t> attributes;
    std::map<std::string, std::uint32_t> sizes;
    for (const DirEntry& entry : *listed) {
        attributes[entry.name] = entry.attributes;
        sizes[entry.name] = entry.size;
    }
    // A name missing from the listing reads as 0 from the map, which equals none of the attributes
    // expected here.
    EXPECT_EQ(attributes["OUT.TXT"], DOS_A_SYSTEM);
    // The match is exact, so the link does not show as a folder even though it leads to one.
    EXPECT_EQ(attributes["OUTDIR"], DOS_A_SYSTEM);
    EXPECT_EQ(attributes["DANGLING.TXT"], DOS_A_SYSTEM);
    // The target holds 7 bytes, while the link stores a path ending in outside.txt, already 11
    // characters, so the two lengths cannot agree by chance.
    EXPECT_NE(sizes["OUT.TXT"], std::string("outside").size()) << "the link's own length";
    // Links that stay on the drives are what they lead to.
    EXPECT_EQ(attributes["TOD"], DOS_A_SUBDIR);
    EXPECT_EQ(attributes["WITHIN"], DOS_A_SUBDIR);
    EXPECT_EQ(attributes["INNER.TXT"], DOS_A_ARCH);
    // The link stores 14 characters and its target holds 5 bytes, so 5 shows that the size comes
    // from the target.
    EXPECT_EQ(sizes["INNER.TXT"], std::string("inner").size());
}

TEST_F(Links, ALinkThatStaysOnTheDrivesIsFollowed) {
    EXPECT_EQ(open_error("INNER.TXT", "rb"), DosError::none);
    EXPECT_EQ(open_error("WITHIN\\INNER.TXT", "rb"), DosError::none);
    EXPECT_EQ(open_error("TOD\\D.TXT", "rb"), DosError::none); // another drive's folder
    EXPECT_EQ(open_error("TOD\\NEW.TXT", "wb"), DosError::none);
    // Checked on the host, to show that a file created through C: landed in the folder of D:.
    EXPECT_TRUE(fs::exists(d_ / "shared" / "NEW.TXT"));
    EXPECT_EQ(disk().change_directory("WITHIN"), DosError::none);
    // The current directory keeps the link's name, not REAL.
    EXPECT_EQ(cwd(), "C:\\WITHIN");
    EXPECT_EQ(disk().rename("INNER.TXT", "..\\TOD\\MOVED.TXT"), DosError::none);
    EXPECT_EQ(win16::test::host_contents(d_ / "shared" / "MOVED.TXT"), "inner");
}

TEST_F(Links, WithTheHostsRootMappedEveryLinkIsFollowed) {
    // With "/" as a drive, the targets outside C: lie in a mapped folder too, so links refused in
    // the tests above now open.
    start_with({DriveSpec{'C', c_.string()}, DriveSpec{'Z', "/"}});
    EXPECT_EQ(open_error("OUT.TXT", "rb"), DosError::none);
    EXPECT_EQ(open_error("OUTDIR\\SECRET.TXT", "rb"), DosError::none);
    EXPECT_EQ(disk().change_directory("OUTDIR"), DosError::none);
    // The full path is needed, as the current directory is now OUTDIR.
    auto attributes = disk().attributes("C:\\OUT.TXT");
    ASSERT_TRUE(attributes.ok());
    // The attributes are those of the target, where the refused link was listed as a system file.
    EXPECT_EQ(*attributes, DOS_A_ARCH);
}

} // namespace
} // namespace win16::dos::test
