// A file that takes its name only when it is put in place, written with no name or under a
// hidden one: what the folder holds before, after, and when the file never gets there.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/host_limits.h"
#include "tests/support/temp_dir.h"
#include "win16/dos/pending_file.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;
using win16::test::host_contents;
using win16::test::host_entries;
using Names = std::vector<std::string>;

// A short write counts as a failure and is not tried again, which is enough for the few bytes
// written here. The size is cast to a signed type so that the -1 of a failed write compares as
// unequal.
bool write_all(const UniqueFd& file, const std::string& bytes) {
    return ::write(file.get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// What may happen between the start of the file and its end.
enum class Meanwhile { nothing, name_taken, folder_removed, dropped };

// The label also names the row's folder on the host, so each must be unique and free of slashes.
struct Case {
    const char* what;
    bool old_file; // out.bin holds "old" before
    bool replace;  // the user agreed to replace it
    Meanwhile meanwhile;
    bool placed;       // what place() answers
    const char* after; // what out.bin holds afterwards; nullptr when the folder has gone
};

// The two name_taken rows start alike and differ only in replace. Without it the other file stays
// and place() answers false; with it that file is overwritten, even though it did not exist when
// the writing began.
const Case cases[] = {
    {"a new name", false, false, Meanwhile::nothing, true, "new"},
    {"a replacement", true, true, Meanwhile::nothing, true, "new"},
    {"a new name that another file took meanwhile", false, false, Meanwhile::name_taken, false,
     "theirs"},
    {"a replacement of a file that came meanwhile", false, true, Meanwhile::name_taken, true,
     "new"},
    {"a new file in a folder removed meanwhile", false, false, Meanwhile::folder_removed, false,
     nullptr},
    {"a replacement in a folder removed meanwhile", true, true, Meanwhile::folder_removed, false,
     nullptr},
    {"a new file dropped unplaced", false, false, Meanwhile::dropped, false, "<missing>"},
    {"a replacement dropped unplaced", true, true, Meanwhile::dropped, false, "old"},
};

class PendingFileTest : public ::testing::TestWithParam<PendingFile::Naming> {
protected:
    // This tells what was asked for, not what the host gave: a file asked to be unnamed may still
    // end up with a hidden name.
    bool unnamed() const { return GetParam() == PendingFile::Naming::unnamed_where_possible; }
    win16::test::TempDir temp_;
};

TEST_P(PendingFileTest, TheNameHoldsTheOldFileOrNothingUntilTheNewOneIsComplete) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path folder = temp_.dir(c.what);
        fs::path out = folder / "out.bin";
        if (c.old_file)
            temp_.file((fs::path(c.what) / "out.bin").string(), "old");
        Names before = host_entries(folder);

        auto created = PendingFile::create(folder.string(), "out.bin", c.replace, 0644, GetParam());
        ASSERT_TRUE(created.ok()) << created.error();
        // The optional lets a row destroy the pending file early, as the dropped rows do, while
        // the descriptor lives on in a variable of its own.
        std::optional<PendingFile> pending(std::move(created->pending));
        UniqueFd file = std::move(created->file);
        ASSERT_TRUE(write_all(file, "new"));

        // While it is written, the folder shows the old file, or nothing; a hidden name at
        // most, where the host has no unnamed files.
        EXPECT_EQ(host_contents(out), c.old_file ? "old" : "<missing>");
        Names during = host_entries(folder);
        // A hidden name is certain only when it was asked for. Otherwise both outcomes are
        // allowed, and the checks that follow go by what hidden_name() says.
        if (!unnamed()) {
            EXPECT_FALSE(pending->hidden_name().empty());
        }
        if (pending->hidden_name().empty()) {
            EXPECT_EQ(during, before);
        } else {
            // In the replacement rows the folder goes from one entry to two, since the old file
            // stays beside the hidden one until place().
            EXPECT_EQ(during.size(), before.size() + 1);
            EXPECT_TRUE(pending->hidden_name().starts_with(".out.bin."));
            EXPECT_TRUE(fs::exists(folder / pending->hidden_name()));
        }

        switch (c.meanwhile) {
        case Meanwhile::nothing: break;
        case Meanwhile::name_taken:
            temp_.file((fs::path(c.what) / "out.bin").string(), "theirs");
            break;
        case Meanwhile::folder_removed: fs::remove_all(folder); break;
        case Meanwhile::dropped:
            // The pending file goes first, while its descriptor is still open, so dropping it must
            // not depend on the file having been closed.
            pending.reset();
            file = UniqueFd();
            break;
        }
        // A dropped row has nothing left to place; its false in the table is never compared.
        if (pending) {
            EXPECT_EQ(pending->place(file), c.placed);
        }
        // place() gives up the descriptor whether it succeeds or fails. In the dropped rows it was
        // emptied by hand above.
        EXPECT_FALSE(file.valid());
        // The pending file is destroyed before the folder is looked at, so the final listing also
        // shows whether a hidden name is left behind after a place() that failed.
        pending.reset();

        // This has to come before the checks below, which build a string from c.after and must not
        // be given a null pointer.
        if (c.after == nullptr) {
            EXPECT_FALSE(fs::exists(folder)) << "nothing made the folder again";
            continue;
        }
        EXPECT_EQ(host_contents(out), c.after);
        // The whole listing is compared, so a leftover hidden file fails the row even when out.bin
        // itself is right.
        EXPECT_EQ(host_entries(folder),
                  std::string(c.after) == "<missing>" ? Names{} : Names{"out.bin"});
    }
}

TEST_P(PendingFileTest, AReplacementKeepsThePermissionsOfWhatItReplaces) {
    fs::path out = temp_.file("out.txt", "old");
    // 0640 differs from the 0644 the other tests pass, so a fixed default in place of the given
    // mode would show.
    ASSERT_EQ(::chmod(out.c_str(), 0640), 0);
    struct stat before;
    ASSERT_EQ(::stat(out.c_str(), &before), 0);
    // The caller reads the old file's mode and hands it over. The mask keeps the permission bits
    // and drops those that tell the file's type.
    auto created = PendingFile::create(temp_.path().string(), "out.txt", true,
                                       before.st_mode & 0777, GetParam());
    ASSERT_TRUE(created.ok()) << created.error();
    ASSERT_TRUE(write_all(created->file, "replaced"));
    EXPECT_TRUE(created->pending.place(created->file));
    struct stat after;
    ASSERT_EQ(::stat(out.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    // The old file still exists while the new one is created, so the two cannot share an inode
    // number. An equal number would mean the old file had been rewritten in place.
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file, put in place whole";
    EXPECT_EQ(host_contents(out), "replaced");
}

// The error is the host's own errno value, and the empty listing shows that the missing folder was
// not made along the way.
TEST_P(PendingFileTest, AFolderThatIsNotThereStartsNothing) {
    auto created =
        PendingFile::create((temp_.path() / "gone").string(), "out.bin", false, 0644, GetParam());
    ASSERT_FALSE(created.ok());
    EXPECT_EQ(created.error(), ENOENT);
    EXPECT_EQ(host_entries(temp_.path()), Names{});
}

INSTANTIATE_TEST_SUITE_P(Namings, PendingFileTest,
                         ::testing::Values(PendingFile::Naming::unnamed_where_possible,
                                           PendingFile::Naming::hidden_name),
                         [](const auto& param) {
                             // The test framework takes only letters, digits and underscores in
                             // these names, and they must differ from one another.
                             return param.param == PendingFile::Naming::hidden_name
                                        ? std::string("HiddenName")
                                        : std::string("Unnamed");
                         });

} // namespace
} // namespace win16::dos::test
