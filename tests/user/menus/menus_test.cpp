// Menus as objects: a menu resource loaded into a bar, the functions that read and change
// items, and how the bar and a pop-up show on the screen.
#include <sstream>

#include "tests/user/menus/menu_fixture.h"

namespace menu_test {
namespace {

std::string item_string(HMENU menu, int position) {
    char text[64];
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

std::vector<std::string> rows_of(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    return rows;
}

TEST_F(MenuTest, ResourceLoadsItsPopupsTextsAndSeparators) {
    HMENU bar = LoadMenu(instance, "testmenu"); // names are found without regard to case
    ASSERT_NE(bar, 0);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(item_string(bar, 2), "\b&Help");
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_NE(file, 0);
    ASSERT_EQ(GetMenuItemCount(file), 6);
    EXPECT_EQ(item_string(file, 0), "&Window");
    EXPECT_EQ(GetMenuItemID(file, 0), ID_WINDOW);
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(file, 5), ID_EXIT);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 2);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 2), 0), ID_ABOUT);
    // A pop-up item has no command; its state tells its number of items.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFF);
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (6u << 8) | MF_POPUP);
    EXPECT_EQ(LoadMenu(instance, "NoSuchMenu"), 0);
}

TEST_F(MenuTest, SubMenuOfAPositionWithoutPopupIsNull) {
    HMENU bar = LoadMenu(instance, "TestMenu");
    HMENU file = GetSubMenu(bar, 0);
    for (int position : {-1, 3, 20, 0x7FFF})
        EXPECT_EQ(GetSubMenu(bar, position), 0) << position;
    EXPECT_EQ(GetSubMenu(file, 0), 0); // a command
    EXPECT_EQ(GetSubMenu(file, 1), 0); // a separator
    EXPECT_EQ(GetSubMenu(0, 0), 0);
}

