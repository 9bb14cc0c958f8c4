// Pop-up menus opened with TrackPopupMenu where the right button went down: placed at the
// point and kept on the screen, greyed by the owner's WM_INITMENU, chosen by mouse or
// keyboard, closed by a press outside.
#include "tests/user/menus/menu_fixture.h"

namespace menu_test {
namespace {

using win16::user::MouseButton;
using win16::user::Point;
using win16::user::Rect;

std::optional<Rect> popup_window_rect() {
    auto popup = open_popup();
    if (!popup)
        return std::nullopt;
    RECT r;
    GetWindowRect(popup->window, &r);
    return Rect::from(r);
}

TEST_F(MenuTest, ContextMenuChoiceArrivesAfterItClosed) {
    heard.track_right = true;
    auto r = run(R"(
        rclick "Target"
        choose "Copy"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(heard.commands, std::vector<UINT>{ID_COPY});
    EXPECT_FALSE(heard.menu_open_at_command);
    EXPECT_EQ(heard.tracked, TRUE);
    EXPECT_NE(r.transcript.find("menu \"\"\n"), std::string::npos) << r.transcript;
    ASSERT_EQ(heard.init_menus.size(), 1u); // the pop-up's own handle, not the bar's
    EXPECT_EQ(heard.init_popups, 1);
}

TEST_F(MenuTest, ContextMenuGreyedByInitMenuCannotBeChosen) {
    heard.track_right = true;
    heard.grey_copy = true;
    auto r = run(R"(
        rclick "Target"
        choose "Copy"
    )");
    EXPECT_TRUE(r.failed);
    EXPECT_NE(r.report.find("\"Copy\" is greyed in the pop-up menu"), std::string::npos)
        << r.report;
    EXPECT_TRUE(heard.commands.empty());
}

TEST_F(MenuTest, MenuStepWhileAContextMenuIsOpenFailsAtOnce) {
    heard.track_right = true;
    auto r = run(R"(
        rclick "Target"
        menu "&File" "&Copy"
    )");
    EXPECT_TRUE(r.failed);
    EXPECT_NE(r.report.find("another menu is open"), std::string::npos) << r.report;
}

TEST_F(MenuTest, ContextMenuOpensAtThePointAndAPressOutsideClosesIt) {
    heard.track_right = true;
    IdleActions act(system());
    const Point at{200, 160};
    std::optional<Rect> where;
    bool open_after = true;
    act.then([&] { act.press(at, MouseButton::right); });
    act.then([&] {
        where = popup_window_rect();
        act.press(Point{480, 320});
    });
    act.then([&] {
        open_after = menu_is_open();
        DestroyWindow(host);
    });
    program();
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(where->left, at.x); // TPM_LEFTALIGN: its left edge at the point
    EXPECT_EQ(where->top, at.y);
    EXPECT_FALSE(open_after);
    EXPECT_TRUE(heard.commands.empty());
    EXPECT_EQ(heard.tracked, TRUE);
}

TEST_F(MenuTest, ContextMenuNearTheCornerStaysOnScreenAndTakesKeys) {
    heard.track_right = true;
    IdleActions act(system());
    const Point at{624, 368}; // the client's last cell, by the frame's bottom right corner
    std::optional<Rect> where;
    act.then([&] { act.press(at, MouseButton::right); });
    act.then([&] {
        where = popup_window_rect();
        act.key("Down");
        act.key("Down");
        act.key("Enter");
    });
    act.then([&] { DestroyWindow(host); });
    program();
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(where->right, 640);
    EXPECT_EQ(where->bottom, at.y); // no room below: it opens above the point
    EXPECT_EQ(heard.commands, std::vector<UINT>{ID_COPY});
}

TEST_F(MenuTest, ContextMenuEscapeChoosesNothing) {
    heard.track_right = true;
    auto r = run(R"(
        rclick "Target"
        key Escape
        rclick "Target"
        key Down
        key Enter
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(heard.commands, std::vector<UINT>{ID_WINDOW});
}

TEST_F(MenuTest, TrackPopupMenuRefusesWhatItCannotShow) {
    HWND w = make_host();
    HMENU menu = CreatePopupMenu();
    EXPECT_FALSE(TrackPopupMenu(0, 0, 0, 0, 0, w, nullptr));
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, 0x7777, nullptr));
    DestroyMenu(menu);
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, w, nullptr));
}

} // namespace
} // namespace menu_test
