// Zelvan on the offscreen pixel display, looked at as a person sees it: pixels of the
// picture where a fault would show (a caption's activity, a selected row, a greyed menu
// item, the hourglass while a file is copied).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/program/zelvan_run.h"
#include "tests/support/offscreen.h"
#include "win16/display/pixel/pixel_cursors.h"
#include "win16/dos/disk.h"

namespace {

using namespace zelvan_test;
using win16::gdi::RgbaImage;
using win16::test::Offscreen;
using win16::test::TempDir;

using win16::test::shown_colour;

// Brings the display up to date before it copies the picture, so a caller sees what was drawn up
// to this moment. It is called from script callbacks and from the disk's tick, while Zelvan is
// still running.
RgbaImage picture(Offscreen& env) {
    env.driver().present();
    return env.driver().picture();
}

// How many pixels of a rectangle of the picture are of a colour.
int count(const RgbaImage& image, const RECT& r, std::uint32_t colour) {
    // The comparison adds 1 for a match and 0 otherwise. The right and bottom edges are exclusive,
    // so a rectangle filled with the colour gives exactly its width times its height; the tests
    // below compare with that area.
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += image.at(x, y) == colour;
    return n;
}

// The windows of a class that show.
std::vector<HWND> shown_of_class(const char* cls) {
    // Keeps the order of windows_of_class and leaves hidden windows out, so that a count of the
    // result is a count of what can be seen.
    std::vector<HWND> out;
    for (HWND w : windows_of_class(cls)) {
        if (IsWindowVisible(w))
            out.push_back(w);
    }
    return out;
}

// Holds the directories behind C: and D:. It is declared before the Offscreen where it is used, so
// the directories outlast the display that maps them.
struct Scene {
    TempDir c, d;
    // a.txt and b.txt, and a third file whose name the list shows as an alias.
    explicit Scene(bool with_alias) {
        std::filesystem::create_directory(c.path() / "WORK");
        std::ofstream(c.path() / "WORK" / "a.txt") << "a";
        std::ofstream(c.path() / "WORK" / "b.txt") << "b";
        // Longer than eight characters and with a space in it, so the name does not fit the 8.3
        // form.
        if (with_alias)
            std::ofstream(c.path() / "WORK" / "project plan.txt") << "p";
    }
    std::vector<std::string> drives() const {
        return {"C:=" + c.path().string(), "D:=" + d.path().string()};
    }
    std::string work() const { return (c.path() / "WORK").string(); }
};

// Plays the steps on the offscreen display over the scene, looks at the picture where
// they end, then plays the steps after and leaves Zelvan.
void look_after(const std::string& steps, const std::function<void(const RgbaImage&)>& look,
                const std::string& after = "") {
    // With the alias file present the file list of WORK has three rows: a.txt is row 0, b.txt row
    // 1 and the alias row 2. The tests below use these numbers directly.
    Scene scene(true);
    Offscreen env({800, 600}, scene.drives(), scene.work());
    // Guards against a script that ends without reaching the look, in which case none of the
    // checks inside it would have run.
    bool looked = false;
    auto r = run_zelvan(env.environment(),
                        steps + "call look\n" + after + "menu \"&File\" \"E&xit\"\nexpect exit 0\n",
                        {{"look", check([&] {
                              // The picture is taken here, with the windows still open, so look
                              // can ask for window handles and rectangles that belong to the same
                              // moment.
                              look(picture(env));
                              looked = true;
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(looked);
}

// Opens two directory windows and compares the caption of each with the one the MDI client reports
// as active.
TEST(PixelProbe, TheActiveWindowsCaptionHasTheActiveColourAndTheOtherTheInactive) {
    look_after(
        "menu \"&File\" \"&Window\"\nmenu \"&File\" \"&Window\"\n", [](const RgbaImage& image) {
            std::vector<HWND> children = shown_of_class("MdiChild");
            ASSERT_EQ(children.size(), 2u);
            // The message goes to the parent of the children, the MDI client, which is the window
            // that knows which child is active.
            HWND active_child =
                static_cast<HWND>(SendMessage(GetParent(children[0]), WM_MDIGETACTIVE, 0, 0));
            for (HWND child : children) {
                RECT w;
                GetWindowRect(child, &w);
                // Just right of the system-menu box, where no title is.
                RECT probe{w.left + 26, w.top + 6, w.left + 30, w.top + 12};
                int want = child == active_child ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION;
                // The probe is 4 by 6 pixels, so 24 means that it is filled with the wanted colour
                // and nothing else.
                EXPECT_EQ(count(image, probe, shown_colour(want)), 24) << "child " << child;
            }
            // If both colours were the same, the checks above would pass without telling the two
            // captions apart.
            EXPECT_NE(shown_colour(COLOR_ACTIVECAPTION), shown_colour(COLOR_INACTIVECAPTION));
        });
}

// A row of a list, on the screen.
RECT row_on_screen(HWND list, int index) {
    // The list reports an item's rectangle in its own client coordinates, while the picture is in
    // screen coordinates, so the screen position of the client corner is added. With the corner at
    // 100,50 an item at 0, 16, 148, 32 comes out as 100, 66, 248, 82.
    POINT origin{0, 0};
    ClientToScreen(list, &origin);
    RECT item;
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return RECT{origin.x + item.left, origin.y + item.top, origin.x + item.right,
                origin.y + item.bottom};
}

TEST(PixelProbe, ASelectedFilesRowHasTheHighlightColourAndTheOthersDoNot) {
    look_after("menu \"&File\" \"&Window\"\nclick #12 \"b.txt\"\n", [](const RgbaImage& image) {
        HWND list = GetDlgItem(shown_of_class("MdiChild").at(0), 12);
        // Row 1 is the b.txt that was clicked; row 0 is the control that must have kept the plain
        // window colour.
        for (int index : {0, 1}) {
            RECT row = row_on_screen(list, index);
            // The row's right end, past its text.
            RECT probe{row.right - 20, row.top + 2, row.right - 4, row.bottom - 2};
            // The probe is 16 pixels wide and 4 less than the row high. The full area must match,
            // so a highlight that covers only the text would fail here.
            int area = (probe.right - probe.left) * (probe.bottom - probe.top);
            int want = index == 1 ? COLOR_HIGHLIGHT : COLOR_WINDOW;
            EXPECT_EQ(count(image, probe, shown_colour(want)), area) << "row " << index;
        }
    });
}

TEST(PixelProbe, TheFocusRectangleFollowsTheCaretAndLeavesNoTraceBehind) {
    // a.txt selected with the caret on it, then the caret moved down to b.txt.
    look_after("menu \"&File\" \"&Window\"\nclick #12 \"a.txt\"\nkey Down\n",
               [](const RgbaImage& image) {
                   HWND list = GetDlgItem(shown_of_class("MdiChild").at(0), 12);
                   RECT a = row_on_screen(list, 0), b = row_on_screen(list, 1);
                   // Both rectangles are narrowed to the leftmost column of the row, where the
                   // left side of a focus rectangle would be drawn.
                   a.right = a.left + 1;
                   b.right = b.left + 1;
                   int height = a.bottom - a.top;
                   // A dot left behind in this column would take the place of a highlight pixel
                   // and bring the count under the full height.
                   EXPECT_EQ(count(image, a, shown_colour(COLOR_HIGHLIGHT)), height)
                       << "a.txt stays selected, without the dotted rectangle";
                   // A dotted line sets every other pixel, so in a row 16 pixels high 8 of the
                   // column are dots.
                   EXPECT_EQ(count(image, b, shown_colour(COLOR_WINDOWTEXT)), height / 2)
                       << "b.txt has the caret's dotted rectangle";
               });
}

TEST(PixelProbe, AnEmptyListWithTheFocusShowsTheDottedRectangleOnItsFirstRow) {
    // C:\ holds no file: Tab from the directory list puts the focus in the empty file list.
    look_after("menu \"&File\" \"&Window\"\ndblclick #11 \"[..]\"\nkey Tab\n",
               [](const RgbaImage& image) {
                   HWND window = shown_of_class("MdiChild").at(0);
                   HWND files = GetDlgItem(window, 12);
                   // These two checks establish the situation first: without an empty list that
                   // has the focus, the pixels below would say nothing about it.
                   ASSERT_EQ(SendMessage(files, LB_GETCOUNT, 0, 0), 0);
                   ASSERT_EQ(GetFocus(), files);
                   // The file list has no row to measure, so the height is borrowed from a row of
                   // the directory list beside it. Only the height is used; the position comes
                   // from the file list's own corner.
                   RECT row = row_on_screen(GetDlgItem(window, 11), 0);
                   POINT origin{0, 0};
                   ClientToScreen(files, &origin);
                   int height = row.bottom - row.top;
                   RECT edge{origin.x, origin.y, origin.x + 1, origin.y + height};
                   EXPECT_EQ(count(image, edge, shown_colour(COLOR_WINDOWTEXT)), height / 2)
                       << "no dotted rectangle where the first row would be";
               });
}

// End moves the selection to the last row, which is the alias, and a single visible tip window is
// then expected.
TEST(PixelProbe, AnAliasesTipShowsBesideItsRowInTheSystemFont) {
    look_after("menu \"&File\" \"&Window\"\nclick #12 \"a.txt\"\nkey End\n",
               [](const RgbaImage& image) {
                   HWND list = GetDlgItem(shown_of_class("MdiChild").at(0), 12);
                   std::vector<HWND> tips = shown_of_class("#tip");
                   ASSERT_EQ(tips.size(), 1u) << "no tip beside the alias";
                   RECT tip;
                   GetWindowRect(tips[0], &tip);
                   // Row 2 is the alias, after a.txt and b.txt.
                   RECT row = row_on_screen(list, 2);
                   EXPECT_LT(std::abs(tip.top - row.top), 20) << "the tip stands beside its row";
                   int area = (tip.right - tip.left) * (tip.bottom - tip.top);
                   int paper = count(image, tip, 0xFFFF00FFu), ink = count(image, tip, 0x000000FFu);
                   // More than half of the tip must be its background, so a tip filled with text
                   // colour or not painted at all fails.
                   EXPECT_GT(paper, area / 2);
                   // The threshold grows with the tip: one 80 pixels wide needs more than 160
                   // pixels of ink, which is as much as two lines drawn across its whole width.
                   EXPECT_GT(ink, 2 * (tip.right - tip.left)) << "its frame and its text";
               });
}

// The places of the menu rows are not asked for but derived from the picture: the highlighted row
// is found by its colour and its height is then used for the others. The two Escapes at the end
// leave the menu again so that the closing steps can use the menu bar.
TEST(PixelProbe, AGreyedMenuItemIsDrawnGreyAndEtchedNeverInTheTextColour) {
    // With no directory window (the one opened is closed again), Copy and Delete are
    // greyed; the keys highlight Delete.
    look_after(
        "menu \"&File\" \"&Window\"\nkey Ctrl+F4\nexpect-not window \"C:\\WORK\"\nkey Alt+F\nkey "
        "Down\nkey Down\n",
        [](const RgbaImage& image) {
            std::vector<HWND> popups = shown_of_class("#32768");
            ASSERT_EQ(popups.size(), 1u);
            RECT p;
            GetWindowRect(popups[0], &p);
            // The highlighted row, as it shows down the popup's left side.
            int top = -1, bottom = -1;
            // Scans a single column near the popup's left side. The first highlighted pixel sets
            // top and the last one sets bottom, which is exclusive.
            for (int y = p.top; y < p.bottom; ++y) {
                if (image.at(p.left + 2, y) == shown_colour(COLOR_HIGHLIGHT)) {
                    if (top < 0)
                        top = y;
                    bottom = y + 1;
                }
            }
            // Also stops the test when no highlight was found, because top is then still -1.
            ASSERT_GT(top, p.top);
            // The other rows are taken to be as high as this one. With the highlight from 60 to 78
            // the height is 18 and Copy, the row directly above, lies from 42 to 60; Window is the
            // first row of the popup.
            int height = bottom - top;
            RECT highlighted{p.left + 1, top, p.right - 1, bottom};
            RECT copy{p.left + 1, top - height, p.right - 1, top};
            RECT window{p.left + 1, p.top + 1, p.right - 1, p.top + 1 + height};
            // The enabled item is the counterpart: it shows that the menu text colour does occur
            // in this popup, so its absence from the Copy row means something.
            EXPECT_GT(count(image, window, shown_colour(COLOR_MENUTEXT)), 20)
                << "the enabled Window item";
            EXPECT_GT(count(image, copy, shown_colour(COLOR_GRAYTEXT)), 10)
                << "the greyed Copy item";
            // Not one pixel may be in the normal text colour, so text drawn normally and only
            // partly covered with grey is caught too.
            EXPECT_EQ(count(image, copy, shown_colour(COLOR_MENUTEXT)), 0)
                << "the greyed Copy item";
            // On the highlight the light copy under the grey shows: the etch.
            EXPECT_GT(count(image, highlighted, shown_colour(COLOR_GRAYTEXT)), 10);
            EXPECT_GT(count(image, highlighted, shown_colour(COLOR_BTNHIGHLIGHT)), 10);
        },
        "key Escape\nkey Escape\n");
}

TEST(PixelProbe, TheHourglassShowsWhileAFileIsCopiedAndTheArrowAfter) {
    Scene scene(false);
    {
        // The inner block closes the stream, so all 2 MiB are written before Zelvan starts and
        // copies the file.
        std::ofstream big(scene.c.path() / "WORK" / "big.dat", std::ios::binary);
        std::string block(64 * 1024, 'z');
        for (int i = 0; i < 32; ++i)
            big << block;
    }
    Offscreen env({800, 600}, scene.drives(), scene.work());
    // Stays empty until the first tick, and later ticks leave it alone, so the picture is from the
    // beginning of the disk work.
    std::optional<RgbaImage> during;
    win16::gdi::Point pointer;
    // The pointer's position is read together with the picture; taken at another time it might not
    // be where the pointer was drawn. The tick is set before the run because the copy happens
    // inside it.
    env.environment().disk().set_io_tick([&] {
        if (!during) {
            during = picture(env);
            POINT at;
            GetCursorPos(&at);
            pointer = win16::gdi::Point{at.x, at.y};
        }
    });
    auto r = run_zelvan(
        env.environment(),
        "menu \"&File\" \"&Window\"\nclick #12 \"big.dat\"\nmenu \"&File\" \"&Copy\"\n"
        "expect dialog \"Copy files\"\nset #113 \"D:\\\"\nclick \"OK\"\n"
        "expect list #12 \"a.txt\" \"b.txt\" \"big.dat\"\ncall after\n"
        "menu \"&File\" \"E&xit\"\nexpect exit 0\n",
        {{"after",
          check([&] { EXPECT_EQ(env.driver().cursor(), win16::gdi::CursorShape::arrow); })}});
    ASSERT_EQ(r.status, 0) << r.report;
    // The size is checked as well, so that a picture taken during a copy that broke off does not
    // count as success: 32 times 65536 is 2097152 bytes.
    EXPECT_EQ(std::filesystem::file_size(scene.d.path() / "big.dat"), 32u * 64 * 1024);
    ASSERT_TRUE(during) << "the copy never reached the disk's busy tick";
    const auto& wait = win16::display::cursor_image(win16::gdi::CursorShape::wait);
    int matched = 0, drawn = 0;
    for (int y = 0; y < wait.height; ++y) {
        for (int x = 0; x < wait.width; ++x) {
            // Zero marks a place where the cursor draws nothing and the screen shows through, so
            // there is no colour to expect there.
            if (wait.at(x, y) == 0)
                continue;
            ++drawn;
            // A value of 1 stands for the first of the two colours, and any other value left after
            // the test for zero for the second.
            std::uint32_t want = wait.at(x, y) == 1 ? 0x000000FFu : 0xFFFFFFFFu;
            // The hot spot is the pixel of the image that lies on the pointer's position, so it is
            // subtracted first. With the pointer at 300,200 and a hot spot of 15,15, the image's
            // corner is looked for at 285,185.
            matched += during->at(pointer.x - wait.hot_spot.x + x,
                                  pointer.y - wait.hot_spot.y + y) == want;
        }
    }
    EXPECT_EQ(matched, drawn) << "the pointer during the copy is not the hourglass";
}

} // namespace
