// The MDI client's scroll bars: shown while a child lies partly outside the client area,
// with a range over the children and the view together; scrolling moves every child.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless.h"
#include "tests/user/mdi/mdi_program.h"
#include "win16/user/system.h"

namespace {

using mdi_test::MdiProgram;

class MdiScroll : public ::testing::Test {
protected:
    void SetUp() override { program.start(); }

    DWORD bars() const {
        return static_cast<DWORD>(GetWindowLong(program.client(), GWL_STYLE)) &
               (WS_HSCROLL | WS_VSCROLL);
    }
    RECT area() const {
        RECT r;
        GetClientRect(program.client(), &r);
        return r;
    }
    std::pair<int, int> range(int bar) const {
        int low = 0, high = 0;
        GetScrollRange(program.client(), bar, &low, &high);
        return {low, high};
    }
    int position(int bar) const { return GetScrollPos(program.client(), bar); }
    int left(HWND hwnd) const { return program.rect_in_parent(hwnd).left; }

    win16::test::Headless env; // 80 by 25 cells of 8 by 16 pixels
    MdiProgram program{env};
};

TEST_F(MdiScroll, AChildPartlyOutsideBringsTheBarAndScrollingMovesTheChildren) {
    RECT whole = area();
    HWND a = program.open("A", 0, 0, 0, 320, 160);
    HWND b = program.open("B", 0, 40, 32, 160, 96);
    program.pump();
    EXPECT_EQ(bars(), 0u) << "both fit";

    // A's right part hangs 200 pixels past the right edge.
    MoveWindow(a, whole.right - 120, 0, 320, 160, TRUE);
    program.pump();
    EXPECT_EQ(bars(), static_cast<DWORD>(WS_HSCROLL)) << "only across";
    EXPECT_EQ(area().right, whole.right);
    EXPECT_LT(area().bottom, whole.bottom) << "the bar takes its room";
    EXPECT_EQ(range(SB_HORZ), (std::pair{0, 200}));
    EXPECT_EQ(position(SB_HORZ), 0);

    SendMessage(program.client(), WM_HSCROLL, SB_LINEDOWN, 0);
    program.pump();
    EXPECT_EQ(left(a), whole.right - 128) << "a line is a character";
    EXPECT_EQ(left(b), 32) << "every child moves";
    // The range runs over what the children and the view cover now: nothing lies left of
    // the view, and 192 pixels of A right of it.
    EXPECT_EQ(range(SB_HORZ), (std::pair{0, 192}));
    EXPECT_EQ(position(SB_HORZ), 0);

    SendMessage(program.client(), WM_HSCROLL, SB_BOTTOM, 0);
    program.pump();
    EXPECT_EQ(program.rect_in_parent(a).right, whole.right) << "scrolled to the end, A shows";
    EXPECT_EQ(left(b), 32 - 192);
    EXPECT_EQ(bars(), static_cast<DWORD>(WS_HSCROLL)) << "B lies out of view on the left now";
    EXPECT_EQ(position(SB_HORZ), 160);

    SendMessage(program.client(), WM_HSCROLL, SB_TOP, 0);
    program.pump();
    EXPECT_EQ(left(b), 0);
    MoveWindow(a, 0, 0, 320, 160, TRUE);
    program.pump();
    EXPECT_EQ(bars(), 0u) << "all in view again";
    EXPECT_EQ(area().bottom, whole.bottom);

    // Below and to the left: both bars, the view partway along the horizontal one.
    MoveWindow(a, -48, whole.bottom - 64, 320, 160, TRUE);
    program.pump();
    EXPECT_EQ(bars(), static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(position(SB_HORZ), 48);
    EXPECT_EQ(position(SB_VERT), 0);

    SendMessage(program.client(), WM_MDIMAXIMIZE, a, 0);
    program.pump();
    EXPECT_EQ(bars(), 0u) << "a maximized child fills the client";
}

} // namespace
