// The scripted user's screenshot step: a PNG of the screen on a pixel display, refused
// with a reason on a display of cells.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/program/zelvan_run.h"
#include "tests/support/offscreen.h"

namespace {

using namespace zelvan_test;
using win16::test::Headless;
using win16::test::Offscreen;
using win16::test::TempDir;

TEST(Screenshot, APixelDisplayWritesThePictureAsAPngFile) {
    TempDir c, out;
    Offscreen env({640, 480}, {"C:=" + c.path().string()}, c.path().string());
    std::string file = (out.path() / "frame.png").string();
    auto r = run_zelvan(env.environment(),
                        "screenshot \"" + file + "\"\nmenu \"&File\" \"E&xit\"\nexpect exit 0\n");
    ASSERT_EQ(r.status, 0) << r.report;
    auto image = win16::gdi::read_png_file(file);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 480);
    // The frame's caption runs across the top, in the active caption's colour.
    std::uint32_t want = win16::test::shown_colour(COLOR_ACTIVECAPTION);
    EXPECT_EQ(image->at(100, 8), want);
    EXPECT_EQ(image->at(540, 8), want);
}

TEST(Screenshot, ADisplayOfCellsRefusesItAndWritesNothing) {
    TempDir c, out;
    Headless env(80, 25, {"C:=" + c.path().string()}, c.path().string());
    std::string file = (out.path() / "frame.png").string();
    auto r = run_zelvan(env, "screenshot \"" + file + "\"\n");
    EXPECT_TRUE(r.failed);
    EXPECT_NE(r.report.find("a screenshot needs a pixel display"), std::string::npos) << r.report;
    // The refusal must come before the file is created, so not even an empty one is left.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Screenshot, AFileThatCannotBeWrittenFailsTheStepSayingWhy) {
    TempDir c;
    Offscreen env({640, 480}, {"C:=" + c.path().string()}, c.path().string());
    auto r = run_zelvan(env.environment(), "screenshot \"/nonexistent-folder/frame.png\"\n");
    EXPECT_TRUE(r.failed);
    EXPECT_NE(r.report.find("/nonexistent-folder/frame.png"), std::string::npos) << r.report;
}

} // namespace
