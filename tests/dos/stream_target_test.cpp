// What a stream that writes leaves on the disk: its file takes its name only when the
// stream closes with every byte written; a failed write, a source that failed to read, a
// folder removed meanwhile or a stream never closed leaves the name as it was, and no
// partial file anywhere.
#include <gtest/gtest.h>

#include <msdos.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/dos/disk_fixture.h"
#include "tests/support/host_limits.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;
using win16::test::host_contents;
using win16::test::host_entries;
using Names = std::vector<std::string>;

// Writes the bytes as the program does, one at a time; false at the first refused.
bool put_all(DOSFILE* out, const std::string& bytes) {
    for (char c : bytes) {
        if (dos_putc(static_cast<unsigned char>(c), out) == EOF)
            return false;
    }
    return true;
}

const std::string big(300 * 1024, 'n'); // several buffers

// Whether a file holds the bytes, told without printing them all.
::testing::AssertionResult holds(const fs::path& path, const std::string& expected) {
    std::string actual = host_contents(path);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " holds " << actual.size() << " bytes (" << actual.substr(0, 16)
           << "...), not the " << expected.size() << " expected";
}

// Until the close, the name holds what it held; then the new file, whole, or, when a write
// failed half way (the host refuses a file longer than a limit), still what it held.
TEST_F(DiskTest, AWrittenFileTakesItsNameOnlyWhenClosedComplete) {
    struct Case {
        const char* what;
        bool old_file;
        bool fails;
    } cases[] = {
        {"a new name", false, false},
        {"replacing a file", true, false},
        {"a new name, failing", false, true},
        {"replacing a file, failing", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(d_ / "out.bin");
        if (c.old_file)
            temp_.file("d/out.bin", "old");
        const std::string before = c.old_file ? "old" : "<missing>";
        const Names entries_before = host_entries(d_);
        DOSFILE* out = dos_fopen("D:\\out.bin", "wb");
        ASSERT_NE(out, nullptr);
        std::optional<win16::test::FileSizeLimit> limit;
        if (c.fails) {
            limit.emplace(100 * 1024);
            ASSERT_TRUE(limit->ok());
        }
        EXPECT_EQ(put_all(out, big), !c.fails);
        EXPECT_EQ(host_contents(d_ / "out.bin"), before);
        EXPECT_EQ(host_entries(d_), entries_before);
        if (c.fails) {
            EXPECT_EQ(dos_putc('x', out), EOF); // and it stays failed
        }
        EXPECT_EQ(dos_fclose(out), c.fails ? EOF : 0);
        limit.reset();
        if (c.fails) {
            EXPECT_EQ(host_contents(d_ / "out.bin"), before);
            EXPECT_EQ(host_entries(d_), entries_before);
        } else {
            EXPECT_TRUE(holds(d_ / "out.bin", big));
            EXPECT_EQ(host_entries(d_), Names{"out.bin"});
        }
    }
}

TEST_F(DiskTest, ANewFileShowsInItsFolderOnceClosed) {
    DOSFILE* out = dos_fopen("D:\\NEW.TXT", "wb");
    ASSERT_NE(out, nullptr);
    auto during = disk().list("D:\\*.*", 0, ListDetail::names_and_kinds);
    ASSERT_TRUE(during.ok());
    EXPECT_TRUE(during->empty());
    EXPECT_NE(dos_access("D:\\NEW.TXT", 0), 0);
    EXPECT_TRUE(put_all(out, "text"));
    EXPECT_EQ(dos_fclose(out), 0);
    auto after = disk().list("D:\\*.*", 0, ListDetail::names_and_kinds);
    ASSERT_TRUE(after.ok());
    ASSERT_EQ(after->size(), 1u);
    EXPECT_EQ((*after)[0].name, "NEW.TXT");
    EXPECT_EQ(dos_access("D:\\NEW.TXT", 0), 0);
}

// A replacement keeps the permissions, and the owner and group where the host lets them
// be given (to root it does: the test gives the old file to another user when it can).
TEST_F(DiskTest, AReplacedFileKeepsItsPermissionsOwnerAndALinkKeepsLeadingToIt) {
    fs::path real = temp_.file("d/real.txt", "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
    ASSERT_EQ(::chown(real.c_str(), owner, group), 0);
    fs::create_symlink(real, d_ / "link.txt");
    DOSFILE* out = dos_fopen("D:\\LINK.TXT", "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(put_all(out, "new"));
    EXPECT_EQ(dos_fclose(out), 0);
    EXPECT_TRUE(fs::is_symlink(d_ / "link.txt"));
    EXPECT_EQ(host_contents(real), "new");
    struct stat st;
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(host_entries(d_), (Names{"link.txt", "real.txt"}));
}

TEST_F(DiskTest, AFolderRemovedWhileItsFileIsWrittenTakesNothing) {
    temp_.dir("d/out");
    DOSFILE* out = dos_fopen("D:\\OUT\\BIG.BIN", "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(put_all(out, big));
    fs::remove_all(d_ / "out");
    EXPECT_EQ(dos_fclose(out), EOF);
    EXPECT_EQ(host_entries(d_), Names{});
}

// A stream the program never closes, when the environment goes: nothing under the name.
TEST_F(DiskTest, AStreamNeverClosedPutsNothingInPlace) {
    temp_.file("d/old.bin", "old");
    DOSFILE* replaced = dos_fopen("D:\\OLD.BIN", "wb");
    DOSFILE* created = dos_fopen("D:\\NEW.BIN", "wb");
    ASSERT_NE(replaced, nullptr);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(put_all(replaced, big));
    EXPECT_TRUE(put_all(created, big));
    start(); // a new environment; the old one and its disk are gone
    EXPECT_EQ(host_contents(d_ / "old.bin"), "old");
    EXPECT_EQ(host_entries(d_), Names{"old.bin"});
}

// A file written while a stream it was copied from failed to read is never put in place,
// as the program's copy loop cannot tell a failed read from the end. The process's own
// memory file fails to read at its first byte (nothing is mapped at address 0), a failure
// that needs no special file system.
TEST_F(DiskTest, AFileCopiedFromASourceThatFailedToReadIsNotPutInPlace) {
    for (bool old_file : {false, true}) {
        SCOPED_TRACE(old_file ? "replacing a file" : "a new name");
        fs::remove(d_ / "out.bin");
        if (old_file)
            temp_.file("d/out.bin", "old");
        start_with({DriveSpec{'C', "/proc/self"}, DriveSpec{'D', d_.string()}});
        DOSFILE* in = dos_fopen("C:\\MEM", "rb");
        ASSERT_NE(in, nullptr);
        DOSFILE* out = dos_fopen("D:\\OUT.BIN", "wb");
        ASSERT_NE(out, nullptr);
        int c;
        while ((c = dos_getc(in)) != EOF)
            dos_putc(c, out);
        EXPECT_EQ(dos_fclose(in), EOF) << "the source's close tells of the failed read";
        EXPECT_EQ(dos_fclose(out), EOF) << "the target is not put in place";
        EXPECT_EQ(host_entries(d_), old_file ? Names{"out.bin"} : Names{});
        if (old_file) {
            EXPECT_TRUE(holds(d_ / "out.bin", "old"));
        }
    }
}

} // namespace
} // namespace win16::dos::test
