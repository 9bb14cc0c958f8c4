// LB_DIR on fixture folders: the entry forms, the attribute choices and the order.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <msdos.h>

#include "tests/support/headless.h"

namespace {

std::vector<std::string> entries(HWND list) {
    std::vector<std::string> out;
    LRESULT n = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char text[64] = "";
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

// Fills lists from C:, which holds ordinary, hidden and long names, directories and a fifo, while
// D: is empty and there to be listed as a drive. The drives are declared before the environment,
// so C: is populated when it starts.
class ListDir : public ::testing::Test {
protected:
    ListDir()
        : populated(populate(drive_c)),
          env(80, 25, {"C:=" + drive_c.path().string(), "D:=" + drive_d.path().string()}) {}

    static bool populate(const win16::test::TempDir& c) {
        c.file("Readme.TXT", "read me");
        c.file("b.dat", "b");
        c.file(".profile", "hidden");
        c.file("long file name.txt", "");
        c.dir("sub");
        c.file("sub/inner.c", "");
        c.dir(".config");
        return mkfifo((c.path() / "pipe").c_str(), 0600) == 0;
    }

    HWND list(DWORD extra = 0) {
        return CreateWindow("listbox", nullptr, WS_CHILD | LBS_SORT | extra, 0, 0, 100, 100, host(),
                            0, env.instance(), nullptr);
    }
    // Made on first use and then shared by the lists of a test.
    HWND host() {
        if (host_ == 0)
            host_ = CreateWindow("static", "host", WS_POPUP, 0, 0, 10, 10, 0, 0, env.instance(),
                                 nullptr);
        return host_;
    }
    // Each call fills a new list, so entries from an earlier fill never mix in.
    std::vector<std::string> fill(UINT attributes) {
        HWND l = list();
        SendMessage(l, LB_DIR, attributes, reinterpret_cast<LPARAM>("*.*"));
        return entries(l);
    }

    win16::test::TempDir drive_c;
    win16::test::TempDir drive_d;
    bool populated;
    win16::test::Headless env;
    HWND host_ = 0;
};

TEST_F(ListDir, DirectoriesInBracketsWithoutHiddenOnesAndNoParentAtTheRoot) {
    // .config is missing because DDL_HIDDEN was not asked for.
    EXPECT_EQ(fill(DDL_DIRECTORY | DDL_EXCLUSIVE), (std::vector<std::string>{"[sub]"}));
    ASSERT_EQ(dos_chdir("sub"), 0);
    // The pattern is relative, so the change of directory moves the fill to sub; DDL_EXCLUSIVE
    // keeps inner.c out.
    EXPECT_EQ(fill(DDL_DIRECTORY | DDL_EXCLUSIVE), (std::vector<std::string>{"[..]"}));
}

TEST_F(ListDir, FilesInLowerCaseWithHiddenAndSystemOnesWhenAsked) {
    std::vector<std::string> ordinary = fill(0);
    EXPECT_EQ(ordinary, (std::vector<std::string>{"b.dat", "lon~8de8.txt", "readme.txt"}));
    std::vector<std::string> all = fill(DDL_HIDDEN | DDL_SYSTEM);
    // The three ordinary files, the hidden .profile and the fifo.
    EXPECT_EQ(all.size(), 5u);
    EXPECT_NE(std::find(all.begin(), all.end(), "pipe"), all.end())
        << "a fifo counts as a system file";
    for (const std::string& e : all)
        EXPECT_EQ(e.find('['), std::string::npos) << "no directories in a file fill: " << e;
}

TEST_F(ListDir, DrivesAsLowerCaseLettersBetweenHyphens) {
    EXPECT_EQ(fill(DDL_DRIVES | DDL_EXCLUSIVE), (std::vector<std::string>{"[-c-]", "[-d-]"}));
    std::vector<std::string> both = fill(DDL_DRIVES | DDL_DIRECTORY | DDL_EXCLUSIVE);
    // The list sorts drives in with directories: a hyphen comes before any letter, so [-c-]
    // precedes [sub].
    EXPECT_EQ(both, (std::vector<std::string>{"[-c-]", "[-d-]", "[sub]"}));
}

TEST_F(ListDir, EveryListedNameIsAcceptedByTheServices) {
    for (const std::string& name : fill(DDL_HIDDEN | DDL_SYSTEM)) {
        unsigned short attributes = 0;
        // Names go back exactly as listed, aliases and lower case included; 0 means success.
        EXPECT_EQ(dos_getfileattr(name.c_str(), &attributes), 0u) << name;
    }
}

} // namespace

TEST(ListOrder, SortedListsOrderWithoutCaseWhetherTheyCameInOrderOrNot) {
    win16::test::Headless env;
    HWND host =
        CreateWindow("static", "host", WS_POPUP, 0, 0, 10, 10, 0, 0, env.instance(), nullptr);
    struct Case {
        const char* what;
        std::vector<std::string> given;
        std::vector<std::string> shown;
    };
    // The underscore (0x5F) lies between the upper case letters and the lower case ones. Its place
    // before "apple" shows that letters compare as lower case; compared as upper case, "_x" would
    // come last. The bracket (0x5B) comes before the letters for the same reason, and "[..]"
    // precedes "[sub]" because a dot is below 's'.
    const Case cases[] = {
        {"in order already", {"_x", "apple", "Banana", "zeta"}, {"_x", "apple", "Banana", "zeta"}},
        {"upper case after the underscore, as lower case",
         {"Zeta", "_x", "Banana", "apple"},
         {"_x", "apple", "Banana", "Zeta"}},
        {"a prefix first, brackets before letters",
         {"abc", "[sub]", "ab", "[..]"},
         {"[..]", "[sub]", "ab", "abc"}},
    };
    for (const Case& c : cases) {
        HWND list = CreateWindow("listbox", nullptr, WS_CHILD | LBS_SORT, 0, 0, 100, 100, host, 0,
                                 env.instance(), nullptr);
        for (const std::string& text : c.given)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        EXPECT_EQ(entries(list), c.shown) << c.what;
        // The host serves all the cases, so each list is removed before the next is made.
        DestroyWindow(list);
    }
}

TEST_F(ListDir, AFillOutOfHostOrderComesOutSorted) {
    // The host orders "Zulu" before "alpha" (upper case first); the list does not.
    drive_c.file("Zulu.txt", "");
    // Added while the environment is already running; the fill reads the folder when asked and so
    // finds them.
    drive_c.file("alpha.txt", "");
    drive_c.file("_under.txt", "");
    std::vector<std::string> shown = fill(0);
    // The long name sorts by its alias, which is the text the list holds.
    EXPECT_EQ(shown, (std::vector<std::string>{"_under.txt", "alpha.txt", "b.dat", "lon~8de8.txt",
                                               "readme.txt", "zulu.txt"}));
}
