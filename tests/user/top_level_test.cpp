// Top-level windows as a person handles them: clicks that activate and raise, dragging
// captions and borders, the caption boxes and icons, Alt+F4, and a screen that changes size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/script/scripted_user.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"

namespace {

using win16::user::Point;
using win16::user::Rect;
using win16::user::script::run_script;
using win16::user::script::ScriptedUser;
using Strings = std::vector<std::string>;

// Where top_proc records sizes; null means that nothing is recorded.
Strings* g_sizes = nullptr;
int g_min_width = 0; // a window that asks for a larger smallest size

std::string title(HWND hwnd) {
    char buffer[32] = "";
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

// Notes each WM_SIZE as title, kind and client size: "Main 2 640x384" is a maximized window, since
// SIZE_MAXIMIZED is 2, and 0 stands for a restored one.
LRESULT top_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        if (g_sizes != nullptr)
            g_sizes->push_back(title(hwnd) + " " + std::to_string(wParam) + " " +
                               std::to_string(LOWORD(lParam)) + "x" +
                               std::to_string(HIWORD(lParam)));
        return 0;
    case WM_GETMINMAXINFO:
        // At zero the structure is left as it came, so the system's own smallest size holds.
        if (g_min_width > 0)
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize.x = g_min_width;
        return 0;
    case WM_DESTROY:
        // Only the window titled "Main" ends the message loop, so a test that runs loop() needs
        // one, and closing the others does not stop it.
        if (title(hwnd) == "Main")
            PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::string show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

class TopLevel : public ::testing::Test {
protected:
    void SetUp() override {
        g_sizes = &sizes;
        g_min_width = 0;
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = top_proc;
        wc.hInstance = env.instance();
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Top";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    // The vector is declared after env and so is destroyed before it. Without this, a WM_SIZE sent
    // while env goes down would write to a dead vector.
    void TearDown() override { g_sizes = nullptr; }

    // Shows the window and lets its messages run out, so a test starts from a settled state with
    // the newest window in front.
    HWND make(const char* name, int x, int y, int width, int height) {
        HWND hwnd = CreateWindow("Top", name, WS_OVERLAPPEDWINDOW, x, y, width, height, 0, 0,
                                 env.instance(), nullptr);
        ShowWindow(hwnd, SW_SHOWNORMAL);
        env.run_until_idle();
        return hwnd;
    }
    std::string rect(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return show(r);
    }
    // The rectangles hold for the window's present place and state, so the tests ask again after
    // each move or change of size.
    win16::user::CaptionView parts(HWND hwnd) { return win16::user::caption_view(system(), hwnd); }
    win16::user::System& system() { return env.environment().user(); }
    // Returns the exit code of the WM_QUIT that ends it, which is 0 when "Main" is destroyed.
    int loop() {
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    win16::test::Headless env;
    Strings sizes;
};

TEST_F(TopLevel, ClicksActivateAndRaise) {
    auto outcome = run_script(system(), R"(
        click-window "Back"
        expect active "Back"
        click-window "Main"
        expect active "Main"
    )",
                              [&] {
                                  HWND main = make("Main", 0, 0, 400, 240);
                                  make("Back", 80, 96, 400, 240);
                                  // "Back" was made last and lies in front, so "Main" is activated
                                  // first to make the script's opening click a real change.
                                  SetActiveWindow(main);
                                  return loop();
                              });
    EXPECT_EQ(outcome.status, 0) << outcome.report;
}

TEST_F(TopLevel, PressInAClientActivatesAndRaises) {
    HWND back = make("Back", 0, 0, 400, 240);
    HWND front = make("Front", 80, 96, 400, 240);
    EXPECT_EQ(GetTopWindow(0), front);
    ScriptedUser user(system(), {});
    user.press(Point{16, 64}); // inside Back's client, clear of Front
    env.run_until_idle();
    EXPECT_EQ(GetActiveWindow(), back);
    EXPECT_EQ(GetTopWindow(0), back);
}

// Character cells are 8 by 16 pixels here. A drag of -30, 20 comes out as -32, 16, so the window
// goes from 80,48 to 48,64 and keeps its size of 320 by 160.
TEST_F(TopLevel, CaptionDragMovesAndBorderDragSizesToTheSmallestSize) {
    HWND hwnd = make("Main", 80, 48, 320, 160);
    ScriptedUser user(system(), {});
    Point from = user.press_point(parts(hwnd).caption);
    user.drag(from, Point{from.x - 30, from.y + 20});
    env.run_until_idle();
    EXPECT_EQ(rect(hwnd), "48,64,368,224") << "whole cells: four left, one down";

    // A point in the bottom border, which is one row of 16 pixels. The drag goes far past the top
    // edge, yet the height stops at 112 - 64 = 48, three rows.
    Point bottom{200, 224 - 16};
    user.drag(bottom, Point{bottom.x, bottom.y - 400});
    env.run_until_idle();
    EXPECT_EQ(rect(hwnd), "48,64,368,112") << "no lower than the smallest height";

    // Set only now, so that the drags before it meet the system's limit. The right edge then stops
    // at 48 + 200 = 248.
    g_min_width = 200;
    Point right{368 - 8, 80};
    user.drag(right, Point{right.x - 400, right.y});
    env.run_until_idle();
    EXPECT_EQ(rect(hwnd), "48,64,248,112") << "the window's own WM_GETMINMAXINFO";
    // The client is the window less its borders: 200 - 2 * 8 = 184 wide and 48 - 2 * 16 = 16 high.
    EXPECT_EQ(sizes.back(), "Main 0 184x16");
}

TEST_F(TopLevel, CaptionDragKeepsTheCaptionOnTheScreen) {
    HWND hwnd = make("Main", 80, 48, 320, 160);
    ScriptedUser user(system(), {});
    Point from = user.press_point(parts(hwnd).caption);
    user.drag(from, Point{from.x, -500});
    env.run_until_idle();
    EXPECT_EQ(rect(hwnd), "80,0,400,160");
    user.drag(user.press_point(parts(hwnd).caption), Point{2000, 2000});
    env.run_until_idle();
    // The screen is 640 by 400, so the left edge stops at 640 - 16 = 624 and the top at 400 - 16 =
    // 384. The size stays 320 by 160, most of it out of view.
    EXPECT_EQ(rect(hwnd), "624,384,944,544") << "two cells and the caption row stay in view";
}

TEST_F(TopLevel, MaximizeRestoreAndMinimizeToAnIcon) {
    HWND hwnd = make("Main", 80, 48, 320, 160);
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(hwnd));
    // The width is 640 + 2 * 8 = 656, and the height 400 + 16 = 416, as only the bottom border
    // lies outside. The client gets 400 - 16 = 384 rows of pixels under the caption.
    EXPECT_EQ(rect(hwnd), "-8,0,648,416")
        << "the caption at the top, the other borders beyond the screen";
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(show(client), "0,0,640,384");
    EXPECT_EQ(sizes.back(), "Main 2 640x384");
    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(rect(hwnd), "80,48,400,208");

    SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(hwnd));
    // An icon is 96 by 48, so its top is at 400 - 48 = 352.
    EXPECT_EQ(rect(hwnd), "0,352,96,400") << "along the bottom of the screen";
    std::string screen = env.screen();
    EXPECT_NE(screen.find("Main"), std::string::npos) << screen;

    ScriptedUser user(system(), {});
    // The last argument is the number of clicks; the press lands in the icon's rectangle checked
    // above.
    user.press(user.press_point(Rect{0, 352, 96, 400}), win16::user::MouseButton::left, 2);
    env.run_until_idle();
    EXPECT_FALSE(IsIconic(hwnd)) << "a double click opens the icon";
    EXPECT_EQ(rect(hwnd), "80,48,400,208");

    user.press(user.press_point(parts(hwnd).maximize_box));
    env.run_until_idle();
    EXPECT_TRUE(IsZoomed(hwnd)) << "the maximize box";
    // The same box is looked up again because maximizing has moved it.
    user.press(user.press_point(parts(hwnd).maximize_box));
    env.run_until_idle();
    EXPECT_FALSE(IsZoomed(hwnd)) << "which restores once maximized";
    user.press(user.press_point(parts(hwnd).minimize_box));
    env.run_until_idle();
    EXPECT_TRUE(IsIconic(hwnd));
}

// The window is called "Active" and not "Main", so destroying it posts no WM_QUIT.
TEST_F(TopLevel, CloseDestroysAndAltF4ClosesTheActiveWindowOnly) {
    HWND other = make("Other", 0, 0, 320, 160);
    HWND main = make("Active", 80, 48, 320, 160);
    EXPECT_EQ(GetActiveWindow(), main);
    ScriptedUser user(system(), {});
    user.key(*ScriptedUser::key_named("Alt+F4"));
    env.run_until_idle();
    EXPECT_FALSE(IsWindow(main));
    EXPECT_TRUE(IsWindow(other));
    EXPECT_EQ(GetActiveWindow(), other);
    // SendMessage returns after DefWindowProc has handled WM_CLOSE, so the window is gone without
    // running the queue.
    SendMessage(other, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(other));
}

// Minimizing finds no other window to activate, so the icon stays active and Alt+F4 still has a
// window to close.
TEST_F(TopLevel, AWindowAloneStaysActiveAsAnIcon) {
    HWND hwnd = make("Alone", 80, 48, 320, 160);
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_EQ(GetActiveWindow(), hwnd);
    ScriptedUser user(system(), {});
    user.key(*ScriptedUser::key_named("Alt+F4"));
    env.run_until_idle();
    EXPECT_FALSE(IsWindow(hwnd));
}

// 100 by 30 cells are 800 by 480 pixels. "Main" and "Full" keep their borders inside the screen,
// which leaves 784 by 448; the maximized one loses only its caption row, which leaves 800 by 464.
TEST_F(TopLevel, ScreenResizeTakesAlongWindowsThatFillIt) {
    auto outcome =
        run_script(system(), R"(
        resize 100 30
        expect window "Full"
    )",
                   [&] {
                       // The first window left to the system fills the screen.
                       HWND main = CreateWindow("Top", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                                CW_USEDEFAULT, 0, 0, env.instance(), nullptr);
                       HWND zoomed = CreateWindow("Top", "Zoomed", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                                  100, 0, 0, env.instance(), nullptr);
                       ShowWindow(zoomed, SW_SHOWMAXIMIZED);
                       CreateWindow("Top", "Small", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200,
                                    100, 0, 0, env.instance(), nullptr);
                       // Its size is given outright but equals the 640 by 400 screen, so it has to
                       // follow the resize like "Main".
                       CreateWindow("Top", "Full", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 400,
                                    0, 0, env.instance(), nullptr);
                       SetActiveWindow(main); // the one the script closes at its end
                       // Drops the sizes noted during creation, so that only those caused by the
                       // resize are compared.
                       sizes.clear();
                       return loop();
                   });
    EXPECT_EQ(outcome.status, 0) << outcome.report;
    // Sorted because the test does not fix the order in which the windows are told.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (Strings{"Full 0 784x448", "Main 0 784x448", "Zoomed 2 800x464"}))
        << "the small window keeps its size and hears nothing";
}

// The icons stand side by side, the second starting at 96 where the first ends. On a screen 20
// rows or 320 pixels high they move up to 320 - 48 = 272 and keep their columns.
TEST_F(TopLevel, MinimizedWindowsKeepToTheBottomOfTheScreen) {
    HWND a = make("A", 0, 0, 200, 100);
    HWND b = make("B", 0, 0, 200, 100);
    ShowWindow(a, SW_MINIMIZE);
    ShowWindow(b, SW_MINIMIZE);
    EXPECT_EQ(rect(a), "0,352,96,400");
    EXPECT_EQ(rect(b), "96,352,192,400");
    ScriptedUser user(system(), {});
    user.resize(80, 20);
    env.run_until_idle();
    EXPECT_EQ(rect(a), "0,272,96,320");
    EXPECT_EQ(rect(b), "96,272,192,320");
}

} // namespace
