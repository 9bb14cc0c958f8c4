/*
 * Checks how drive letters come to stand for host folders. parse_drive_option turns text such as
 * d:=/tmp/x into a letter and a folder, and DriveMap::make turns a list of such pairs into a map
 * whose index 0 is A:. Both can fail, so each test looks at ok() before it uses the value or the
 * error text. The last test changes HOME for the whole process while the map is made, and has to
 * put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"
#include "win16/dos/drive_map.h"

namespace win16::dos {
namespace {

TEST(DriveOption, ParsesLetterAndFolder) {
    auto drive = parse_drive_option("d:=/tmp/x");
    ASSERT_TRUE(drive.ok());
    EXPECT_EQ(drive->letter, 'D');
    EXPECT_EQ(drive->folder, "/tmp/x");
    for (const char* bad : {"", "C:", "C:=", "C=/tmp", "1:=/tmp", "CC:=/tmp", "C:/tmp"}) {
        auto refused = parse_drive_option(bad);
        ASSERT_FALSE(refused.ok()) << bad;
        // The message has to quote the refused option whole, as in "C:/tmp".
        EXPECT_NE(refused.error().find(std::string("\"") + bad + "\""), std::string::npos)
            << refused.error();
    }
}

TEST(DriveMap, AFolderThatDoesNotExistIsAnErrorNamingIt) {
    win16::test::TempDir temp;
    std::string missing = (temp.path() / "nowhere").string();
    auto map = DriveMap::make({DriveSpec{'C', temp.path().string()}, DriveSpec{'E', missing}});
    ASSERT_FALSE(map.ok());
    EXPECT_NE(map.error().find("E:"), std::string::npos) << map.error();
    EXPECT_NE(map.error().find(missing), std::string::npos) << map.error();

    auto file = DriveMap::make({DriveSpec{'C', temp.file("plain").string()}});
    ASSERT_FALSE(file.ok());
    EXPECT_NE(file.error().find("not a folder"), std::string::npos) << file.error();

    // The folder is a good one, so only the repeated letter can make this fail.
    auto twice = DriveMap::make({DriveSpec{'C', "/"}, DriveSpec{'C', "/"}});
    ASSERT_FALSE(twice.ok());
    EXPECT_NE(twice.error().find("C:"), std::string::npos) << twice.error();
}

TEST(DriveMap, KeepsFoldersInTheFormTheHostResolvesThemTo) {
    win16::test::TempDir temp;
    temp.dir("real");
    std::filesystem::create_directory_symlink(temp.path() / "real", temp.path() / "link");
    auto map =
        DriveMap::make({DriveSpec{'B', (temp.path() / "link/").string()}, DriveSpec{'Q', "/"}});
    ASSERT_TRUE(map.ok()) << map.error();
    // The drive was given through a symbolic link and with a trailing slash; the map holds the
    // folder the link leads to. Index 1 is B:, and 2 is C:, which was not given.
    EXPECT_EQ(*map->folder(1), std::filesystem::canonical(temp.path() / "real").string());
    EXPECT_EQ(*map->folder('Q' - 'A'), "/");
    EXPECT_EQ(map->count(), 2);
    EXPECT_EQ(map->first(), 1);
    EXPECT_FALSE(map->mapped(2));
}

TEST(DriveMap, WithNoDrivesGivenCIsHomeAndZIsRoot) {
    win16::test::TempDir temp;
    const char* saved = std::getenv("HOME");
    // A copy, because setenv may overwrite or free the string that getenv points to.
    std::string old_home = saved ? saved : "";
    setenv("HOME", temp.path().c_str(), 1);
    auto map = DriveMap::make({});
    // HOME is restored before the first assertion, which would otherwise leave it changed on
    // failure.
    if (saved)
        setenv("HOME", old_home.c_str(), 1);
    else
        unsetenv("HOME");
    ASSERT_TRUE(map.ok()) << map.error();
    EXPECT_EQ(map->count(), 2);
    EXPECT_EQ(*map->folder('C' - 'A'), std::filesystem::canonical(temp.path()).string());
    EXPECT_EQ(*map->folder('Z' - 'A'), "/");
}

} // namespace
} // namespace win16::dos