TEST_F(MenuTest, EnableMenuItemReturnsThePreviousState) {
    HMENU bar = LoadMenu(instance, "TestMenu");
    // By command the pop-ups are searched too.
    EXPECT_EQ(EnableMenuItem(bar, ID_COPY, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(bar, ID_COPY, MF_GRAYED), MF_GRAYED);
    EXPECT_TRUE(GetMenuState(bar, ID_COPY, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(bar, ID_COPY, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar, ID_COPY, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), 0);
    EXPECT_EQ(EnableMenuItem(bar, ID_MKDIR, MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(bar, ID_MKDIR, MF_ENABLED), MF_DISABLED);
    // By position, in the menu itself only.
    EXPECT_EQ(EnableMenuItem(bar, 1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_TRUE(GetMenuState(bar, 1, MF_BYPOSITION) & MF_GRAYED);
    // No such item.
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_GRAYED), -1);
    EXPECT_EQ(EnableMenuItem(bar, 3, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_EQ(EnableMenuItem(0, ID_COPY, MF_GRAYED), -1);
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), 0xFFFF);
}

TEST_F(MenuTest, ItemsAreAddedChangedAndTakenAway) {
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 1, "One"));
    ASSERT_TRUE(AppendMenu(menu, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(menu, MF_STRING | MF_CHECKED, 3, "Three"));
    ASSERT_TRUE(InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, 0, "Zero"));
    ASSERT_TRUE(InsertMenu(menu, 3, MF_BYCOMMAND | MF_STRING, 2, "Two"));        // before "Three"
    ASSERT_TRUE(InsertMenu(menu, 0xFFFF, MF_BYPOSITION | MF_STRING, 4, "Four")); // at the end
    EXPECT_FALSE(InsertMenu(menu, 99, MF_BYCOMMAND | MF_STRING, 5, "Five"));
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        texts.push_back(item_string(menu, i));
    EXPECT_EQ(texts, (std::vector<std::string>{"Zero", "One", "", "Two", "Three", "Four"}));

    EXPECT_EQ(CheckMenuItem(menu, 3, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 3, MF_CHECKED), MF_UNCHECKED);
    EXPECT_TRUE(ModifyMenu(menu, 1, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 11, "Eleven"));
    EXPECT_EQ(GetMenuItemID(menu, 1), 11u);
    EXPECT_TRUE(GetMenuState(menu, 11, MF_BYCOMMAND) & MF_GRAYED);

    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 7, "Seven");
    ASSERT_TRUE(AppendMenu(menu, MF_POPUP, sub, "&More"));
    EXPECT_EQ(GetSubMenu(menu, 6), sub);
    EXPECT_FALSE(AppendMenu(menu, MF_POPUP, 0x7777, "Bad")); // not a menu
    // RemoveMenu keeps the pop-up, DeleteMenu destroys it.
    ASSERT_TRUE(RemoveMenu(menu, 6, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(sub), 1);
    ASSERT_TRUE(AppendMenu(menu, MF_POPUP, sub, "&More"));
    ASSERT_TRUE(DeleteMenu(menu, 6, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(sub), -1);
    EXPECT_FALSE(DeleteMenu(menu, 99, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(menu), 6);
}

TEST_F(MenuTest, DestroyMenuTakesItsPopupsWithIt) {
    HMENU bar = LoadMenu(instance, "TestMenu");
    HMENU file = GetSubMenu(bar, 0);
    HMENU help = GetSubMenu(bar, 2);
    ASSERT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    EXPECT_EQ(GetMenuItemCount(file), -1);
    EXPECT_EQ(GetMenuItemCount(help), -1);
    EXPECT_FALSE(DestroyMenu(bar));
    // A window's menu bar goes with the window.
    HWND w = make_host();
    HMENU own = GetMenu(w);
    ASSERT_NE(GetMenuItemCount(own), -1);
    DestroyWindow(w);
    EXPECT_EQ(GetMenuItemCount(own), -1);
}

TEST_F(MenuTest, BarShowsTitlesWithHelpAtTheRightEnd) {
    HWND w = make_host();
    ASSERT_NE(w, 0);
    EXPECT_NE(GetMenu(w), 0);
    std::vector<std::string> rows = rows_of(env.screen());
    ASSERT_GT(rows.size(), 2u);
    const std::string& bar = rows[1];
    EXPECT_EQ(bar.rfind("║ File  Disk  ", 0), 0u) << bar;
    // "Help" at the right end, just inside the frame's border.
    EXPECT_NE(bar.find("  Help ║"), std::string::npos) << bar;
    EXPECT_EQ(bar.find("\b"), std::string::npos);
    // The client lies under the bar.
    RECT client;
    GetClientRect(w, &client);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.y, 2 * 16);
}

TEST_F(MenuTest, ItemsAfterARightAlignedOneFollowItToTheRight) {
    HWND w = make_host();
    HMENU bar = GetMenu(w);
    HMENU extra = CreatePopupMenu();
    AppendMenu(extra, MF_STRING, 1, "One");
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, extra, "&Extra"));
    ASSERT_TRUE(
        InsertMenu(bar, 1, MF_BYPOSITION | MF_POPUP | MF_HELP, CreatePopupMenu(), "&Tools"));
    DrawMenuBar(w);
    std::vector<std::string> rows = rows_of(env.screen());
    EXPECT_EQ(rows[1].rfind("║ File ", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find(" Tools  Disk  Help  Extra ║"), std::string::npos) << rows[1];
}

TEST_F(MenuTest, BarWrapsOntoAnotherRowWhenNarrow) {
    win16::test::Headless narrow(16, 10);
    HINSTANCE inst = narrow.environment().kernel().start_instance("MENUS", &resources);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = inst;
    wc.lpszClassName = "Plain";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND w = CreateWindow("Plain", "P", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 16 * 8, 10 * 16, 0,
                          LoadMenu(inst, "TestMenu"), inst, nullptr);
    std::vector<std::string> rows = rows_of(narrow.screen());
    ASSERT_GT(rows.size(), 3u);
    EXPECT_NE(rows[1].find("File"), std::string::npos) << narrow.screen();
    EXPECT_NE(rows[2].find("Help"), std::string::npos) << narrow.screen();
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.y, 3 * 16);
    // Taking the bar away gives the rows back to the client.
    ASSERT_TRUE(SetMenu(w, 0));
    origin = POINT{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.y, 16);
}

TEST_F(MenuTest, PopupShowsItsItemsAndSeparatorsUnderItsTitle) {
    auto r = run(R"(
        key Alt+F
        dump
        key Escape
        key Escape
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    std::vector<std::string> rows = rows_of(r.transcript);
    // The transcript: the pop-up's line, then the screen.
    ASSERT_GT(rows.size(), 10u) << r.transcript;
    EXPECT_EQ(rows[0], "menu \"&File\"");
    // Under the title, which starts at the bar's left end, inside the active frame.
    const std::vector<std::string> expected = {"║┌──────────┐", "║│  Window  │", "║├──────────┤",
                                               "║│  Copy    │", "║│  Delete  │", "║├──────────┤",
                                               "║│  Exit    │", "║└──────────┘"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows[3 + i].rfind(expected[i], 0), 0u) << r.transcript;
}

} // namespace
} // namespace menu_test
