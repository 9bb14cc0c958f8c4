#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "tests/support/headless.h"
#include "win16/user/system.h"

namespace {

// A window that fills its client with the first letter of its title, so the screen shows
// whose painting lies where.
LRESULT CALLBACK marked_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT)
        return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    char title[8] = {};
    GetWindowText(hwnd, title, sizeof title);
    RECT client;
    GetClientRect(hwnd, &client);
    // A mark on every pixel row, whatever the font's size.
    const std::string line(static_cast<std::size_t>(client.right), title[0]);
    for (int y = 0; y < client.bottom; ++y)
        TextOut(dc, 0, y, line.c_str(), static_cast<int>(line.size()));
    EndPaint(hwnd, &ps);
    return 0;
}

class Painting : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [name, proc] :
             {std::pair{"Plain", &DefWindowProc}, std::pair{"Marked", &marked_proc}}) {
            WNDCLASS wc{};
            wc.lpfnWndProc = proc;
            wc.hInstance = env.instance();
            wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
            wc.lpszClassName = name;
            ASSERT_NE(RegisterClass(&wc), 0);
        }
    }
    // A window of the class "Plain", or of another one.
    HWND make(const char* title, int x, int y, const char* cls = "Plain") {
        HWND hwnd = CreateWindow(cls, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 240, 160, 0, 0,
                                 env.instance(), nullptr);
        return hwnd;
    }
    std::string row(int r) {
        std::string screen = env.screen();
        std::size_t start = 0;
        for (int i = 0; i < r; ++i)
            start = screen.find('\n', start) + 1;
        return screen.substr(start, screen.find('\n', start) - start);
    }
    win16::test::Headless env;
};

// The window on top shows whole where it overlaps the other, after any order of painting.
TEST_F(Painting, TheWindowOnTopCoversTheOneBelow) {
    HWND first = make("First", 0, 0, "Marked");
    HWND second = make("Second", 80, 32, "Marked");
    EXPECT_EQ(GetActiveWindow(), second);
    // A place inside both clients, as a row and column of the screen's text.
    RECT client;
    GetClientRect(second, &client);
    POINT inside{client.right / 4, client.bottom / 2};
    ClientToScreen(second, &inside);
    const int text_row = inside.y / 16;
    const auto column = static_cast<std::size_t>(inside.x / 8);
    ASSERT_EQ(WindowFromPoint(inside), second);
    auto shown_there = [&] { return row(text_row).at(column); };

    EXPECT_EQ(shown_there(), 'S') << env.screen();
    EXPECT_NE(row(2).find("Second"), std::string::npos) << env.screen();
    InvalidateRect(first, nullptr, TRUE);
    EXPECT_EQ(shown_there(), 'S') << "painting the lower window must not cover the upper\n"
                                  << env.screen();
    EXPECT_NE(row(2).find("Second"), std::string::npos)
        << "painting the lower window must not cover the upper";
    SetActiveWindow(first);
    std::string screen = env.screen();
    EXPECT_EQ(row(2).find("Second"), std::string::npos) << screen;
    EXPECT_EQ(shown_there(), 'F') << "the first window now lies over the second\n" << screen;
}

// Whatever a change uncovers or covers, the screen comes out as painting every window
// again, back to front, would make it: a window left unpainted because others hid it
// must not show stale cells once it shows again.
TEST_F(Painting, AfterEachChangeTheScreenIsAFullRepaint) {
    auto full_repaint = [&] {
        auto& system = env.environment().user();
        for (auto* w : system.tree().in_paint_order()) {
            system.painter().invalidate(*w, nullptr, true);
            system.painter().invalidate_frame(*w);
        }
        return env.screen();
    };
    struct Case {
        const char* change;
        std::function<void(std::vector<HWND>&)> make;
    };
    const Case cases[] = {
        {"the top one closes", [](std::vector<HWND>& w) { DestroyWindow(w.back()); }},
        {"a middle one hides", [](std::vector<HWND>& w) { ShowWindow(w[2], SW_HIDE); }},
        {"a hidden one shows again",
         [](std::vector<HWND>& w) {
             ShowWindow(w[2], SW_HIDE);
             ShowWindow(w[2], SW_SHOWNA);
         }},
        {"the bottom one comes to the top", [](std::vector<HWND>& w) { SetActiveWindow(w[0]); }},
        {"one moves half off the screen",
         [](std::vector<HWND>& w) { MoveWindow(w[3], 560, 300, 240, 160, TRUE); }},
        {"one is minimized and restored",
         [](std::vector<HWND>& w) {
             ShowWindow(w[1], SW_MINIMIZE);
             ShowWindow(w[4], SW_RESTORE);
             ShowWindow(w[1], SW_RESTORE);
         }},
        {"all but the bottom one close",
         [](std::vector<HWND>& w) {
             for (std::size_t i = w.size(); i-- > 1;)
                 DestroyWindow(w[i]);
         }},
    };
    for (const Case& c : cases) {
        std::vector<HWND> windows;
        for (int i = 0; i < 6; ++i)
            windows.push_back(
                make(std::string("W").append(std::to_string(i)).c_str(), 40 * i, 24 * i));
        env.screen();
        c.make(windows);
        std::string shown = env.screen();
        EXPECT_EQ(shown, full_repaint()) << c.change;
        for (HWND w : windows)
            DestroyWindow(w);
    }
}

TEST_F(Painting, AMovedWindowLeavesNothingBehind) {
    HWND w = make("Mover", 0, 0);
    env.screen();
    MoveWindow(w, 320, 160, 240, 160, TRUE);
    EXPECT_EQ(row(0).find("Mover"), std::string::npos) << env.screen();
    EXPECT_NE(row(10).find("Mover"), std::string::npos) << env.screen();
}

} // namespace
