// Past nine directory windows the Windows menu ends in "More Windows...", whose dialog
// lists every window; the one chosen there becomes the active window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/zelvan_run.h"

namespace {

using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

// Ten directory windows with titles of their own: each opens where the last one went and
// goes one folder deeper, C:\WORK\A, C:\WORK\A\B and so on.
struct TenWindows {
    TempDir c;
    // One title per window in the order they open: titles[0] is C:\WORK\A, and titles[9], the
    // last, ends in \J.
    std::vector<std::string> titles;
    std::string script;

    TenWindows() {
        std::filesystem::create_directories(c.path() / "WORK" / "A" / "B" / "C" / "D" / "E" / "F" /
                                            "G" / "H" / "I" / "J");
        // Has to name the same folder as cwd(), because the first window opens there and the first
        // step expects this title.
        std::string path = "C:\\WORK";
        for (char d = 'A'; d <= 'J'; ++d) {
            // The path is checked before it grows, which tests where the new window opens: on the
            // third turn C:\WORK\A\B, and C:\WORK\A\B\C after the double click.
            script += "menu \"&File\" \"&Window\"\nexpect active \"" + path + "\"\n";
            // The list shows names in lower case but the title in upper case, so "[c]" is clicked
            // where the title gains "\C".
            script += std::string("dblclick #11 \"[") + static_cast<char>(d - 'A' + 'a') + "]\"\n";
            path += std::string("\\") + d;
            script += "expect active \"" + path + "\"\n";
            titles.push_back(path);
        }
    }
    std::string drive() const { return "C:=" + c.path().string(); }
    std::string cwd() const { return (c.path() / "WORK").string(); }
};

// The items of the frame's Windows menu, after its own commands.
std::vector<std::string> window_entries(const std::string& any_child_title) {
    // The frame is two parents up from a directory window, so the title passed in must belong to a
    // window that is still open.
    HWND frame = GetParent(GetParent(directory_window(any_child_title)));
    HMENU windows = GetSubMenu(GetMenu(frame), 2);
    std::vector<std::string> out;
    int count = GetMenuItemCount(windows);
    for (int i = 0; i < count; ++i) {
        // Emptied for each item, so that one without text, such as a separator, matches neither
        // test below.
        char text[128] = "";
        GetMenuString(windows, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (text[0] == '&' && text[1] >= '1' && text[1] <= '9')
            out.push_back(text);
        else if (std::string(text).find("More") != std::string::npos)
            out.push_back(text);
    }
    return out;
}

TEST(MoreWindows, TheTenthWindowBringsTheItemAndItsDialogListsEveryWindow) {
    TenWindows ten;
    Headless env(80, 25, {ten.drive()}, ten.cwd());
    std::vector<std::string> nine, ten_entries;
    std::string script = ten.script;
    std::string list = "expect list #100";
    for (const std::string& t : ten.titles)
        list += " \"" + t + "\"";
    // The order matters: the entries are read while all ten windows are open, Cancel must leave
    // the last one active, and OK and a double click each activate their choice. The double click
    // makes titles[0] active, so that is the window Ctrl+F4 closes before the second reading.
    script += "call entries\n"
              "menu \"&Windows\" \"&More Windows...\"\n"
              "expect dialog \"Select Window\"\n" +
              list +
              "\n"
              "expect selected #100 \"" +
              ten.titles.back() +
              "\"\n"
              "click \"Cancel\"\n"
              "expect active \"" +
              ten.titles.back() +
              "\"\n"
              "menu \"&Windows\" \"&More Windows...\"\n"
              "click #100 \"" +
              ten.titles[1] +
              "\"\n"
              "click \"OK\"\n"
              "expect active \"" +
              ten.titles[1] +
              "\"\n"
              "menu \"&Windows\" \"&More Windows...\"\n"
              "dblclick #100 \"" +
              ten.titles[0] +
              "\"\n"
              "expect active \"" +
              ten.titles[0] +
              "\"\n"
              "key Ctrl+F4\n"
              "call nine\n";
    // The second reading starts from titles[1], since titles[0] has been closed by then.
    auto r = run_zelvan(env, script,
                        {{"entries", check([&] { ten_entries = window_entries(ten.titles[0]); })},
                         {"nine", check([&] { nine = window_entries(ten.titles[1]); })}});
    ASSERT_FALSE(r.failed) << r.report;
    ASSERT_EQ(ten_entries.size(), 10u);
    EXPECT_EQ(ten_entries[0], "&1 " + ten.titles[0]);
    EXPECT_EQ(ten_entries[8], "&9 " + ten.titles[8]);
    EXPECT_EQ(ten_entries[9], "&More Windows...");
    EXPECT_EQ(nine.size(), 9u) << "nine windows fit the menu: the item goes";
    EXPECT_NE(seen(r.transcript).find("dialog \"Select Window\""), std::string::npos)
        << r.transcript;
}

} // namespace
