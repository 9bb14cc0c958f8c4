// A list's scroll bar shows only while its items do not fit, on a display of cells and on
// one of pixels, and a multi-column list shows the column its right edge cuts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/support/headless.h"
#include "tests/support/offscreen.h"
#include "win16/kernel/kernel.h"
#include "win16/user/system.h"

namespace {

using namespace win16::user;

// The same lists on either display.
class Screen {
public:
    explicit Screen(bool pixels) {
        if (pixels) {
            offscreen_ = std::make_unique<win16::test::Offscreen>(win16::gdi::Size{640, 480});
            instance_ = offscreen_->environment().kernel().start_instance("TEST", nullptr);
        } else {
            headless_ = std::make_unique<win16::test::Headless>(80, 30);
            instance_ = headless_->instance();
        }
    }
    HINSTANCE instance() const { return instance_; }
    void run_until_idle() {
        if (headless_) {
            headless_->run_until_idle();
            return;
        }
        MSG msg;
        while (system().queue().next_message(msg, 0, 0, 0, true, false)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        offscreen_->driver().present();
    }
    win16::gdi::RgbaImage picture() { return offscreen_->driver().picture(); }
    bool pixels() const { return offscreen_ != nullptr; }
    std::string text() { return headless_->screen(); }

private:
    std::unique_ptr<win16::test::Headless> headless_;
    std::unique_ptr<win16::test::Offscreen> offscreen_;
    HINSTANCE instance_ = 0;
};

RECT client_of(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

void fill(HWND list, int count) {
    for (int i = 0; i < count; ++i) {
        std::string text = "entry " + std::to_string(i);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

struct BarCase {
    const char* name;
    DWORD style;     // the list's own style besides WS_CHILD | WS_VISIBLE | WS_BORDER
    bool pixels;     // on the offscreen display, else headless cells
    int overflowing; // entries that do not fit the list
    bool vertical;   // which side the bar takes room from
};

class ListBars : public ::testing::TestWithParam<BarCase> {};

// Whether the list shows its bar. On pixels the bar takes room from the client area (and
// none across); on cells it stands in the list's border, where its arrows show.
bool shows_bar(Screen& screen, HWND list, HWND bare, bool vertical) {
    screen.run_until_idle();
    bool styled = (GetWindowLong(list, GWL_STYLE) & (vertical ? WS_VSCROLL : WS_HSCROLL)) != 0;
    if (!screen.pixels()) {
        bool arrows = screen.text().find(vertical ? "\u25B2" : "\u25C4") != std::string::npos;
        EXPECT_EQ(arrows, styled) << screen.text();
        return arrows;
    }
    RECT got = client_of(list), whole = client_of(bare);
    bool narrower = vertical ? got.right < whole.right : got.bottom < whole.bottom;
    EXPECT_EQ(vertical ? got.bottom : got.right, vertical ? whole.bottom : whole.right)
        << "no room is taken across";
    EXPECT_EQ(narrower, styled);
    return narrower;
}

TEST_P(ListBars, TheBarShowsWhileTheEntriesOverflowAndGoesWhenTheyFit) {
    const BarCase& c = GetParam();
    Screen screen(c.pixels);
    HWND host = CreateWindow("static", "host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0,
                             screen.instance(), nullptr);
    DWORD base = WS_CHILD | WS_VISIBLE | WS_BORDER;
    // The same list without any bar: the client area a list shows when it needs none.
    HWND bare = CreateWindow("listbox", nullptr, base | (c.style & LBS_MULTICOLUMN), 0, 0, 320, 160,
                             host, static_cast<HMENU>(1), screen.instance(), nullptr);
    HWND list = CreateWindow("listbox", nullptr, base | c.style, 0, 200, 320, 160, host,
                             static_cast<HMENU>(2), screen.instance(), nullptr);
    EXPECT_FALSE(shows_bar(screen, list, bare, c.vertical)) << "empty";
    fill(list, 3);
    EXPECT_FALSE(shows_bar(screen, list, bare, c.vertical)) << "three entries fit";
    fill(list, c.overflowing - 3);
    EXPECT_TRUE(shows_bar(screen, list, bare, c.vertical)) << "too many to fit";
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & (c.vertical ? WS_HSCROLL : WS_VSCROLL))
        << "the other bar has no use";

    // Scrolled to the end, then emptied down to what fits: the bar goes and the list shows
    // from its first entry.
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(c.overflowing - 1), 0);
    while (SendMessage(list, LB_GETCOUNT, 0, 0) > 2)
        SendMessage(list, LB_DELETESTRING, 0, 0);
    EXPECT_FALSE(shows_bar(screen, list, bare, c.vertical)) << "two entries fit again";
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);

    fill(list, c.overflowing);
    EXPECT_TRUE(shows_bar(screen, list, bare, c.vertical)) << "and it comes back";
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(shows_bar(screen, list, bare, c.vertical)) << "reset";
}

// 160 pixels of list: nine or ten rows of sixteen pixels, or eight cells and a border;
// 320 across: two whole columns of 128 and part of a third.
INSTANTIATE_TEST_SUITE_P(
    BothDisplays, ListBars,
    ::testing::Values(BarCase{"OneColumnCells", WS_VSCROLL, false, 12, true},
                      BarCase{"OneColumnPixels", WS_VSCROLL, true, 12, true},
                      BarCase{"ManyColumnsCells", WS_HSCROLL | LBS_MULTICOLUMN, false, 30, false},
                      BarCase{"BothBarsManyColumnsCells", WS_VSCROLL | WS_HSCROLL | LBS_MULTICOLUMN,
                              false, 30, false},
                      BarCase{"ManyColumnsPixels", WS_HSCROLL | LBS_MULTICOLUMN, true, 30, false},
                      BarCase{"BothBarsOneColumnPixels", WS_VSCROLL | WS_HSCROLL, true, 12, true}),
    [](const ::testing::TestParamInfo<BarCase>& param) { return std::string(param.param.name); });

TEST(ListBarsKept, DisableNoScrollKeepsTheBarWhenTheEntriesFit) {
    for (bool pixels : {false, true}) {
        Screen screen(pixels);
        HWND host = CreateWindow("static", "host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0,
                                 screen.instance(), nullptr);
        HWND bare = CreateWindow("listbox", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 320,
                                 160, host, static_cast<HMENU>(1), screen.instance(), nullptr);
        HWND list =
            CreateWindow("listbox", nullptr,
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_DISABLENOSCROLL, 0,
                         200, 320, 160, host, static_cast<HMENU>(2), screen.instance(), nullptr);
        fill(list, 2);
        screen.run_until_idle();
        EXPECT_TRUE(shows_bar(screen, list, bare, true)) << (pixels ? "pixels" : "cells");
    }
}

TEST(ListColumns, TheColumnTheEdgeCutsShowsAndScrollingMovesByWholeColumns) {
    Screen screen(true);
    HWND host = CreateWindow("static", "host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0,
                             screen.instance(), nullptr);
    // Two whole columns of 128 pixels and 62 of a third; the entries fill many more.
    HWND list = CreateWindow("listbox", nullptr,
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | LBS_MULTICOLUMN, 0, 0,
                             320, 160, host, static_cast<HMENU>(2), screen.instance(), nullptr);
    fill(list, 100);
    screen.run_until_idle();
    RECT client = client_of(list);
    int rows = client.bottom / 16;
    ASSERT_GT(rows, 0);
    int columns = (100 + rows - 1) / rows;
    auto picture = screen.picture();
    // The list's client area starts inside its one-pixel border.
    auto text_pixels = [&](int from, int to) {
        int dark = 0;
        for (int y = 1; y < 1 + rows * 16; ++y)
            for (int x = 1 + from; x < 1 + to; ++x)
                dark += (picture.at(x, y) >> 8) == 0 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(text_pixels(0, 128), 0) << "the first column";
    EXPECT_GT(text_pixels(256, client.right), 0) << "the cut column shows its entries' start";

    SendMessage(list, WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), rows) << "one whole column on";
    SendMessage(list, WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), rows * (columns - 2))
        << "the last two columns, whole";
}

} // namespace
