// Where a window goes when the screen changes size: the pure rule, case by case.
#include <gtest/gtest.h>

#include "win16/user/screen_follow.h"

namespace {

using win16::gdi::Rect;
using win16::gdi::Size;
using win16::user::follow_screen;

// Gives follow_screen a window, the old screen and the new one, and compares the rectangle it
// returns with the one expected, going between a screen of 1600 by 800 and one of 640 by 400.
// Rectangles are left, top, right, bottom, not sizes. In each case the result must also lie wholly
// inside the new screen.
TEST(ScreenFollow, WindowsStayInsideAScreenThatShrinksOrGrows) {
    const Rect big{0, 0, 1600, 800};
    const Rect small{0, 0, 640, 400};
    const Size minimum{112, 48};
    struct Case {
        const char* what;
        Rect window, old_screen, screen, expected;
    };
    // A share scales with the screen: a left edge at 600 of 1600 goes to 240 of 640. In the last
    // case 1560 would go to 624 and leave a width of 16, so the minimum of 112 puts the edge at
    // 640 - 112 = 528.
    const Case cases[] = {
        {"a window inside the smaller screen stays",
         {16, 16, 400, 300},
         big,
         small,
         {16, 16, 400, 300}},
        {"one against the right and bottom edges stays against them, at its share",
         {16, 16, 1600, 800},
         big,
         small,
         {8, 0, 640, 400}},
        {"and grows back with the screen", {8, 16, 640, 400}, small, big, {16, 32, 1600, 800}},
        {"the right part of the screen stays the right part",
         {600, 0, 1600, 800},
         big,
         small,
         {240, 0, 640, 400}},
        {"a window beyond the new edge moves in whole",
         {700, 500, 900, 700},
         big,
         small,
         {440, 200, 640, 400}},
        {"one wider than the screen shrinks to it",
         {100, 0, 1200, 300},
         big,
         small,
         {0, 0, 640, 300}},
        {"one that did not touch the edges keeps its size",
         {8, 16, 408, 216},
         small,
         big,
         {8, 16, 408, 216}},
        {"a share too small for the minimum keeps the minimum",
         {1560, 0, 1600, 800},
         big,
         small,
         {528, 0, 640, 400}},
    };
    for (const Case& c : cases) {
        Rect got = follow_screen(c.window, c.old_screen, c.screen, minimum, Size{8, 16});
        EXPECT_EQ(got, c.expected) << c.what << ": " << got.left << "," << got.top << "-"
                                   << got.right << "," << got.bottom;
        EXPECT_TRUE(c.screen.contains(got)) << c.what;
    }
}

} // namespace
