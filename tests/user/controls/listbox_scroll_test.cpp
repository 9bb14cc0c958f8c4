// A long list scrolls by its scroll bar's arrows and thumb, by the wheel and by the keys;
// the first letter of an entry goes to it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless.h"
#include "win16/script/scripted_user.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"

namespace {

using namespace win16::user;

// Fills a list with fifty entries, five of them in view, then works it with injected mouse and key
// events and reads back its top or selected index. Mouse events carry screen points, taken from
// the view of the list's scroll bar or from its window rectangle. Events wait in the queue until
// run_until_idle has them handled, so a result is read only after that call.
class ListScroll : public ::testing::Test {
protected:
    void SetUp() override {
        host = CreateWindow("static", "host", WS_POPUP | WS_VISIBLE, 0, 0, 320, 200, 0, 0,
                            env.instance(), nullptr);
        // 112 pixels are seven rows of sixteen; the border takes the first and the last, which
        // leaves the five rows the tests count on.
        list = CreateWindow("listbox", nullptr,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0, 0, 160,
                            112, host, static_cast<HMENU>(7), env.instance(), nullptr);
        // Without LBS_SORT the entries keep the order they are added in, so "zebra 30" has index
        // 30, and it alone begins with z.
        for (int i = 0; i < 50; ++i) {
            std::string text = (i == 30 ? "zebra " : "item ") + std::to_string(i);
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        env.run_until_idle();
    }
    int top() { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)); }
    // Read anew after a scroll, because the thumb's place changes with the top entry.
    ScrollBarView bar() { return scroll_bar_view(system(), list, SB_VERT); }
    void press(Point at) {
        auto& s = system();
        for (auto action : {MouseEvent::Action::press, MouseEvent::Action::release})
            s.queue().inject(
                InputEvent{MouseEvent{action, MouseButton::left, at, 0, {}}, s.clock().now()});
        env.run_until_idle();
    }

    win16::test::Headless env;
    HWND host = 0, list = 0;
};

TEST_F(ListScroll, ArrowsTrackAndThumbMoveWhatIsShown) {
    ASSERT_EQ(top(), 0);
    press(bar().forward_arrow.origin());
    EXPECT_EQ(top(), 1) << "the down arrow shows the next entry";
    press(bar().back_arrow.origin());
    EXPECT_EQ(top(), 0);
    ScrollBarView parts = bar();
    // The track's bottom lies just past its last row, so sixteen pixels less hits that row, well
    // below a thumb that is still near the top.
    press(Point{parts.track.left, parts.track.bottom - 16});
    EXPECT_GT(top(), 1) << "a press on the track below the thumb pages down";
    // Dragging the thumb to the end of the track shows the last page.
    parts = bar();
    auto& s = system();
    Point thumb = parts.thumb.origin();
    Point end{thumb.x, parts.track.bottom - 16};
    s.queue().inject(InputEvent{
        MouseEvent{MouseEvent::Action::press, MouseButton::left, thumb, 0, {}}, s.clock().now()});
    s.queue().inject(InputEvent{MouseEvent{MouseEvent::Action::move, MouseButton::left, end, 0, {}},
                                s.clock().now()});
    s.queue().inject(InputEvent{
        MouseEvent{MouseEvent::Action::release, MouseButton::left, end, 0, {}}, s.clock().now()});
    env.run_until_idle();
    EXPECT_EQ(top(), 50 - 5) << "five rows show; the last of fifty ends the list";
}

TEST_F(ListScroll, WheelAndKeysScrollAndTheFirstLetterFinds) {
    RECT r;
    GetWindowRect(list, &r);
    auto& s = system();
    // The point is one cell in from the window's corner, inside the border. The list gets the
    // focus only after this step.
    s.queue().inject(InputEvent{
        MouseEvent{MouseEvent::Action::wheel, MouseButton::left, {r.left + 8, r.top + 16}, -1, {}},
        s.clock().now()});
    env.run_until_idle();
    EXPECT_EQ(top(), 3) << "a notch towards the user shows three entries further";
    SetFocus(list);
    s.queue().inject(InputEvent{KeyEvent{'Z', 'z', {}}, s.clock().now()});
    env.run_until_idle();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 30);
    // With five rows in view, entry 30 shows when the top index is from 26 to 30; this check and
    // the next hold both ends.
    EXPECT_LE(top(), 30);
    EXPECT_GT(top() + 5, 30) << "the entry found is shown";
    s.queue().inject(InputEvent{KeyEvent{VK_END, 0, {}}, s.clock().now()});
    env.run_until_idle();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 49);
}

} // namespace
