// The queue: posted messages come before input and paints, WM_QUIT only once the posted
// ones are gone, PeekMessage can look without taking, and a timer keeps coming, by the
// environment's clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "tests/support/headless.h"
#include "win16/user/system.h"

namespace {

// Gives each test one visible window and a queue with nothing left in it.
class Queue : public ::testing::Test {
protected:
    void SetUp() override {
        hwnd = CreateWindow("static", "w", WS_POPUP | WS_VISIBLE, 0, 0, 80, 32, 0, 0,
                            env.instance(), nullptr);
        // Uses up what creating and showing the window caused, its first paint included; otherwise
        // those messages would mix with the ones a test expects in order.
        env.run_until_idle();
    }
    win16::test::Headless env;
    HWND hwnd = 0;
};

// The key and the paint are asked for first and the posted message last, so the order of arrival
// cannot explain the order in which they come out.
TEST_F(Queue, PostedMessagesComeFirstAndQuitComesLast) {
    auto& s = env.environment().user();
    // One key event yields both the WM_KEYDOWN and the WM_KEYUP read below.
    s.queue().inject(win16::user::InputEvent{win16::user::KeyEvent{'A', 'a', {}}, s.clock().now()});
    InvalidateRect(hwnd, nullptr, TRUE);
    PostQuitMessage(3);
    PostMessage(hwnd, WM_USER + 1, 7, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u) << "looking did not take it";
    EXPECT_EQ(msg.wParam, 7);
    // GetMessage returns zero for WM_QUIT, with the exit code 3 in wParam. The quit is used up by
    // this, so later calls go on to the input.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0)) << "then the quit, before input and paints";
    EXPECT_EQ(msg.wParam, 3);
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    // Posts the WM_CHAR, which is why it overtakes the release still waiting as input.
    EXPECT_TRUE(TranslateMessage(&msg));
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_CHAR)
        << "the translated character is posted ahead of the key's release";
    EXPECT_EQ(msg.wParam, 'a');
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_KEYUP);
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_PAINT);
}

TEST_F(Queue, ATimerComesAgainUntilKilled) {
    ASSERT_EQ(SetTimer(hwnd, 5, 1, nullptr), 5);
    MSG msg;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        EXPECT_EQ(msg.message, WM_TIMER);
        EXPECT_EQ(msg.wParam, 5);
    }
    EXPECT_TRUE(KillTimer(hwnd, 5));
    // The timer is already gone, so a second kill reports failure; the peek after it shows that no
    // WM_TIMER was left over.
    EXPECT_FALSE(KillTimer(hwnd, 5));
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(Queue, ATimerComesWhenTheEnvironmentsClockReachesItsTime) {
    using namespace std::chrono_literals;
    auto& s = env.environment().user();
    auto time = std::make_shared<std::chrono::steady_clock::time_point>();
    // The lambda holds its own copy of the shared pointer, so adding to *time moves the clock
    // without any real waiting.
    s.clock().set_source([time] { return *time; });
    // Read after the source is replaced, so that it counts on the same clock as the message's time
    // below.
    std::uint32_t start = s.clock().now();
    ASSERT_EQ(SetTimer(hwnd, 9, 1000, nullptr), 9);
    MSG msg;
    *time += 999ms;
    // Counted from the start, the timer is silent at 999 ms, comes at 1000, is silent at 1999 and
    // comes again at 2000.
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE)) << "not yet due";
    *time += 1ms;
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 9);
    EXPECT_EQ(msg.time, start + 1000) << "the message's time is the clock's";
    *time += 999ms;
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE))
        << "the next is a whole period on";
    *time += 1ms;
    EXPECT_TRUE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_TRUE(KillTimer(hwnd, 9));
}

// The wait of 60000 ms starts on the real clock and ends on the replaced one. The little that
// passes before the switch counts too, so the timer comes due after 59000 ms of the new time but
// by 60000.
TEST_F(Queue, ATimerSetBeforeTheClockIsReplacedKeepsWhatItHadLeftToWait) {
    using namespace std::chrono_literals;
    ASSERT_EQ(SetTimer(hwnd, 4, 60000, nullptr), 4);
    DWORD before = GetTickCount();
    auto time = std::make_shared<std::chrono::steady_clock::time_point>();
    env.environment().user().clock().set_source([time] { return *time; });
    EXPECT_GE(GetTickCount(), before) << "the time goes on from where it was";
    MSG msg;
    *time += 59000ms;
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE)) << "not yet due";
    *time += 1000ms;
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4);
    EXPECT_TRUE(KillTimer(hwnd, 4));
}

int timer_calls = 0;
// Adds one only for WM_TIMER, so a call with another message would leave the count short.
void count_timer_call(HWND, UINT message, UINT, DWORD) { timer_calls += message == WM_TIMER; }

// With no window the id passed in is not used: SetTimer returns one of its own, which KillTimer
// needs. GetMessage only fetches the message; the procedure runs in DispatchMessage.
TEST_F(Queue, ATimerOfNoWindowCallsItsProcedureWhenDispatched) {
    timer_calls = 0;
    UINT id = SetTimer(0, 0, 1, count_timer_call);
    ASSERT_NE(id, 0u);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.hwnd, 0);
    DispatchMessage(&msg);
    EXPECT_EQ(timer_calls, 1);
    EXPECT_TRUE(KillTimer(0, id));
}

} // namespace
