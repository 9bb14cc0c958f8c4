// The DOS names of a folder over a session: kept across the disk's own changes and across
// changes the host makes behind its back, and the host names that files created under an
// alias take.
#include <gtest/gtest.h>

#include <msdos.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "tests/dos/disk_fixture.h"
#include "tests/support/host_limits.h"
#include "win16/dos/alias_map.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;

class FolderNames : public DiskTest {
protected:
    // DOS name to host name, as a listing of the folder shows them and a lookup finds them.
    std::map<std::string, std::string> listed(const char* folder) {
        std::map<std::string, std::string> names;
        auto entries = disk().list(std::string(folder) + "*.*", 0, ListDetail::names_and_kinds);
        EXPECT_TRUE(entries.ok());
        if (!entries.ok())
            return names;
        for (const DirEntry& entry : *entries) {
            auto path = disk().resolve(std::string(folder) + entry.name);
            EXPECT_TRUE(path.ok() && path->exists()) << entry.name;
            if (path.ok() && path->exists())
                names[entry.name] = std::string(path->host_name());
        }
        return names;
    }
    // A change the disk did not make, seen however coarse the host's clock.
    void host_file(const std::string& relative, const std::string& contents = "") {
        temp_.file(relative, contents);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    bool copy(const std::string& from, const std::string& to) {
        DOSFILE* in = dos_fopen(from.c_str(), "rb");
        if (in == nullptr)
            return false;
        DOSFILE* out = dos_fopen(to.c_str(), "wb");
        if (out == nullptr) {
            dos_fclose(in);
            return false;
        }
        for (int c; (c = dos_getc(in)) != -1;)
            dos_putc(c, out);
        dos_fclose(in);
        return dos_fclose(out) == 0;
    }
};

TEST_F(FolderNames, AnAliasGivenStaysWithItsFileWhateverElseComesAndGoes) {
    temp_.file("c/UPPER.TXT", "first");
    temp_.file("c/Upper.Txt", "second");
    temp_.file("c/a long name.txt", "long");
    std::string twin = hashed_alias("Upper.Txt");
    EXPECT_EQ(listed("C:\\")[twin], "Upper.Txt");

    // The file that held the plain name goes; its twin does not take the name.
    ASSERT_EQ(dos_unlink("UPPER.TXT"), 0);
    // A host file comes that bears the twin's alias as its own name, and one that would
    // take the plain name back: neither takes a name already given.
    host_file("c/" + twin, "planted");
    host_file("c/upper.txt", "third");
    auto names = listed("C:\\");
    EXPECT_EQ(names[twin], "Upper.Txt");
    EXPECT_EQ(names[hashed_alias(twin)], twin);
    EXPECT_EQ(names.count("UPPER.TXT"), 0u)
        << "a name shown for a file that has gone names nothing";
    EXPECT_EQ(names[hashed_alias("upper.txt")], "upper.txt");
    EXPECT_EQ(names[hashed_alias("a long name.txt")], "a long name.txt");
    EXPECT_EQ(names.size(), 4u);

    ASSERT_EQ(dos_unlink(twin.c_str()), 0);
    EXPECT_EQ(win16::test::host_contents(c_ / "Upper.Txt"), "<missing>");
    EXPECT_EQ(win16::test::host_contents(c_ / twin), "planted");
}

TEST_F(FolderNames, AFileCreatedUnderAnAliasTakesTheLongNameItStandsFor) {
    temp_.file("c/Project Report April.txt", "april");
    std::string april = hashed_alias("Project Report April.txt");
    // D: holds another long name of the stem, and its folder has never been read.
    temp_.file("d/Project Zeta Budget.txt", "zeta");
    ASSERT_TRUE(copy("C:\\" + april, "D:\\" + april));
    EXPECT_EQ(win16::test::host_contents(d_ / "Project Report April.txt"), "april");
    EXPECT_EQ(win16::test::host_contents(d_ / "Project Zeta Budget.txt"), "zeta");
    EXPECT_FALSE(fs::exists(d_ / april));
    EXPECT_EQ(listed("D:\\")[april], "Project Report April.txt");

    // A subdirectory made under an alias is made under that name as written: no file was
    // opened by it, and a typed name is never another file's long name.
    temp_.dir("c/My Documents");
    std::string docs = hashed_alias("My Documents");
    ASSERT_TRUE(disk().resolve("C:\\" + docs).ok());
    EXPECT_EQ(dos_mkdir(("D:\\" + docs).c_str()), 0);
    EXPECT_TRUE(fs::is_directory(d_ / docs));
    EXPECT_FALSE(fs::exists(d_ / "My Documents"));
}

TEST_F(FolderNames, AFileCreatedUnderAnAliasNeverTakesALongNameThatIsAlreadyThere) {
    // On D: April's long name is there already, under another alias, since a plain file
    // held April's usual one when the folder was read; that file has gone since.
    std::string april = hashed_alias("Project Report April.txt");
    temp_.file("c/Project Report April.txt", "april from C");
    temp_.file("d/Project Report April.txt", "april on D");
    temp_.file("d/" + april, "plain");
    EXPECT_EQ(listed("C:\\")[april], "Project Report April.txt");
    auto on_d = listed("D:\\");
    EXPECT_EQ(on_d[april], april);
    EXPECT_EQ(on_d[hashed_alias("Project Report April.txt", 1)], "Project Report April.txt");
    ASSERT_EQ(dos_unlink(("D:\\" + april).c_str()), 0);

    ASSERT_TRUE(copy("C:\\" + april, "D:\\" + april));
    EXPECT_EQ(win16::test::host_contents(d_ / "Project Report April.txt"), "april on D");
    EXPECT_EQ(win16::test::host_contents(d_ / april), "april from C");
}

} // namespace
} // namespace win16::dos::test
