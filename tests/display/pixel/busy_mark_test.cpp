// The pixel displays' busy mark: where it stands in a caption, that it turns only as often
// as its interval allows, and that it draws nothing outside its square.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/offscreen.h"
#include "win16/display/offscreen/offscreen_driver.h"
#include "win16/display/pixel/busy_mark.h"

namespace {

using win16::display::BusyMark;
using win16::display::OffscreenDriver;
using win16::display::pixel_of;
using win16::gdi::Rect;

TEST(BusyMark, TurnsInItsSquareOfTheCaptionAtMostOncePerInterval) {
    OffscreenDriver driver(win16::test::system_font(), {200, 40});
    const Rect screen{0, 0, 200, 40};
    const Rect caption{10, 5, 190, 23};
    const std::uint32_t navy = pixel_of(RGB(0, 0, 128)), white = pixel_of(RGB(255, 255, 255));
    BusyMark mark;
    mark.place_in(caption);
    ASSERT_FALSE(mark.area().empty());
    EXPECT_TRUE(caption.contains(mark.area()));
    EXPECT_GE(mark.area().left, caption.left + caption.height()) << "over the system-menu box";

    auto drawn = [&] {
        std::vector<std::uint32_t> pixels(200 * 40, navy);
        mark.draw(pixels, screen, driver.style());
        return pixels;
    };
    EXPECT_EQ(drawn(), std::vector<std::uint32_t>(200 * 40, navy)) << "hidden, it draws nothing";
    BusyMark::Clock::time_point t0{};
    mark.show(t0);
    std::vector<std::uint32_t> first = drawn();
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            std::uint32_t p = first[static_cast<std::size_t>(y * 200 + x)];
            EXPECT_TRUE(p == navy || (p == white && mark.area().contains(win16::gdi::Point{x, y})))
                << x << "," << y;
            ink += p == white;
        }
    }
    EXPECT_GE(ink, 14);
    EXPECT_FALSE(mark.tick(t0 + BusyMark::interval / 2));
    EXPECT_EQ(drawn(), first);
    EXPECT_TRUE(mark.tick(t0 + BusyMark::interval));
    EXPECT_NE(drawn(), first) << "it did not turn";
    EXPECT_FALSE(mark.tick(t0 + BusyMark::interval + BusyMark::interval / 2));

    // A caption too short for it beside the title shows none.
    BusyMark narrow;
    narrow.place_in(Rect{0, 0, 60, 18});
    EXPECT_TRUE(narrow.area().empty());
}

} // namespace
