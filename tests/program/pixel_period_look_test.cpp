// Zelvan on the offscreen pixel display as that desktop drew it: text in solid pixels of a
// bold face, message boxes whose buttons hold their labels, focus rectangles and underlines
// whole, and their icons drawn complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/program/zelvan_run.h"
#include "tests/support/offscreen.h"
#include "win16/dos/disk.h"
#include "win16/help/help_engine.h"
#include "win16/user/system.h"

namespace {

using namespace zelvan_test;
using win16::gdi::RgbaImage;
using win16::test::Offscreen;
using win16::test::TempDir;

using win16::test::shown_colour;

// The right and bottom edges are exclusive, and an empty rectangle gives an empty set. Comparing
// the set for equality catches both a colour too many and a colour that is missing.
std::set<std::uint32_t> colours_in(const RgbaImage& image, const RECT& r) {
    std::set<std::uint32_t> out;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            out.insert(image.at(x, y));
    return out;
}

// How often each width of a horizontal run of a colour occurs in a rectangle.
std::map<int, int> run_widths(const RgbaImage& image, const RECT& r, std::uint32_t ink) {
    std::map<int, int> widths;
    for (int y = r.top; y < r.bottom; ++y) {
        // Starts anew on each row, so a run never continues from one row into the next.
        int run = 0;
        // Goes one step past the last column so that a run touching the right edge is still
        // counted. The test x < r.right comes first in the condition, so the pixel outside is not
        // read. A row of ink, ink, paper, ink counts one run of 2 and one run of 1.
        for (int x = r.left; x <= r.right; ++x) {
            if (x < r.right && image.at(x, y) == ink) {
                ++run;
            } else if (run > 0) {
                ++widths[run];
                run = 0;
            }
        }
    }
    return widths;
}

// The map is walked from narrow to wide and only a higher count replaces the best, so on a tie the
// narrower width wins. Starting from -1 lets the first entry in; an empty map gives 0.
int most_common(const std::map<int, int>& widths) {
    int best = 0, seen = -1;
    for (const auto& [width, n] : widths) {
        if (n > seen) {
            best = width;
            seen = n;
        }
    }
    return best;
}

// The windows of a `dump`, by class and text: their rectangles on the screen.
std::map<std::string, RECT> dumped(const std::string& transcript) {
    std::map<std::string, RECT> out;
    // Used with regex_search, so the indentation before the class and the client rectangle after
    // the size need no pattern of their own. The id is matched but not kept.
    std::regex line(R"re((\S+) -?\d+ "([^"]*)" (-?\d+),(-?\d+) (\d+)x(\d+))re");
    std::istringstream in(transcript);
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (!std::regex_search(text, m, line))
            continue;
        int x = std::stoi(m[3]), y = std::stoi(m[4]);
        // The key is the class, a space and the text, as in "button OK"; a window without text has
        // a key that ends in the space. Windows with the same class and text share one key, and
        // the last one in the dump stays.
        out[m[1].str() + " " + m[2].str()] = RECT{x, y, x + std::stoi(m[5]), y + std::stoi(m[6])};
    }
    return out;
}

// Two temporary directories serving as C: and D:, with one file in C:\WORK. The tests declare it
// before their Offscreen, so it is destroyed after it and the directories outlast the display that
// maps them.
struct Scene {
    TempDir c, d;
    Scene() {
        std::filesystem::create_directory(c.path() / "WORK");
        std::ofstream(c.path() / "WORK" / "a.txt") << "a";
    }
    std::vector<std::string> drives() const {
        return {"C:=" + c.path().string(), "D:=" + d.path().string()};
    }
    std::string work() const { return (c.path() / "WORK").string(); }
};

// The two regions are checked twice: for holding exactly two colours, and for the width of the
// strokes in the text colour.
TEST(PeriodLook, CaptionAndMenuBarTextIsSolidPixelsOfABoldFace) {
    Scene scene;
    Offscreen env({800, 600}, scene.drives(), scene.work());
    std::optional<RgbaImage> image;
    // The picture has to be taken by a callback in the middle of the script, since the run only
    // returns after Zelvan has exited. It is kept in image and examined afterwards.
    auto r = run_zelvan(env.environment(), "call look\nmenu \"&File\" \"E&xit\"\nexpect exit 0\n",
                        {{"look", check([&] {
                              env.driver().present();
                              image = env.driver().picture();
                          })}});
    ASSERT_EQ(r.status, 0) << r.report;
    ASSERT_TRUE(image);
    // Taken from the system metrics so that the regions below follow the frame and caption sizes
    // in force. The bar's region assumes that the main window spans the 800 pixels of the display.
    const int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
    // The middle of the caption, where its text stands, and the bar below it.
    RECT title{200, frame + 1, 600, frame + caption - 2};
    RECT bar{frame, frame + caption, 800 - frame,
             frame + caption + GetSystemMetrics(SM_CYMENU) - 1};
    // Exactly these two colours must occur: a blended pixel at a letter's edge would add a third,
    // and a caption without its text would leave only one.
    EXPECT_EQ(colours_in(*image, title), (std::set<std::uint32_t>{shown_colour(COLOR_ACTIVECAPTION),
                                                                  shown_colour(COLOR_CAPTIONTEXT)}))
        << "the caption's text has colours between its own and the caption's";
    EXPECT_EQ(colours_in(*image, bar),
              (std::set<std::uint32_t>{shown_colour(COLOR_MENU), shown_colour(COLOR_MENUTEXT)}))
        << "the menu bar's text has colours between its own and the bar's";
    // Vertical strokes two pixels wide: that width is the commonest run of ink across a row.
    EXPECT_EQ(most_common(run_widths(*image, title, shown_colour(COLOR_CAPTIONTEXT))), 2);
    EXPECT_EQ(most_common(run_widths(*image, bar, shown_colour(COLOR_MENUTEXT))), 2);
}

// The sizes come from a dump and not from pixels: the box and its two buttons are looked up by
// class and text and compared as screen rectangles.
TEST(PeriodLook, AMessageBoxsButtonsHoldTheirLabelsAndTheBoxGrowsToFitThem) {
    Scene scene;
    Offscreen env({800, 600}, scene.drives(), scene.work());
    // The box is dumped while it is open, then answered with Cancel, so that the script can go on
    // to the menu and leave normally.
    auto r = run_zelvan(env.environment(),
                        "menu \"&File\" \"&Window\"\nclick #12 \"a.txt\"\nmenu \"&File\" "
                        "\"&Delete\"\nexpect box \"Are you sure?\" \"DELETE\"\ndump\nanswer "
                        "Cancel\nmenu \"&File\" \"E&xit\"\nexpect exit 0\n");
    ASSERT_EQ(r.status, 0) << r.report;
    std::map<std::string, RECT> windows = dumped(r.transcript);
    // Has to come before the lookup, because operator[] on a missing key would insert an empty
    // rectangle and the checks below would then judge that.
    ASSERT_TRUE(windows.count("#32770 DELETE")) << r.transcript;
    RECT box = windows["#32770 DELETE"];
    for (const char* name : {"button OK", "button Cancel"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(windows.count(name)) << r.transcript;
        RECT b = windows[name];
        EXPECT_GE(b.bottom - b.top, 24);
        EXPECT_GE(b.right - b.left, 80);
        // Inside the box, clear of its frame by more than the frame is wide.
        EXPECT_GT(b.left, box.left + 8);
        // The top is measured against the caption's height, as the caption takes up more of that
        // side than the frame alone.
        EXPECT_GT(b.top, box.top + GetSystemMetrics(SM_CYCAPTION));
        EXPECT_LT(b.bottom, box.bottom - 8);
    }
}

// Plays the steps, looks at the picture where they end, then leaves Zelvan.
void look_after(const std::string& steps, const std::function<void(const RgbaImage&)>& look,
                const std::string& after = "") {
    Scene scene;
    Offscreen env({800, 600}, scene.drives(), scene.work());
    // Shows that the callback really ran; without it a script that never reached the look would go
    // unnoticed. A failed ASSERT inside look returns from look alone, so this is still set and the
    // script goes on to its end.
    bool looked = false;
    auto r = run_zelvan(env.environment(),
                        steps + "call look\n" + after + "menu \"&File\" \"E&xit\"\nexpect exit 0\n",
                        {{"look", check([&] {
                              // The display is brought up to date first, so that the picture holds
                              // what the steps have just drawn.
                              env.driver().present();
                              look(env.driver().picture());
                              looked = true;
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(looked);
}

TEST(PeriodLook, TheMinimizedFrameStandsOnTheDesktopNotOnAWhiteBox) {
    // The restoring steps are given as the after part because the closing steps choose File, Exit
    // from the menu bar, which a minimized window does not show.
    look_after(
        "key Alt+Space\nchoose \"Mi&nimize\"\n",
        [](const RgbaImage& image) {
            HWND frame = FindWindow(nullptr, "Zelvan");
            ASSERT_TRUE(IsIconic(frame));
            RECT r;
            GetWindowRect(frame, &r);
            // Beside the 32-pixel image and above the title, only the desktop shows.
            RECT beside{r.left, r.top, r.left + 8, r.top + 32};
            int area = (beside.right - beside.left) * (beside.bottom - beside.top);
            // The probed strip is 8 by 32 pixels, and one pixel of another colour in it makes the
            // sets differ.
            EXPECT_EQ(colours_in(image, beside),
                      (std::set<std::uint32_t>{shown_colour(COLOR_BACKGROUND)}));
            EXPECT_GT(area, 0);
        },
        "key Alt+Space\nchoose \"&Restore\"\n");
}

// Counts pixels in the caption's text colour in one part of the directory window's caption, once
// from inside the copy and once after it.
TEST(PeriodLook, ATurningMarkShowsInTheCaptionWhileAFileIsCopiedAndGoesAfter) {
    Scene scene;
    {
        // The inner block closes the stream before Zelvan starts, so the whole 2 MiB (32 blocks of
        // 64 KiB) are on disk when the copy begins.
        std::ofstream big(scene.c.path() / "WORK" / "big.dat", std::ios::binary);
        std::string block(64 * 1024, 'z');
        for (int i = 0; i < 32; ++i)
            big << block;
    }
    Offscreen env({800, 600}, scene.drives(), scene.work());
    // Right of the directory window's system-menu box, where its title never reaches.
    auto mark_area = [] {
        // Worked out anew at each call from the window's current place. With a frame of 4, a
        // caption height of 20 and the window's left edge at 0, the area runs from x 24 to 52,
        // that is from one box width inside the frame for a box width and 8 pixels.
        RECT r;
        GetWindowRect(directory_window("C:\\WORK"), &r);
        const int top = r.top + GetSystemMetrics(SM_CYFRAME), bar = GetSystemMetrics(SM_CYCAPTION);
        return RECT{r.left + GetSystemMetrics(SM_CXFRAME) + bar, top,
                    r.left + GetSystemMetrics(SM_CXFRAME) + 2 * bar + 8, top + bar - 1};
    };
    auto marked = [&](const RgbaImage& image) {
        // Width times count, added up, is the number of pixels in that colour: five runs of 2 and
        // one of 3 make 13.
        std::map<int, int> runs = run_widths(image, mark_area(), shown_colour(COLOR_CAPTIONTEXT));
        int n = 0;
        for (const auto& [width, count] : runs)
            n += width * count;
        return n;
    };
    // The value -1 means no picture was taken yet. Only the first tick takes one, and if no tick
    // comes at all the value stays -1 and fails the check for at least 14 pixels.
    int during = -1;
    env.environment().disk().set_io_tick([&] {
        if (during < 0) {
            env.driver().present();
            during = marked(env.driver().picture());
        }
    });
    // Starts at -1 so that a callback that never ran cannot pass for a caption without a mark,
    // which is 0.
    int after = -1;
    // The list is checked before the second look, which places that look after the copy dialog has
    // done its work and the directory window shows its files again.
    auto r =
        run_zelvan(env.environment(),
                   "menu \"&File\" \"&Window\"\nclick #12 \"big.dat\"\nmenu \"&File\" \"&Copy\"\n"
                   "expect dialog \"Copy files\"\nset #113 \"D:\\\"\nclick \"OK\"\n"
                   "expect list #12 \"a.txt\" \"big.dat\"\ncall after\nmenu \"&File\" "
                   "\"E&xit\"\nexpect exit 0\n",
                   {{"after", check([&] {
                         env.driver().present();
                         after = marked(env.driver().picture());
                     })}});
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_GE(during, 14) << "no mark in the caption while the copy ran";
    EXPECT_EQ(after, 0) << "the mark stays after the copy";
}

// The window layout is read from the dump and the underlines from the picture, both made at the
// same point of the script.
TEST(PeriodLook, TheHelpWindowHasItsRowOfButtonsOverTheTextAndItsJumpsUnderlined) {
    Scene scene;
    Offscreen env({800, 600}, scene.drives(), scene.work());
    const char* source = std::getenv("ZELVAN_SOURCE_DIR");
    // Must stop the test here, since building a path from a null pointer is undefined.
    ASSERT_NE(source, nullptr) << "the tests run with ZELVAN_SOURCE_DIR set";
    // The library has to be set before the run, as the script opens the help from the menu.
    env.environment().help().set_library({std::filesystem::path(source) / "zelvan" / "help"});
    std::optional<RgbaImage> image;
    auto r = run_zelvan(env.environment(),
                        "menu \"&Help\" \"&Help on Zelvan\"\nexpect window \"Zelvan Help\"\n"
                        "dump\ncall look\nmenu \"&File\" \"E&xit\"\nexpect exit 0\n",
                        {{"look", check([&] {
                              env.driver().present();
                              image = env.driver().picture();
                          })}});
    ASSERT_EQ(r.status, 0) << r.report;
    std::map<std::string, RECT> windows = dumped(r.transcript);
    ASSERT_TRUE(windows.count("HelpTopic ")) << r.transcript;
    RECT pane = windows["HelpTopic "];
    // Holds the left edge of the button before. Each button must start further right, so the order
    // of the names in the loop is the order asked for on the screen; -1 lets the first one stand
    // at the very edge.
    int left = -1;
    for (const char* name :
         {"button &Contents", "button &Search", "button &Back", "button His&tory"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(windows.count(name)) << r.transcript;
        RECT b = windows[name];
        EXPECT_GE(b.bottom - b.top, 24);
        EXPECT_GT(b.left, left) << "left to right";
        EXPECT_LE(b.bottom, pane.top) << "over the text";
        EXPECT_GE(b.left, pane.left);
        left = b.left;
    }
    // The contents' jumps: under each, a line of their colour as long as a word at least.
    ASSERT_TRUE(image);
    std::map<int, int> runs = run_widths(*image, pane, 0x008000FFu);
    // Only runs of 40 pixels or more are counted. Strokes of letters are far narrower, so the
    // jumps' own text in the same colour does not add to the number.
    int lines = 0;
    // A map of {2: 90, 56: 3, 80: 2} gives 5: the 90 short runs add nothing and the two long
    // widths add their counts.
    for (const auto& [width, count] : runs)
        lines += width >= 40 ? count : 0;
    EXPECT_GE(lines, 5) << "the jumps are not underlined";
}

} // namespace
