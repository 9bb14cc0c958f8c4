// On a pixel display a window being moved or sized stays where it is while a grey outline
// follows the mouse or the keys; it goes where the outline is when the move ends, and the
// outline leaves nothing behind. The keys step a character of the system font.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/offscreen.h"
#include "win16/kernel/kernel.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

namespace {

using namespace win16::user;
using win16::user::script::run_script;
using win16::user::script::ScriptedUser;
using win16::user::script::Step;
using win16::user::script::StepHandler;
using win16::user::script::StepResult;

// Runs one window under a script whose "call" steps run C++ bodies while the move or size is still
// in progress. The bodies put mouse events in the input queue or post system commands, and later
// steps compare the window's real rectangle with the pixels on the display. Input and its check
// sit in separate steps so that the program can handle the input in between. A body wrapped by
// check reports success to the script whatever it finds, so its failures show as test expectations
// and not in the script's status.
StepHandler check(std::function<void()> body) {
    return [body = std::move(body)](ScriptedUser&, const Step&) {
        body();
        return StepResult::ok();
    };
}

std::string show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

class MoveOutline : public ::testing::Test {
protected:
    void SetUp() override {
        instance = env.environment().kernel().start_instance("TEST", nullptr);
        WNDCLASS wc{};
        wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Ends the loop in program() once the window is destroyed.
            if (message == WM_DESTROY) {
                PostQuitMessage(0);
                return 0;
            }
            return DefWindowProc(hwnd, message, wParam, lParam);
        };
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Host";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // Stores the handle in window before pumping messages, as the script's steps reach the window
    // through it. The starting rectangle is 100,100,400,300, on which the expected places below
    // are built.
    int program() {
        window = CreateWindow("Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                              0, 0, instance, nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    std::string place() {
        RECT r;
        GetWindowRect(window, &r);
        return show(r);
    }

    // Events are stamped from the system's own clock, so they carry the same time as the rest of
    // its input.
    void inject(MouseEvent::Action action, Point at) {
        auto& s = system();
        s.queue().inject(
            InputEvent{MouseEvent{action, MouseButton::left, at, 0, {}}, s.clock().now()});
    }

    // The pixels that show the desktop's colour inverted: in a band as thick as the frame
    // inside a rectangle's right edge (every other one, as a halftone inverts), or anywhere.
    int inverted_desktop(const Rect* r = nullptr) {
        // Pixels are packed with red in the top byte and opaque alpha in the lowest, and the
        // inverse must be built the same way to compare equal. A component of 0x80 becomes 0x7F.
        auto picture = env.driver().picture();
        COLORREF desktop = GetSysColor(COLOR_BACKGROUND);
        std::uint32_t inverse = ((0xFFu - GetRValue(desktop)) << 24) |
                                ((0xFFu - GetGValue(desktop)) << 16) |
                                ((0xFFu - GetBValue(desktop)) << 8) | 0xFF;
        Rect area = r != nullptr ? Rect{r->right - 4, r->top + 8, r->right, r->bottom - 8}
                                 : Rect{0, 0, picture.width, picture.height};
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += picture.at(x, y) == inverse ? 1 : 0;
        return count;
    }

    // Large enough to hold the dragged outline, whose far corner reaches 560,400.
    win16::test::Offscreen env{{640, 480}};
    HINSTANCE instance = 0;
    HWND window = 0;
};

TEST_F(MoveOutline, ACaptionDragMovesTheOutlineAndTheWindowOnRelease) {
    // Ten pixels below the window's top edge, in the caption. Dropping it 160 right and 100 down
    // takes the corner from 100,100 to 260,200.
    Point grab{250, 110};
    Point dropped{grab.x + 160, grab.y + 100};
    Rect outline = Rect::from_size(260, 200, 300, 200);
    auto r = run_script(system(), "call grab\ncall during\ncall drop\ncall after\n",
                        [&] { return program(); }, std::chrono::milliseconds(5000),
                        {{"grab", check([&] {
                              ASSERT_EQ(place(), "100,100,400,300");
                              inject(MouseEvent::Action::press, grab);
                              // A first stop that puts the outline at 300,40, so the next move has
                              // an older outline to erase.
                              inject(MouseEvent::Action::move, Point{grab.x + 200, grab.y - 60});
                              inject(MouseEvent::Action::move, dropped);
                          })},
                         {"during", check([&] {
                              EXPECT_EQ(place(), "100,100,400,300")
                                  << "the window waits for the release";
                              // The desktop under the outline's right side: half its pixels
                              // inverted.
                              int band = 4 * (outline.height() - 16);
                              EXPECT_EQ(inverted_desktop(&outline), band / 2);
                              // Its strip at x 596 to 599 lies outside the current outline, so a
                              // pixel counted there can only be left over.
                              Rect earlier = Rect::from_size(300, 40, 300, 200);
                              EXPECT_EQ(inverted_desktop(&earlier), 0)
                                  << "the outline of an earlier move is gone";
                          })},
                         {"drop", check([&] { inject(MouseEvent::Action::release, dropped); })},
                         {"after", check([&] {
                              EXPECT_EQ(place(), "260,200,560,400");
                              EXPECT_EQ(inverted_desktop(), 0) << "nothing of the outline is left";
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(MoveOutline, KeysMoveAndSizeByACharacterOfTheSystemFont) {
    // The places expected below are worked out from this step of 8 by 16, so another font size
    // stops the test here.
    Size step = system().metrics().char_size;
    ASSERT_EQ(step.width, 8);
    ASSERT_EQ(step.height, 16);
    // SC_MOVE and SC_SIZE are posted, not sent, so the step returns at once and the script can go
    // on to supply the keys. The first sizing is dropped by Escape; the second moves the right
    // edge by 8 and the bottom by 16, from 416,316 to 424,332.
    auto r = run_script(
        system(),
        "call move\nkey Right\nkey Right\nkey Down\ncall outlined\nkey Enter\ncall moved\n"
        "call size\nkey Left\nkey Left\nkey Up\nkey Escape\ncall kept\n"
        "call size\nkey Right\nkey Down\nkey Enter\ncall sized\n",
        [&] { return program(); }, std::chrono::milliseconds(5000),
        {{"move", check([&] { PostMessage(window, WM_SYSCOMMAND, SC_MOVE, 0); })},
         {"size", check([&] { PostMessage(window, WM_SYSCOMMAND, SC_SIZE, 0); })},
         {"outlined", check([&] {
              EXPECT_EQ(place(), "100,100,400,300");
              // Two steps right and one down are 16 pixels each way, which puts the outline's
              // right strip at x 412 to 415, just past the unmoved window's edge at 400 and so
              // over the desktop.
              Rect outline = Rect::from_size(116, 116, 300, 200);
              EXPECT_GT(inverted_desktop(&outline), 0);
          })},
         {"moved", check([&] {
              EXPECT_EQ(place(), "116,116,416,316");
              EXPECT_EQ(inverted_desktop(), 0);
          })},
         {"kept", check([&] { EXPECT_EQ(place(), "116,116,416,316") << "Escape"; })},
         {"sized", check([&] { EXPECT_EQ(place(), "116,116,424,332"); })}});
    EXPECT_EQ(r.status, 0) << r.report;
}

} // namespace
