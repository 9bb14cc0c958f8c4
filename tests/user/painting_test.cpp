#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless.h"

namespace {

class Painting : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hInstance = env.instance();
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Plain";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    HWND make(const char* title, int x, int y) {
        HWND hwnd = CreateWindow("Plain", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 240, 160, 0,
                                 0, env.instance(), nullptr);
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
    HWND first = make("First", 0, 0);
    HWND second = make("Second", 80, 32);
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_NE(row(2).find("Second"), std::string::npos) << env.screen();
    InvalidateRect(first, nullptr, TRUE);
    EXPECT_NE(row(2).find("Second"), std::string::npos) << "painting the lower window must not cover the upper";
    SetActiveWindow(first);
    std::string screen = env.screen();
    EXPECT_EQ(row(2).find("Second"), std::string::npos) << screen;
    EXPECT_NE(row(2).find("║"), std::string::npos) << "the first window's border now runs over the second" << screen;
}

TEST_F(Painting, AMovedWindowLeavesNothingBehind) {
    HWND w = make("Mover", 0, 0);
    env.screen();
    MoveWindow(w, 320, 160, 240, 160, TRUE);
    EXPECT_EQ(row(0).find("Mover"), std::string::npos) << env.screen();
    EXPECT_NE(row(10).find("Mover"), std::string::npos) << env.screen();
}

} // namespace
