// Focus moves with WM_KILLFOCUS before WM_SETFOCUS; the capture takes the mouse wherever
// it goes, until it is released.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/user/system.h"

namespace {

// Checks which window hears focus and mouse messages, and in what order. The fixture registers one
// window class whose procedure writes the window's title and the event into a vector, and the
// tests compare that vector with the lines they expect. A window procedure cannot reach the
// fixture's members, so it finds the vector through this pointer, which SetUp sets before it
// creates a window and TearDown clears. Mouse input goes through the environment's own queue, so
// capture and hit testing decide who gets it.
std::vector<std::string>* g_log = nullptr;

LRESULT spy_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    char name[16] = "";
    // The title is read at the moment of the message, so one procedure can serve all the windows.
    // The buffer holds 15 characters and the terminator; a longer title would be cut and would no
    // longer match.
    auto note = [&](const std::string& what) {
        GetWindowText(hwnd, name, sizeof name);
        if (g_log != nullptr)
            g_log->push_back(std::string(name) + " " + what);
    };
    switch (message) {
    case WM_SETFOCUS: note("setfocus"); return 0;
    case WM_KILLFOCUS: note("killfocus"); return 0;
    case WM_LBUTTONDOWN: note("down"); return 0;
    case WM_LBUTTONUP: {
        // The point is in the client coordinates of the window that gets the message, even when
        // the mouse is outside that window.
        POINT p = MAKEPOINT(lParam);
        note("up " + std::to_string(p.x) + "," + std::to_string(p.y));
        return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class FocusCapture : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        WNDCLASS wc{};
        wc.lpfnWndProc = spy_proc;
        wc.hInstance = env.instance();
        wc.lpszClassName = "Spy";
        ASSERT_NE(RegisterClass(&wc), 0);
        top = CreateWindow("Spy", "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 400, 0, 0,
                           env.instance(), nullptr);
        a = CreateWindow("Spy", "a", WS_CHILD | WS_VISIBLE, 0, 0, 80, 32, top,
                         static_cast<HMENU>(1), env.instance(), nullptr);
        b = CreateWindow("Spy", "b", WS_CHILD | WS_VISIBLE, 160, 0, 80, 32, top,
                         static_cast<HMENU>(2), env.instance(), nullptr);
        env.run_until_idle();
        // Creating and showing the windows has logged lines of its own; without this the tests
        // could not compare the whole log.
        log.clear();
    }
    // Members are destroyed in reverse order, so log goes before env. With the pointer null, a
    // message that arrives while env is torn down is not written to a dead vector.
    void TearDown() override { g_log = nullptr; }

    void mouse(win16::user::MouseEvent::Action action, int x, int y) {
        auto& s = env.environment().user();
        s.queue().inject(win16::user::InputEvent{
            win16::user::MouseEvent{action, win16::user::MouseButton::left, {x, y}, 0, {}},
            s.clock().now()});
        // Injecting only queues the event. Running until idle delivers it, so the log is complete
        // when this returns.
        env.run_until_idle();
    }

    win16::test::Headless env;
    std::vector<std::string> log;
    HWND top = 0, a = 0, b = 0;
};

TEST_F(FocusCapture, TheOldFocusHearsFirstAndSetFocusReturnsIt) {
    EXPECT_EQ(SetFocus(a), top);
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    // Two calls give four lines: each move of the focus notes the loser, then the winner.
    EXPECT_EQ(log, (std::vector<std::string>{"top killfocus", "a setfocus", "a killfocus",
                                             "b setfocus"}));
}

TEST_F(FocusCapture, TheCaptureTakesTheMouseOutsideItsWindowUntilReleased) {
    RECT ra;
    GetWindowRect(a, &ra);
    RECT rb;
    GetWindowRect(b, &rb);
    // The capture is set before the press, so a gets it although the point lies in b.
    SetCapture(a);
    mouse(win16::user::MouseEvent::Action::press, rb.left, rb.top);
    mouse(win16::user::MouseEvent::Action::release, rb.left, rb.top);
    // The release over b reaches a, in a's client coordinates.
    std::string up =
        "a up " + std::to_string(rb.left - ra.left) + "," + std::to_string(rb.top - ra.top);
    // With a at 0 and b at 160 in the same parent, the line is "a up 160,0"; b logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a down", up}));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);
    log.clear();
    // The same point as before, now without a capture, so the window under it gets the press.
    mouse(win16::user::MouseEvent::Action::press, rb.left, rb.top);
    EXPECT_EQ(log, (std::vector<std::string>{"b down"}));
}

} // namespace

TEST_F(FocusCapture, TheWaitCursorShowsAtThePointerAndInTheCaptionOfTheWindowWaitedOn) {
    HWND inner = CreateWindow("Spy", "inner", WS_CHILD | WS_VISIBLE | WS_CAPTION, 240, 96, 320, 160,
                              top, static_cast<HMENU>(3), env.instance(), nullptr);
    HWND plain = CreateWindow("Spy", "plain", WS_CHILD | WS_VISIBLE, 16, 128, 160, 160, inner,
                              static_cast<HMENU>(4), env.instance(), nullptr);
    env.run_until_idle();
    // The pointer is placed first, because busy_pointer() is compared with this point in each case
    // below.
    mouse(win16::user::MouseEvent::Action::move, 104, 48);
    struct Case {
        const char* what;
        HWND capture;
        HWND captioned; // whose caption shows the busy state
    };
    const Case cases[] = {
        {"a child without a caption: its top-level window's", a, top},
        {"a child with a caption: its own", inner, inner},
        {"inside a child with a caption: that child's", plain, inner},
    };
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    for (const Case& c : cases) {
        // The captured window stands for the one waited on. For plain, which has no caption, the
        // search goes up to inner and stops there before it reaches top.
        SetCapture(c.capture);
        HCURSOR before = SetCursor(LoadCursor(0, IDC_WAIT));
        auto& display = env.driver();
        EXPECT_EQ(display.cursor(), win16::gdi::CursorShape::wait) << c.what;
        EXPECT_EQ(display.busy_pointer(), (win16::gdi::Point{104, 48})) << c.what;
        RECT r;
        GetWindowRect(c.captioned, &r);
        win16::gdi::Rect caption = display.busy_caption();
        EXPECT_FALSE(caption.empty()) << c.what;
        EXPECT_TRUE(win16::gdi::Rect::from(r).contains(caption)) << c.what;
        EXPECT_EQ(caption.height(), GetSystemMetrics(SM_CYCAPTION)) << c.what;
        // Puts back the earlier cursor, or the arrow if there was none, so that the next case
        // again changes from another cursor to the wait cursor.
        SetCursor(before != 0 ? before : arrow);
        ReleaseCapture();
    }
}
