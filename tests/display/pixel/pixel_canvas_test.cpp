// The pixel canvas and its system font: what gets drawn where, what is remembered as
// changed, and what the offscreen display's picture shows after a present.
#include <gtest/gtest.h>

#include "tests/support/offscreen.h"
#include "win16/display/offscreen/offscreen_driver.h"
#include "win16/display/pixel/pixel_canvas.h"

namespace {

using win16::display::Damage;
using win16::display::OffscreenDriver;
using win16::display::pixel_of;
using win16::display::PixelCanvas;
using win16::display::SystemFont;
using win16::gdi::Rect;
using win16::gdi::Size;

// One table row: the rectangles added, in order, and the list that must remain. The comparison is
// between vectors, so the order of kept matters too.
struct DamageCase {
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> kept;
};

// Rectangles that share only an edge count as touching: 0..10 and 10..20 become 0..20. In the
// bridge case the third rectangle spans x 8 to 32 and so overlaps both earlier ones, which leaves
// the single box 0..40.
TEST(PixelDamage, MergesWhatTouchesAndKeepsApartWhatDoesNot) {
    const DamageCase cases[] = {
        {"nothing drawn", {}, {}},
        {"an empty rectangle adds nothing", {Rect{5, 5, 5, 9}}, {}},
        {"two apart stay two",
         {Rect{0, 0, 10, 10}, Rect{20, 0, 30, 10}},
         {Rect{0, 0, 10, 10}, Rect{20, 0, 30, 10}}},
        {"overlapping ones merge", {Rect{0, 0, 10, 10}, Rect{5, 5, 15, 15}}, {Rect{0, 0, 15, 15}}},
        {"side by side ones merge",
         {Rect{0, 0, 10, 10}, Rect{10, 0, 20, 10}},
         {Rect{0, 0, 20, 10}}},
        {"one inside another adds nothing",
         {Rect{0, 0, 10, 10}, Rect{2, 2, 4, 4}},
         {Rect{0, 0, 10, 10}}},
        {"a bridge joins two into one",
         {Rect{0, 0, 10, 10}, Rect{30, 0, 40, 10}, Rect{8, 2, 32, 4}},
         {Rect{0, 0, 40, 10}}},
    };
    for (const DamageCase& c : cases) {
        Damage damage;
        for (const Rect& r : c.added)
            damage.add(r);
        EXPECT_EQ(damage.rects(), c.kept) << c.what;
    }
}

TEST(PixelDamage, ManyScatteredRectanglesStayFewAndCoverEverythingDrawn) {
    Damage damage;
    std::vector<Rect> added;
    for (int i = 0; i < 40; ++i) {
        // Steps of 10 with a width of 2 leave a gap between neighbours, so no two of the 40 touch
        // and the limit on the list's length has to force merges.
        added.push_back(Rect::from_size(i * 10, (i * 7) % 50, 2, 2));
        damage.add(added.back());
    }
    EXPECT_LE(damage.rects().size(), 16u);
    for (const Rect& r : added) {
        // One kept rectangle must hold the whole of r; being covered piecemeal by several does not
        // count.
        bool covered = false;
        for (const Rect& kept : damage.rects())
            covered = covered || kept.contains(r);
        EXPECT_TRUE(covered) << r.left << "," << r.top;
    }
}

class PixelCanvasTest : public ::testing::Test {
protected:
    // Declared before canvas because members are built in that order and canvas is given *font; it
    // also outlives canvas on destruction.
    std::unique_ptr<SystemFont> font = win16::test::system_font();
    PixelCanvas canvas{Size{64, 32}, *font};
};

TEST_F(PixelCanvasTest, FillDrawsOnlyInsideTheClipAndTheScreenAndRemembersThat) {
    canvas.damage().clear();
    canvas.fill(Rect{-10, -10, 100, 100}, RGB(255, 0, 0), Rect{60, 28, 70, 40});
    // Canvas pixels read as 0xRRGGBB, while a COLORREF keeps red in its low byte, so RGB(255, 0,
    // 0) comes back as 0xFF0000.
    EXPECT_EQ(canvas.at(60, 28), 0xFF0000u);
    EXPECT_EQ(canvas.at(63, 31), 0xFF0000u);
    EXPECT_EQ(canvas.at(59, 31), 0u);
    // The damage is the fill cut by the clip and the 64x32 screen: the clip's 60..70 by 28..40
    // shrinks to 60..64 by 28..32.
    EXPECT_EQ(canvas.damage().rects(), (std::vector<Rect>{Rect{60, 28, 64, 32}}));
    canvas.damage().clear();
    canvas.fill(Rect{0, 0, 10, 10}, RGB(0, 255, 0), Rect{20, 20, 30, 30});
    EXPECT_TRUE(canvas.damage().empty()) << "nothing was drawn";
    EXPECT_EQ(canvas.at(5, 5), 0u);
}

TEST_F(PixelCanvasTest, TextIsMeasuredInTheProportionalSystemFont) {
    EXPECT_EQ(font->average_width(), 8);
    EXPECT_EQ(font->height(), 16);
    EXPECT_LT(canvas.text_extent("iiii").width, canvas.text_extent("WWWW").width);
    EXPECT_EQ(canvas.text_extent("iW").width, font->advance('i') + font->advance('W'));
    EXPECT_EQ(canvas.text_extent("").width, 0);
    EXPECT_EQ(canvas.text_extent("x").height, 16);
}

TEST_F(PixelCanvasTest, TextInkStaysInsideItsBoxAndLeavesTheBackgroundWhenAskedTo) {
    const Rect all{0, 0, 64, 32};
    canvas.fill(all, RGB(255, 255, 255), all);
    // CLR_NONE asks for no background, so any pixel that is no longer white must be ink of the
    // letters.
    canvas.text(win16::gdi::Point{2, 2}, "Hi", RGB(0, 0, 0), win16::gdi::CLR_NONE, all);
    int width = canvas.text_extent("Hi").width;
    int inked = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (canvas.at(x, y) == 0xFFFFFFu)
                continue;
            ++inked;
            EXPECT_TRUE((Rect{2, 2, 2 + width, 18}.contains(win16::gdi::Point{x, y})))
                << "ink at " << x << "," << y;
        }
    }
    EXPECT_GT(inked, 10);
    // A background fills the text's whole box, below the letters too.
    canvas.text(win16::gdi::Point{30, 10}, "Hi", RGB(255, 255, 255), RGB(0, 0, 128), all);
    // The box starts at y 10 and is 16 high, so 25 is its last row, and 30 + width is the first
    // column past it.
    EXPECT_EQ(canvas.at(30 + width - 1, 25), pixel_of(RGB(0, 0, 128)));
    EXPECT_EQ(canvas.at(30 + width, 25), 0xFFFFFFu);
}

