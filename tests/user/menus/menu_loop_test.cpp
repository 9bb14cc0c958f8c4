// The menu bar worked as a person works it: titles and items with the mouse, the keyboard's
// F10, Alt+letter, arrows, Enter and Escape; greying decided in WM_INITMENU; commands that
// arrive after the menu has closed.
#include "tests/user/menus/menu_fixture.h"

namespace menu_test {
namespace {

using win16::user::Point;
using win16::user::Rect;

// The colour of the first letter of an item's text as the screen shows it.
COLORREF text_colour(win16::test::Headless& env, const Rect& item) {
    // The grid is indexed by character cell, 8 pixels wide and 16 high, and the item's text starts
    // two cells in from its left edge. An item at left 8, top 32 is read at column 3, row 2.
    return env.driver().grid().at(item.left / 8 + 2, item.top / 16).foreground;
}

TEST_F(MenuTest, ChoiceArrivesAsCommandAfterTheMenuHasClosed) {
    auto r = run(R"(
        menu "&File" "&Delete"
        menu "Help" "About"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(heard.commands, (std::vector<UINT>{ID_DELETE, ID_ABOUT}));
    // host_proc only ever sets this flag, so one command arriving while a menu is still open fails
    // the check, whichever of the two it was.
    EXPECT_FALSE(heard.menu_open_at_command);
    EXPECT_NE(r.transcript.find("menu \"&File\"\n"), std::string::npos) << r.transcript;
    // The resource text is "\b&Help"; the transcript keeps the ampersand but not the leading mark.
    EXPECT_NE(r.transcript.find("menu \"&Help\"\n"), std::string::npos) << r.transcript;
    // WM_INITMENU came with the bar, once per opening.
    ASSERT_EQ(heard.init_menus.size(), 2u);
    // Both openings pass the bar's handle, though different pop-ups were opened.
    EXPECT_EQ(heard.init_menus[0], heard.init_menus[1]);
    EXPECT_EQ(heard.init_popups, 2);
}

TEST_F(MenuTest, GreyingDecidedInInitMenuShowsAndTheMouseCannotChooseIt) {
    heard.grey_copy = true;
    // Must outlive program(): the constructor hooks it into the queue and the destructor unhooks
    // it. Each action runs at a later idle, inside the menu loop too, so it sees what the previous
    // one's input did.
    IdleActions act(system());
    COLORREF copy = 0, window = 0;
    bool still_open = false;
    act.then([&] { act.press(*bar_point(host, 0)); });
    act.then([&] {
        // Positions count separators: 0 is "&Window", 1 a separator, 2 "&Copy", 3 "&Delete".
        auto copy_rect = item_rect(2), window_rect = item_rect(0);
        if (!copy_rect || !window_rect) {
            ADD_FAILURE() << "the pop-up did not open\n" << env.driver().dump();
            return;
        }
        copy = text_colour(env, *copy_rect);
        window = text_colour(env, *window_rect);
        act.press(*item_point(2));
    });
    act.then([&] {
        still_open = open_popup().has_value();
        // With no pop-up left there is no point to press; the test then goes on and fails on its
        // expectations instead of dereferencing nothing.
        if (auto p = item_point(3))
            act.press(*p);
    });
    // Destroying the host posts the quit message that lets program() return.
    act.then([&] { DestroyWindow(host); });
    program();
    EXPECT_TRUE(act.finished());
    EXPECT_EQ(copy, GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(window, GetSysColor(COLOR_MENUTEXT));
    EXPECT_TRUE(still_open) << "a press on a greyed item closed the menu";
    EXPECT_EQ(heard.commands, std::vector<UINT>{ID_DELETE});
}

TEST_F(MenuTest, MenuStepFailsAtOnceOnAGreyedItem) {
    heard.grey_copy = true;
    auto r = run(R"(
        expect grey "&File" "&Copy"
        expect enabled "&File" "Delete"
        menu "&File" "&Copy"
    )");
    EXPECT_TRUE(r.failed);
    EXPECT_NE(r.report.find("failed at line 4:"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("greyed"), std::string::npos) << r.report;
    EXPECT_TRUE(heard.commands.empty());
}

TEST_F(MenuTest, ExpectStateSeesWhatOpeningTheMenuWouldShow) {
    // "&Copy" starts greyed and WM_INITMENU enables it: the expectation sends it as opening
    // the menu would.
    heard.grey_at_start = true;
    // grey_copy stays false, so host_proc enables the item that make_host greyed.
    auto r = run(R"(
        expect enabled "&File" "&Copy"
        expect-not grey "&File" "Copy"
        expect enabled "&Disk" "&Make Subdir"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    // An item that does not exist fails the expectation rather than counting as not greyed.
    auto missing = run(R"(
        expect grey "&File" "&Paste"
    )");
    EXPECT_TRUE(missing.failed);
    EXPECT_NE(missing.report.find("no item \"&Paste\""), std::string::npos) << missing.report;
}

TEST_F(MenuTest, MovingAlongTheBarSwitchesPopups) {
    IdleActions act(system());
    std::vector<std::string> titles;
    act.then([&] { act.press(*bar_point(host, 0)); });
    act.then([&] {
        // "none" makes a missing pop-up show up as a mismatch in the final comparison.
        titles.push_back(open_popup() ? open_popup()->title : "none");
        act.move(*bar_point(host, 1));
    });
    act.then([&] {
        titles.push_back(open_popup() ? open_popup()->title : "none");
        // Position 1 is a separator in "&File" but "&Remove Subdir" in "&Disk", so ID_RMDIR proves
        // that the pop-up really changed.
        if (auto p = item_point(1))
            act.press(*p);
    });
    act.then([&] { DestroyWindow(host); });
    program();
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Disk"}));
    EXPECT_EQ(heard.commands, std::vector<UINT>{ID_RMDIR});
}

TEST_F(MenuTest, DraggingFromTheTitleToAnItemChoosesIt) {
    IdleActions act(system());
    // down() sends no release, so the button is still held when the next action moves to the item
    // and lets go.
    act.then([&] { act.down(*bar_point(host, 0)); });
    act.then([&] {
        if (auto p = item_point(3))
            act.up(*p);
    });
    act.then([&] { DestroyWindow(host); });
    program();
    EXPECT_EQ(heard.commands, std::vector<UINT>{ID_DELETE});
}

TEST_F(MenuTest, PressOutsideOrOnTheOpenTitleClosesWithoutChoice) {
    IdleActions act(system());
    std::vector<bool> open;
    act.then([&] { act.press(*bar_point(host, 0)); });
    act.then([&] { act.press(*bar_point(host, 0)); });
    act.then([&] {
        open.push_back(open_popup().has_value());
        act.press(*bar_point(host, 1));
    });
    act.then([&] {
        open.push_back(open_popup().has_value());
        act.press(Point{320, 320});
    });
    act.then([&] {
        // menu_is_open() also catches a menu loop still running with no pop-up showing.
        open.push_back(open_popup().has_value() || menu_is_open());
        DestroyWindow(host);
    });
    program();
    EXPECT_EQ(open, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(heard.commands.empty());
}

// One keyboard script and the commands it must produce; an empty list means nothing was chosen.
// The name becomes part of the test's name, so it may hold only letters and digits.
struct KeyCase {
    const char* name;
    bool grey_copy;
    const char* script;
    std::vector<UINT> commands;
};

// googletest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name << ": " << c.script; }

// MenuTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KeyboardMenus : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardMenus, ChooseWhatTheKeysSay) {
    // SetUp has just reset heard, and the host reads this flag when a menu opens, so it is set
    // between the two.
    heard.grey_copy = GetParam().grey_copy;
    auto r = run(GetParam().script);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(heard.commands, GetParam().commands) << r.transcript;
    EXPECT_FALSE(heard.menu_open_at_command);
}

// A pop-up opened by Alt+letter starts on its first item, so Alt+F, Down passes the separator to
// "&Copy". Leaving from a pop-up takes two Escapes: one back to the bar, one out of it. From
// "&Help", two Rights are needed to reach "&File", so the wrap has a stop in between. In the
// greyed case Enter and C choose nothing, and D after reopening gives the only command.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardMenus,
    ::testing::Values(
        KeyCase{"F10RightDownEnter", false, "key F10\nkey Right\nkey Down\nkey Enter", {ID_MKDIR}},
        KeyCase{"AltLetterOpensWithFirstItem", false, "key Alt+F\nkey Enter", {ID_WINDOW}},
        KeyCase{"DownSkipsSeparators", false, "key Alt+F\nkey Down\nkey Enter", {ID_COPY}},
        KeyCase{"UpWrapsToTheLast", false, "key Alt+F\nkey Up\nkey Enter", {ID_EXIT}},
        KeyCase{"ItemMnemonic", false, "key Alt+F\nkey D", {ID_DELETE}},
        KeyCase{"MnemonicWithAltHeld", false, "key Alt+D\nkey Alt+R", {ID_RMDIR}},
        KeyCase{
            "LeftMovesToThePreviousPopup", false, "key Alt+D\nkey Left\nkey Enter", {ID_WINDOW}},
        KeyCase{"RightWrapsAlongTheBar",
                false,
                "key Alt+H\nkey Right\nkey Right\nkey Enter",
                {ID_WINDOW}},
        KeyCase{"EscapeTwiceLeaves",
                false,
                "key Alt+F\nkey Escape\nkey Escape\nkey F10\nkey Escape",
                {}},
        KeyCase{"EscapeBackToTheBarThenDown",
                false,
                "key Alt+F\nkey Escape\nkey Right\nkey Down\nkey Enter",
                {ID_MKDIR}},
        KeyCase{"UnknownMnemonicOpensNothing", false, "key Alt+Q\nkey Alt+F\nkey C", {ID_COPY}},
        KeyCase{"GreyedRefusedByEnterAndMnemonic",
                true,
                "key Alt+F\nkey Down\nkey Enter\nkey C\nkey Escape\nkey Escape\nkey Alt+F\nkey D",
                {ID_DELETE}}),
    [](const ::testing::TestParamInfo<KeyCase>& c) { return std::string(c.param.name); });

} // namespace
} // namespace menu_test
