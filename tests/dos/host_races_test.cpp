// What other processes do to the drives' folders meanwhile never sends a service outside
// them: a drive's own folder swapped for a link between two commands, and a folder swapped
// back and forth with a link to an outside folder by another process while files are
// deleted, written and moved in it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <msdos.h>

#include "tests/dos/disk_fixture.h"
#include "tests/support/host_limits.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;

// How many names of a folder hold other than they held: gone, new, or changed.
int changed_between(const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& after) {
    int changed = 0;
    for (const auto& [name, text] : before) {
        auto now = after.find(name);
        changed += now == after.end() || now->second != text;
    }
    for (const auto& [name, text] : after)
        changed += before.count(name) == 0;
    return changed;
}

// Every file of a folder and what it holds.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found[entry.path().filename().string()] = win16::test::host_contents(entry.path());
    return found;
}

DosError write_file(Disk& disk, const std::string& path, std::string_view text) {
    Expected<DOSFILE*, DosError> stream = disk.open(path, "wb");
    if (!stream)
        return stream.error();
    for (char c : text)
        dos_putc(static_cast<unsigned char>(c), *stream);
    return disk.close(*stream);
}

std::string numbered(const char* stem, int i, const char* ending) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d%s", stem, i, ending);
    return name;
}

class HostRaces : public DiskTest {
protected:
    fs::path outside() const { return temp_.path() / "outside"; }
};

TEST_F(HostRaces, ADriveFolderReplacedByALinkBetweenCommandsIsStillTheFolderMapped) {
    temp_.file("c/a.txt", "mine");
    temp_.file("c/sub/b.txt", "mine");
    temp_.file("outside/a.txt", "theirs");
    temp_.file("outside/b.txt", "theirs");
    start();
    ASSERT_EQ(disk().attributes("C:\\A.TXT").ok(), true);

    // As a program started with Run might: the drive's folder goes elsewhere, and a link
    // to an outside folder takes its place.
    fs::path moved = temp_.path() / "moved";
    fs::rename(c_, moved);
    fs::create_directory_symlink(outside(), c_);
    EXPECT_EQ(disk().remove_file("C:\\A.TXT"), DosError::none);
    EXPECT_EQ(write_file(disk(), "C:\\NEW.TXT", "new"), DosError::none);
    EXPECT_FALSE(fs::exists(moved / "a.txt"));
    EXPECT_EQ(win16::test::host_contents(moved / "NEW.TXT"), "new");
    auto listed = disk().list("C:\\*.*", DOS_A_SUBDIR, ListDetail::names_and_kinds);
    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed->size(), 2u);
    EXPECT_EQ((*listed)[0].name, "NEW.TXT");
    EXPECT_EQ((*listed)[1].name, "SUB");

    // A folder of the drive replaced the same way: what the link leads to is refused.
    fs::rename(moved / "sub", moved / "sub.old");
    fs::create_directory_symlink(outside(), moved / "sub");
    EXPECT_EQ(disk().remove_file("C:\\SUB\\B.TXT"), DosError::access_denied);
    EXPECT_EQ(write_file(disk(), "C:\\SUB\\B.TXT", "over"), DosError::access_denied);
    EXPECT_EQ(disk().rename("C:\\NEW.TXT", "C:\\SUB\\NEW.TXT"), DosError::access_denied);
    EXPECT_EQ(disk().change_directory("C:\\SUB"), DosError::access_denied);

    std::map<std::string, std::string> untouched{{"a.txt", "theirs"}, {"b.txt", "theirs"}};
    EXPECT_EQ(contents(outside()), untouched);
}

// Another process swaps C:\SUB with a link to an outside folder (and back) as fast as it
// can, while files in C:\SUB are deleted, written and moved there one by one. Each service
// acts on the folder or refuses; the outside folder never changes.
TEST_F(HostRaces, AFolderSwappedWithALinkMeanwhileNeverSendsAServiceOutside) {
    constexpr int files = 1000;
    constexpr int writes = 200;
    temp_.dir("c/sub");
    temp_.dir("c/src");
    temp_.dir("outside");
    for (int i = 0; i < files; ++i) {
        temp_.file("c/sub/" + numbered("f", i, ".txt"), "inside");
        temp_.file("outside/" + numbered("f", i, ".txt"), "outside");
    }
    for (int i = 0; i < writes; ++i)
        temp_.file("c/src/" + numbered("m", i, ".txt"), "moved");
    fs::create_directory_symlink(outside(), c_ / ".swap");
    start();
    std::map<std::string, std::string> before = contents(outside());

    auto* swaps = static_cast<std::atomic<long>*>(mmap(nullptr, sizeof(std::atomic<long>),
                                                       PROT_READ | PROT_WRITE,
                                                       MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(swaps, MAP_FAILED);
    new (swaps) std::atomic<long>(0);
    std::string sub = (c_ / "sub").string();
    std::string swap = (c_ / ".swap").string();
    pid_t swapper = fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        for (;;) {
            if (::renameat2(AT_FDCWD, sub.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) == 0)
                swaps->fetch_add(1);
        }
    }
    int deleted = 0;
    int written = 0;
    int moved = 0;
    for (int i = 0; i < files; ++i)
        deleted += disk().remove_file("C:\\SUB\\" + numbered("F", i, ".TXT")) == DosError::none;
    for (int i = 0; i < writes; ++i) {
        written +=
            write_file(disk(), "C:\\SUB\\" + numbered("W", i, ".TXT"), "written") == DosError::none;
        moved += disk().rename("C:\\SRC\\" + numbered("M", i, ".TXT"),
                               "C:\\SUB\\" + numbered("M", i, ".TXT")) == DosError::none;
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    long rounds = swaps->load();
    munmap(swaps, sizeof(std::atomic<long>));
    int changed_outside = changed_between(before, contents(outside()));
    std::printf("swaps of C:\\SUB and a link meanwhile: %ld; deleted %d of %d, written %d and "
                "moved %d of %d each; files changed outside: %d\n",
                rounds, deleted, files, written, moved, writes, changed_outside);

    EXPECT_GT(rounds, 0) << "the swapper never ran";
    EXPECT_EQ(changed_outside, 0) << "the outside folder changed";
    // The folder the services acted on, whichever of the two names it has now.
    fs::path real = fs::is_symlink(c_ / "sub") ? c_ / ".swap" : c_ / "sub";
    std::map<std::string, std::string> inside = contents(real);
    int left = 0;
    int arrived = 0;
    for (const auto& [name, text] : inside) {
        left += text == "inside";
        arrived += text == "written" || text == "moved";
    }
    EXPECT_EQ(left, files - deleted) << "a delete that reported success did nothing";
    EXPECT_EQ(arrived, written + moved) << "a write or move that reported success went nowhere";
}

} // namespace
} // namespace win16::dos::test