TEST(SystemFontFile, AMissingFileSaysWhichFileAndWhichPackage) {
    std::string error;
    auto font = SystemFont::open("/nonexistent/fonts/helvB12.pcf.gz", error);
    // Failure is a null font plus a message in error, with no exception thrown.
    EXPECT_EQ(font, nullptr);
    EXPECT_NE(error.find("/nonexistent/fonts/helvB12.pcf.gz"), std::string::npos) << error;
    EXPECT_NE(error.find("xfonts-75dpi"), std::string::npos) << error;
}

TEST(OffscreenPicture, ShowsWhatWasPresentedAndOnlyWhatChangedIsCopied) {
    OffscreenDriver driver(win16::test::system_font(), Size{40, 30});
    auto& canvas = driver.pixel_canvas();
    const Rect all{0, 0, 40, 30};
    canvas.fill(all, RGB(255, 255, 255), all);
    driver.present();
    long long after_first = driver.presented_pixels();
    // The first present copies the full 1200 pixels. The count is a running total, so the later
    // check subtracts this value.
    EXPECT_EQ(after_first, 40 * 30);
    canvas.fill(Rect{4, 4, 8, 6}, RGB(255, 0, 0), all);
    auto before = driver.picture();
    EXPECT_EQ(before.at(5, 5), 0xFFFFFFFFu) << "not presented yet";
    driver.present();
    auto after = driver.picture();
    // The picture's pixels have a fourth byte that the canvas's lack: red is 0xFF0000FF here and
    // 0xFF0000 there.
    EXPECT_EQ(after.at(5, 5), 0xFF0000FFu);
    EXPECT_EQ(after.at(8, 5), 0xFFFFFFFFu);
    // The fill spans x 4 to 8 and y 4 to 6 with the far edges left out, so 8 pixels are copied,
    // not 1200.
    EXPECT_EQ(driver.presented_pixels() - after_first, 4 * 2);
}

} // namespace
