// The pointer shapes sent to terminals, and the busy mark's pace.
#include <gtest/gtest.h>

#include "win16/display/tty/tty_cursor.h"

namespace {

using namespace win16::display::tty;
using std::chrono::milliseconds;

TEST(TtyCursor, PointerShapesAsXtermNamesThem) {
    EXPECT_EQ(pointer_sequence(pointer_name(win16::gdi::CursorShape::wait)), "\x1b]22;watch\a");
    EXPECT_EQ(pointer_name(win16::gdi::CursorShape::arrow), "left_ptr");
    EXPECT_EQ(pointer_name(win16::gdi::CursorShape::ibeam), "xterm");
    EXPECT_EQ(pointer_name(win16::gdi::CursorShape::size_we), "sb_h_double_arrow");
}

TEST(TtyCursor, OnlyTerminalsThatParseOscGetPointerShapes) {
    for (const char* name : {"xterm", "xterm-256color", "kitty", "foot", "tmux-256color", "screen",
                             "rxvt-unicode-256color", "st-256color", "alacritty"})
        EXPECT_TRUE(takes_pointer_shapes(name)) << name;
    // The Linux console prints an OSC it does not know; so might anything unheard of.
    for (const char* name : {"linux", "vt100", "dumb", "ansi", "sun"})
        EXPECT_FALSE(takes_pointer_shapes(name)) << name;
}

TEST(TtyCursor, BusyMarkMovesAtMostEveryInterval) {
    BusyMark mark;
    const BusyMark::Clock::time_point t0{};
    EXPECT_FALSE(mark.tick(t0 + milliseconds(500))); // hidden: nothing to move
    mark.show(t0);
    const char32_t first = mark.glyph();
    EXPECT_FALSE(mark.tick(t0 + milliseconds(1)));
    EXPECT_FALSE(mark.tick(t0 + milliseconds(99)));
    EXPECT_EQ(mark.glyph(), first);
    EXPECT_TRUE(mark.tick(t0 + milliseconds(100)));
    EXPECT_NE(mark.glyph(), first);
    // The interval counts from the last move, not from a fixed beat.
    EXPECT_FALSE(mark.tick(t0 + milliseconds(150)));
    EXPECT_TRUE(mark.tick(t0 + milliseconds(200)));
    mark.hide();
    EXPECT_FALSE(mark.visible());
    EXPECT_FALSE(mark.tick(t0 + milliseconds(1000)));
}

} // namespace
