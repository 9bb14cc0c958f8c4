// Menus as objects: a menu resource loaded into a bar, the functions that read and change
// items, and how the bar and a pop-up show on the screen.
#include <map>

#include "tests/user/menus/menu_fixture.h"

namespace menu_test {
namespace {

std::string item_string(HMENU menu, int position) {
    char text[64];
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

using win16::user::Rect;

// Where a window's bar titles show, in the bar's order, and where its client lies, on the
// screen.
struct BarLayout {
    std::vector<Rect> titles;
    Rect client;
};

BarLayout bar_layout(win16::user::System& s, HWND frame) {
    BarLayout out;
    for (const auto& title : win16::user::bar_titles(s, frame))
        out.titles.push_back(title.rect);
    RECT client;
    GetClientRect(frame, &client);
    POINT origin{0, 0};
    ClientToScreen(frame, &origin);
    out.client = Rect{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    return out;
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
    BarLayout bar = bar_layout(system(), w);
    ASSERT_EQ(bar.titles.size(), 3u);
    // In the bar's order from the client's left edge, on one row; "Help" at the right end.
    EXPECT_EQ(bar.titles[0].left, bar.client.left);
    EXPECT_LT(bar.titles[0].left, bar.titles[0].right);
    EXPECT_LE(bar.titles[0].right, bar.titles[1].left);
    EXPECT_GT(bar.titles[2].left, bar.titles[1].right) << "\"Help\" stands apart";
    EXPECT_EQ(bar.titles[2].right, bar.client.right);
    for (const Rect& t : bar.titles)
        EXPECT_EQ(t.top, bar.titles[0].top);
    // The mark that moves "Help" right never shows.
    EXPECT_EQ(env.screen().find('\b'), std::string::npos);
    // The client lies under the bar.
    EXPECT_EQ(bar.client.top, bar.titles[0].bottom);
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
    // File, then Tools (right-aligned), Disk, Help, Extra packed against the right end.
    BarLayout layout = bar_layout(system(), w);
    ASSERT_EQ(layout.titles.size(), 5u);
    const std::vector<Rect>& t = layout.titles;
    EXPECT_EQ(t[0].left, layout.client.left);
    EXPECT_EQ(t[4].right, layout.client.right);
    const int gap = t[2].left - t[1].right;
    EXPECT_GE(gap, 0);
    for (std::size_t i = 2; i < t.size(); ++i)
        EXPECT_EQ(t[i].left - t[i - 1].right, gap) << i;
    EXPECT_GT(t[1].left - t[0].right, gap) << "Tools and what follows it sit at the right end";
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
    BarLayout bar = bar_layout(narrow.environment().user(), w);
    ASSERT_EQ(bar.titles.size(), 3u);
    // "Help" does not fit beside the others: it goes onto a row of its own, under "File",
    // and the client lies under both rows.
    const Rect& file = bar.titles[0];
    const Rect& help = bar.titles[2];
    EXPECT_EQ(help.top, file.bottom);
    EXPECT_EQ(bar.client.top, help.bottom);
    // Taking the bar away gives the rows back to the client.
    ASSERT_TRUE(SetMenu(w, 0));
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.y, file.top);
}

TEST_F(MenuTest, PopupShowsItsItemsAndSeparatorsUnderItsTitle) {
    std::vector<Rect> items;
    Rect popup_rect{};
    Rect title{};
    std::map<std::string, win16::user::script::StepHandler> calls = {
        {"look", [&](win16::user::script::ScriptedUser&, const win16::user::script::Step&) {
             auto popup = open_popup();
             if (!popup)
                 return win16::user::script::StepResult::fail("no pop-up is open");
             items = popup->item_rects;
             RECT shown;
             GetWindowRect(popup->window, &shown);
             popup_rect = Rect::from(shown);
             title = bar_layout(system(), host).titles[0];
             return win16::user::script::StepResult::ok();
         }}};
    auto r = win16::user::script::run_script(
        system(), "key Alt+F\ncall look\nkey Escape\nkey Escape\n", [this] { return program(); },
        std::chrono::milliseconds(1000), calls);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.transcript.rfind("menu \"&File\"", 0), 0u) << r.transcript;
    // Under the title, which starts at the bar's left end.
    EXPECT_EQ(popup_rect.left, title.left);
    EXPECT_EQ(popup_rect.top, title.bottom);
    // Every item and separator of "&File", one under another, inside the pop-up.
    ASSERT_EQ(items.size(), 6u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_GE(items[i].left, popup_rect.left) << i;
        EXPECT_LE(items[i].right, popup_rect.right) << i;
        EXPECT_GT(items[i].bottom, items[i].top) << i;
        if (i > 0) {
            EXPECT_EQ(items[i].top, items[i - 1].bottom) << i;
        }
    }
    EXPECT_GT(items.front().top, popup_rect.top);
    EXPECT_LT(items.back().bottom, popup_rect.bottom);
}

} // namespace
} // namespace menu_test
