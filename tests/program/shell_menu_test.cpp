// The frame window's menu state and its context menu, worked through the scripted user: the
// commands that need a directory window are greyed while none is active, and the pop-up of
// the right button takes the road of the menu bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/zelvan_run.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"
#include "zelvan/dirwin/dirwin.h"
#include "zelvan/shell/shell.h"

namespace {

using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

// Gives a drive mapping in the form the test environment takes: the letter, ":=" and the host
// folder, so 'C' with the folder /tmp/x gives "C:=/tmp/x".
std::string drive(char letter, const TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

// One command of the menu bar, by the menu's title and the item's text. The "&" is part of both
// texts, as the script's steps name them.
struct BarItem {
    const char* title;
    const char* item;
};

// The commands that need a directory window.
const BarItem directory_commands[] = {
    {"&Windows", "&Tile"},       {"&Windows", "&Cascade"},    {"&Disk", "&Make Subdir"},
    {"&Disk", "&Remove Subdir"}, {"&Disk", "Re&name Subdir"}, {"&File", "&Delete"},
    {"&File", "&Rename"},        {"&File", "&Move"},          {"&File", "&Copy"},
    {"&File", "&File Info"},     {"&File", "&Edit File"},     {"&File", "&Run"},
    {"&File", "&Select All"},    {"&File", "Deselect &All"},
};

// The commands that never are.
const BarItem program_commands[] = {
    {"&File", "&Window"},         {"&Windows", "&Open"},      {"&File", "E&xit"},
    {"&Help", "&Help on Zelvan"}, {"&Help", "H&elp on help"}, {"&Help", "&About Zelvan"},
};

// Writes one script line per table entry; for "expect grey" the first is: expect grey "&Windows"
// "&Tile". N is deduced from the array, so a longer table is covered without a change here, and
// the newline at the end of each line lets the result be joined to further steps.
template <std::size_t N> std::string expect_all(const char* step, const BarItem (&items)[N]) {
    std::string script;
    for (const BarItem& b : items)
        script += std::string(step) + " \"" + b.title + "\" \"" + b.item + "\"\n";
    return script;
}

// The open pop-up menu's items as the user sees them: the texts, "-" for a separator, and
// a "~" ahead of a greyed text.
std::vector<std::string> open_popup_items() {
    // With no menu open the list comes back empty, so a call made at the wrong moment shows up as
    // a failed comparison in the test.
    const auto open = win16::user::open_menus(win16::user::system());
    const auto* popup = open ? open->innermost() : nullptr;
    std::vector<std::string> items;
    if (popup == nullptr)
        return items;
    // A separator is tested for first, so it gives "-" whatever its text or grey state.
    for (const auto& item : popup->items)
        items.push_back(item.separator ? "-" : (item.grayed ? "~" : "") + item.text);
    return items;
}

// A press with the mouse on an item of the open pop-up, greyed or not, as a person's click.
win16::user::script::StepHandler press_popup_item(std::string text) {
    // The text is captured by value because the handler runs during the script, after
    // press_popup_item has returned.
    return [text](ScriptedUser& user, const Step&) {
        const auto open = win16::user::open_menus(user.system());
        const auto* popup = open ? open->innermost() : nullptr;
        if (popup == nullptr)
            return StepResult::fail("no pop-up menu is open");
        // Texts and rectangles are parallel lists joined by index. The loop stops at the shorter
        // one, so an item without a rectangle is never indexed.
        for (std::size_t i = 0; i < popup->items.size() && i < popup->item_rects.size(); ++i) {
            if (popup->items[i].text == text) {
                user.press(user.press_point(popup->item_rects[i]));
                return StepResult::ok();
            }
        }
        // A missing item fails the step, so a misspelt name cannot pass for a press that did
        // nothing.
        return StepResult::fail("no item " + text);
    };
}

int directory_windows() { return static_cast<int>(windows_of_class("MdiChild").size()); }

TEST(MenuState, WithoutADirectoryWindowTheFourteenAreGreyedAndComeBackWithOne) {
    TempDir c;
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    std::string script = expect_all("expect grey", directory_commands) +
                         expect_all("expect enabled", program_commands) +
                         "menu \"&File\" \"&Window\"\n"
                         "expect active \"C:\\\"\n" +
                         expect_all("expect enabled", directory_commands) +
                         expect_all("expect enabled", program_commands) +
                         "key Ctrl+F4\n"
                         "expect-not window \"C:\\\"\n" +
                         expect_all("expect grey", directory_commands);
    auto r = run_zelvan(env, script);
    EXPECT_EQ(r.status, 0) << r.report;
}

// Deactivating one window and activating the next passes through no active window at all;
// the menu is built when it opens, after the switch.
TEST(MenuState, SwitchingBetweenDirectoryWindowsLeavesTheFourteenEnabled) {
    TempDir c, d;
    Headless env(80, 25, {drive('C', c), drive('D', d)}, c.path().string());
    std::string script = "menu \"&File\" \"&Window\"\n"
                         "expect active \"C:\\\"\n"
                         "click \"[-d-]\"\n"
                         "expect active \"D:\\\"\n"
                         "menu \"&Windows\" \"&Open\"\n"
                         "key Ctrl+F6\n"
                         "expect active \"D:\\\"\n" +
                         expect_all("expect enabled", directory_commands) +
                         "menu \"&Windows\" \"&2 D:\\\"\n" +
                         expect_all("expect enabled", directory_commands) + "key Ctrl+F6\n" +
                         expect_all("expect enabled", directory_commands);
    auto r = run_zelvan(env, script);
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST(ContextMenu, HoldsItsItemsInOrderAndOnlyWindowWorksWithoutADirectoryWindow) {
    TempDir c;
    c.file("a.txt");
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    const std::vector<std::string> greyed_items = {
        "Copy", "Delete", "Move", "Rename", "File Info", "Select All", "Deselect All"};
    std::vector<std::string> seen;
    // The handlers write to the test's locals by reference; "seen" is filled while the pop-up is
    // open and compared only after the run.
    Calls calls = {{"items", check([&] { seen = open_popup_items(); })},
                   {"none", check([] { EXPECT_EQ(directory_windows(), 0); })}};
    std::string script = "rclick #1\ncall items\nkey Escape\n";
    // Each greyed item gets a handler of its own, press0 to press6, because a script call passes
    // only a name. Escape clears away a pop-up that the press left open, and "none" then checks
    // that no directory window has appeared.
    for (std::size_t i = 0; i < greyed_items.size(); ++i) {
        std::string name = "press" + std::to_string(i);
        calls[name] = press_popup_item(greyed_items[i]);
        script += "rclick #1\ncall " + name + "\nkey Escape\ncall none\n";
    }
    script += "rclick #1\nchoose \"Window\"\nexpect active \"C:\\\"\nexpect list #12 \"a.txt\"\n";
    auto r = run_zelvan(env, script, calls);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen, (std::vector<std::string>{"Window", "-", "~Copy", "~Delete", "~Move", "~Rename",
                                              "~File Info", "-", "~Select All", "~Deselect All"}));
    // The presses on greyed items must not have brought up a message box or a dialog either.
    EXPECT_EQ(r.transcript.find("box "), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("dialog "), std::string::npos) << r.transcript;
}

// The pop-up is opened over both lists, and "Deselect All" chosen over #11 still clears the files
// in #12. An "expect selected" without names means that nothing is selected. "Window" opens a
// further window, hence the count of two at the end.
TEST(ContextMenu, ACommandTakesTheRoadOfTheMenuBar) {
    TempDir c;
    for (const char* name : {"a.txt", "b.txt"})
        c.file(name);
    Headless env(80, 25, {drive('C', c)}, c.path().string());
    std::vector<std::string> seen;
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect active "C:\"
        rclick #12
        call items
        choose "Select All"
        expect selected #12 "a.txt" "b.txt"
        rclick #11
        choose "Deselect All"
        expect selected #12
        rclick #12
        choose "Window"
        expect active "C:\"
        call two
    )",
                        {{"items", check([&] { seen = open_popup_items(); })},
                         {"two", check([] { EXPECT_EQ(directory_windows(), 2); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    // The same items in the same order as without a directory window, now with no "~" ahead of
    // them.
    EXPECT_EQ(seen, (std::vector<std::string>{"Window", "-", "Copy", "Delete", "Move", "Rename",
                                              "File Info", "-", "Select All", "Deselect All"}));
    EXPECT_NE(r.transcript.find("menu \"\"\n"), std::string::npos) << r.transcript;
}

} // namespace
