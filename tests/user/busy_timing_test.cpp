// The busy mark's pace, which every display draws by: when it shows, when it moves on, and
// the frame it starts from each time it shows.
#include <gtest/gtest.h>

#include "win16/user/busy_timing.h"

namespace {

using std::chrono::milliseconds;
using win16::gdi::CursorShape;
using win16::user::BusyTiming;

TEST(BusyTiming, ShowsWithTheWaitCursorAndMovesOnOncePerIntervalFromItsLastMove) {
    enum class Step { shape, tick };
    struct Case {
        Step step;
        int at_ms;
        CursorShape shape; // for Step::shape
        bool changed;      // follow() showed or hid; tick() moved on
        bool visible;
        unsigned frame;
    };
    constexpr auto arrow = CursorShape::arrow, wait = CursorShape::wait;
    const Case cases[] = {
        {Step::tick, 500, arrow, false, false, 0}, // hidden: nothing to move
        {Step::shape, 1000, arrow, false, false, 0},
        {Step::shape, 1000, wait, true, true, 0},
        {Step::tick, 1001, arrow, false, true, 0},
        {Step::tick, 1099, arrow, false, true, 0},
        {Step::tick, 1100, arrow, true, true, 1},
        {Step::shape, 1120, wait, false, true, 1}, // the wait cursor again: no new start
        {Step::tick, 1150, arrow, false, true, 1}, // counts from the last move, not a beat
        {Step::tick, 1260, arrow, true, true, 2},
        {Step::tick, 1500, arrow, true, true, 3}, // a late tick moves on one frame only
        {Step::shape, 1510, CursorShape::ibeam, true, false, 3},
        {Step::tick, 2000, arrow, false, false, 3},
        {Step::shape, 3000, wait, true, true, 0}, // shown again: from its first frame
        {Step::tick, 3050, arrow, false, true, 0},
        {Step::tick, 3100, arrow, true, true, 1},
    };
    BusyTiming timing;
    for (const Case& c : cases) {
        const BusyTiming::Clock::time_point now{milliseconds(c.at_ms)};
        const bool changed = c.step == Step::shape ? timing.follow(c.shape, now) : timing.tick(now);
        EXPECT_EQ(changed, c.changed) << "at " << c.at_ms;
        EXPECT_EQ(timing.visible(), c.visible) << "at " << c.at_ms;
        EXPECT_EQ(timing.frame(), c.frame) << "at " << c.at_ms;
    }
}

} // namespace
