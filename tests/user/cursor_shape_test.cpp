// The pointer's shape as it moves: the sizing arrows over a sizing border, the I-beam over
// an edit field, the arrow over the caption and the other controls.
#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "win16/user/system.h"

namespace {

using win16::gdi::CursorShape;

// Moves the pointer over the parts of a sizable window and its two controls and checks the shape
// the display driver was last given. The window procedure leaves every message to DefWindowProc,
// so the shapes over the frame come from default handling and not from the test. Each move is
// injected at a screen point and handled to idle before the shape is read.
LRESULT CALLBACK frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(CursorShape, FollowsWhatThePointerIsOver) {
    win16::test::Headless env(80, 25);
    WNDCLASS wc{};
    wc.lpfnWndProc = frame_proc;
    wc.hInstance = env.instance();
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "CursorFrame";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND top = CreateWindow("CursorFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 32, 400,
                            320, 0, 0, env.instance(), nullptr);
    RECT client;
    GetClientRect(top, &client);
    // The controls are placed in client coordinates but the events need screen ones, so the client
    // area's corner is converted once and added to the points inside it.
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 8, 16, 160, 16, top, 0, env.instance(),
                 nullptr);
    CreateWindow("button", "OK", WS_CHILD | WS_VISIBLE, 8, 64, 64, 32, top, 0, env.instance(),
                 nullptr);
    env.run_until_idle();
    struct Case {
        const char* where;
        int x, y;
        CursorShape shape;
    };
    // The window covers x 80 to 479 and y 32 to 351, so 80 + 399 and 32 + 319 are its last column
    // and row. Neighbouring cases expect different shapes, so a pointer that kept its old shape
    // would fail; keep that when adding or reordering cases.
    const Case cases[] = {
        {"the edit field", origin.x + 16, origin.y + 16, CursorShape::ibeam},
        {"the left border", 80, 32 + 160, CursorShape::size_we},
        {"the bottom border", 80 + 200, 32 + 319, CursorShape::size_ns},
        {"the bottom right corner", 80 + 399, 32 + 319, CursorShape::size_nwse},
        {"the button", origin.x + 16, origin.y + 64, CursorShape::arrow},
        {"the edit field again", origin.x + 24, origin.y + 16, CursorShape::ibeam},
        {"the caption", 80 + 200, 32, CursorShape::arrow},
    };
    auto& s = env.environment().user();
    for (const Case& c : cases) {
        s.queue().inject(
            win16::user::InputEvent{win16::user::MouseEvent{win16::user::MouseEvent::Action::move,
                                                            win16::user::MouseButton::left,
                                                            {c.x, c.y},
                                                            0,
                                                            {}},
                                    s.clock().now()});
        env.run_until_idle();
        EXPECT_EQ(env.driver().cursor(), c.shape) << c.where;
    }
}

} // namespace
