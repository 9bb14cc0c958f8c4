/*
 * Creates, queries and destroys windows of one registered class and checks the order of their
 * messages and the state they leave. The window procedure writes creation and destruction into a
 * log through a global pointer, which the fixture sets before each test and clears after it. Tests
 * of destruction empty the log once their windows exist, then compare all of it with the expected
 * order. The others read handles, window words, titles and the screen directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless.h"

namespace {

std::vector<std::string>* g_log = nullptr;

LRESULT logging_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Filled only for the messages that are logged. The title can still be read in WM_NCDESTROY,
    // the last of them, on which the expected logs depend.
    char name[32] = "";
    if (message == WM_CREATE || message == WM_DESTROY || message == WM_NCDESTROY)
        GetWindowText(hwnd, name, sizeof name);
    auto note = [&](const char* what) {
        if (g_log != nullptr)
            g_log->push_back(std::string(what) + " " + name);
    };
    switch (message) {
    case WM_CREATE:
        note("create");
        // Returning -1 from WM_CREATE makes CreateWindow fail and give 0.
        if (std::string(name) == "refuse")
            return -1;
        return 0;
    case WM_DESTROY: note("destroy"); return 0;
    case WM_NCDESTROY: note("ncdestroy"); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class WindowLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        WNDCLASS wc{};
        wc.lpfnWndProc = logging_proc;
        wc.hInstance = env.instance();
        // Room for two window words, at offsets 0 and 2.
        wc.cbWndExtra = 4;
        wc.lpszClassName = "Logger";
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    // The log is destroyed before env, so windows that go down with env must not write to it any
    // more.
    void TearDown() override { g_log = nullptr; }

    // For a child the menu argument carries its control id; the default of 0 means no menu for the
    // other windows.
    HWND make(const char* name, DWORD style, HWND parent, int id = 0) {
        return CreateWindow("Logger", name, style, 0, 0, 100, 50, parent, static_cast<HMENU>(id),
                            env.instance(), nullptr);
    }

    win16::test::Headless env;
    std::vector<std::string> log;
};

// The windows are nested, b in a in top. WM_DESTROY goes down from the parent and WM_NCDESTROY
// comes back up, so a parent still exists while its children are freed.
TEST_F(WindowLifecycle, DestroyReachesParentThenChildrenAndFreesLast) {
    HWND top = make("top", WS_OVERLAPPEDWINDOW, 0);
    HWND a = make("a", WS_CHILD | WS_VISIBLE, top, 1);
    HWND b = make("b", WS_CHILD | WS_VISIBLE, a, 2);
    log.clear();
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_EQ(log, (std::vector<std::string>{"destroy top", "destroy a", "destroy b", "ncdestroy b",
                                             "ncdestroy a", "ncdestroy top"}));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
}

// Each owned window is finished before the next begins, in the order of creation, and the owner
// comes last.
TEST_F(WindowLifecycle, OwnedWindowsGoBeforeTheirOwnerAndOnlyThose) {
    HWND owner = make("owner", WS_OVERLAPPEDWINDOW, 0);
    HWND early = make("early", WS_POPUP, owner);
    HWND gone = make("gone", WS_POPUP, owner);
    HWND late = make("late", WS_POPUP, owner);
    HWND stranger = make("stranger", WS_POPUP, 0);
    // Destroyed ahead of its owner, so its name must not turn up in the log again.
    EXPECT_TRUE(DestroyWindow(gone));
    log.clear();
    EXPECT_TRUE(DestroyWindow(owner));
    EXPECT_EQ(log,
              (std::vector<std::string>{"destroy early", "ncdestroy early", "destroy late",
                                        "ncdestroy late", "destroy owner", "ncdestroy owner"}));
    EXPECT_FALSE(IsWindow(early));
    EXPECT_FALSE(IsWindow(late));
    EXPECT_TRUE(IsWindow(stranger));
}

TEST_F(WindowLifecycle, RefusedCreateGivesNoWindow) {
    EXPECT_EQ(make("refuse", WS_OVERLAPPEDWINDOW, 0), 0);
    // Only the first entry is checked, as the failed creation may log its clean-up after it.
    EXPECT_EQ(log.front(), "create refuse");
}

TEST_F(WindowLifecycle, ChildrenKeepCreationOrderAndWindowWords) {
    HWND top = make("top", WS_OVERLAPPEDWINDOW, 0);
    HWND first = make("first", WS_CHILD, top, 7);
    HWND second = make("second", WS_CHILD, top, 8);
    EXPECT_EQ(GetWindow(top, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetParent(second), top);
    EXPECT_EQ(GetDlgCtrlID(second), 8);
    // Offset 2 is the last word inside the four extra bytes; reading at 4 gives 0.
    SetWindowWord(top, 2, 0xBEEF);
    EXPECT_EQ(GetWindowWord(top, 2), 0xBEEF);
    EXPECT_EQ(GetWindowWord(top, 4), 0) << "past the extra bytes";
}

// The maximum of 6 counts the closing zero, so five characters are copied and returned, and the
// zero goes to buffer[5]. GetWindowTextLength still gives the full 19.
TEST_F(WindowLifecycle, WindowTextIsCutToTheMaximumWithItsZero) {
    HWND top = make("a long window title", WS_OVERLAPPEDWINDOW, 0);
    char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 'X');
    EXPECT_EQ(GetWindowText(top, buffer, 6), 5);
    EXPECT_STREQ(buffer, "a lon");
    EXPECT_EQ(buffer[6], 'X') << "nothing written past the maximum";
    EXPECT_EQ(GetWindowTextLength(top), 19);
}

// With every place and size left to the system, the first window takes all 80 by 25 cells, 640 by
// 400 pixels, and showing it gives it both activation and focus.
TEST_F(WindowLifecycle, FirstTopLevelWindowFillsTheScreenAndShowsItsCaption) {
    HWND top = CreateWindow("Logger", "Hello", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, env.instance(), nullptr);
    ShowWindow(top, SW_SHOWNORMAL);
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(r.right - r.left, 80 * 8);
    EXPECT_EQ(r.bottom - r.top, 25 * 16);
    std::string screen = env.screen();
    EXPECT_NE(screen.find(" Hello "), std::string::npos) << screen;
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), top);
}

} // namespace
