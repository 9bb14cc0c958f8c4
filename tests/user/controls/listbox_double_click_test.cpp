// When two presses on a list box make a double click: both quick, both in the same cell,
// both on the same item. A double click the user did not make runs a program or opens a
// folder, so each way of missing one is a case here.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless.h"
#include "win16/user/system.h"

namespace {

using namespace win16::user;

int g_doubles = 0;

LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(lParam) == LBN_DBLCLK)
        ++g_doubles;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ListDoubleClick : public ::testing::Test {
protected:
    void SetUp() override {
        g_doubles = 0;
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = env.instance();
        wc.lpszClassName = "DoubleHost";
        ASSERT_NE(RegisterClass(&wc), 0);
        HWND host = CreateWindow("DoubleHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 320, 200, 0, 0,
                                 env.instance(), nullptr);
        list = CreateWindow("listbox", nullptr, WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 160, 112,
                            host, static_cast<HMENU>(7), env.instance(), nullptr);
        for (const char* text : {"hello.bat", "letter.wri", "readme.txt"})
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        env.run_until_idle();
    }
    // The screen point of a cell of the list, as the terminal reports a press there.
    Point cell(int column, int row) {
        RECT r;
        GetWindowRect(list, &r);
        return Point{r.left + column * 8, r.top + row * 16};
    }
    void press(Point at, std::uint32_t time) {
        auto& s = env.environment().user();
        for (auto action : {MouseEvent::Action::press, MouseEvent::Action::release})
            s.queue().inject(InputEvent{MouseEvent{action, MouseButton::left, at, 0, {}}, time});
        env.run_until_idle();
    }
    std::string current() {
        char text[32] = "";
        LRESULT i = SendMessage(list, LB_GETCURSEL, 0, 0);
        if (i >= 0)
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        return text;
    }

    win16::test::Headless env;
    HWND list = 0;
};

TEST_F(ListDoubleClick, OnlyTwoQuickPressesInOneCellMakeOne) {
    struct Case {
        const char* what;
        int column, row;     // the second press's cell; the first is at column 2, row 0
        std::uint32_t after; // milliseconds between the presses
        int doubles;
        const char* selected;
    };
    const Case cases[] = {
        {"same cell, quick", 2, 0, 100, 1, "hello.bat"},
        {"the next row, quick", 2, 1, 100, 0, "letter.wri"},
        {"the next column, quick", 3, 0, 100, 0, "hello.bat"},
        {"same cell, too slow", 2, 0, 2000, 0, "hello.bat"},
    };
    std::uint32_t clock = env.environment().user().clock().now() + 10000;
    for (const Case& c : cases) {
        g_doubles = 0;
        clock += 10000;
        press(cell(2, 0), clock);
        press(cell(c.column, c.row), clock + c.after);
        EXPECT_EQ(g_doubles, c.doubles) << c.what;
        EXPECT_EQ(current(), c.selected) << c.what;
    }
}

TEST_F(ListDoubleClick, ASecondPressOnAnotherItemTellsNothing) {
    // On a display with finer pixels two quick presses close together can make a double
    // click that straddles two items: the list tells of it only when both hit one item.
    SendMessage(list, WM_LBUTTONDOWN, 0, MAKELPARAM(4, 15));
    SendMessage(list, WM_LBUTTONDBLCLK, 0, MAKELPARAM(4, 17));
    EXPECT_EQ(g_doubles, 0) << "the second press is on letter.wri";
    SendMessage(list, WM_LBUTTONDOWN, 0, MAKELPARAM(4, 17));
    SendMessage(list, WM_LBUTTONDBLCLK, 0, MAKELPARAM(4, 18));
    EXPECT_EQ(g_doubles, 1);
    // A refill between the presses makes the first item another one.
    SendMessage(list, WM_LBUTTONDOWN, 0, MAKELPARAM(4, 17));
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("other.txt"));
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("zz.txt"));
    SendMessage(list, WM_LBUTTONDBLCLK, 0, MAKELPARAM(4, 17));
    EXPECT_EQ(g_doubles, 1) << "the list was filled anew between the presses";
}

// Enter is a double click on the caret's item; where nothing is selected it selects that
// item first, as the first press of a pair would, so that the parent reading the selection
// finds it. A selection already made stays as it is.
TEST_F(ListDoubleClick, EnterIsADoubleClickOnTheCaretsItem) {
    auto& s = env.environment().user();
    auto enter = [&](HWND target) {
        SetFocus(target);
        s.queue().inject(InputEvent{KeyEvent{VK_RETURN, '\r', {}}, s.clock().now()});
        env.run_until_idle();
    };
    enter(list);
    EXPECT_EQ(g_doubles, 1);
    EXPECT_EQ(current(), "hello.bat") << "the caret's item is not selected";
    SendMessage(list, LB_SETCURSEL, 2, 0);
    enter(list);
    EXPECT_EQ(g_doubles, 2);
    EXPECT_EQ(current(), "readme.txt");

    HWND many =
        CreateWindow("listbox", nullptr, WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_MULTIPLESEL, 170,
                     0, 140, 112, GetParent(list), static_cast<HMENU>(8), env.instance(), nullptr);
    for (const char* text : {"a.exe", "b.exe", "c.exe"})
        SendMessage(many, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(many, LB_SETCARETINDEX, 1, 0);
    enter(many);
    EXPECT_EQ(g_doubles, 3);
    EXPECT_EQ(SendMessage(many, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_NE(SendMessage(many, LB_GETSEL, 1, 0), 0) << "the caret's item is not selected";
    SendMessage(many, LB_SETSEL, FALSE, 1);
    SendMessage(many, LB_SETSEL, TRUE, 2);
    SendMessage(many, LB_SETCARETINDEX, 0, 0);
    enter(many);
    EXPECT_EQ(g_doubles, 4);
    EXPECT_EQ(SendMessage(many, LB_GETSELCOUNT, 0, 0), 1) << "a selection made was changed";
    EXPECT_NE(SendMessage(many, LB_GETSEL, 2, 0), 0);
}

} // namespace
