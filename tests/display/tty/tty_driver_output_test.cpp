// What the terminal display writes: the damage of its grid, in the terminal's colours,
// the bell, the pointer shapes and the busy mark.
#include <gtest/gtest.h>

#include <thread>

#include "tests/display/tty/tty_fixture.h"

namespace {

using namespace tty_test;
using win16::display::Cell;
using win16::display::cell_bold;
using win16::display::CellGrid;
using win16::gdi::CursorShape;

// A screen full of text that differs from row to row, in black on white.
std::string row_text(int row, int columns = 80) {
    std::string text;
    for (int c = 0; c < columns; ++c)
        text += char('a' + (row * 7 + c) % 26);
    return text;
}

// What a row's text looks like in the output: the screen's last cell is sent apart, with
// the automatic margin off, so that the terminal does not scroll.
std::string sent_text(int row, int rows = 24) {
    std::string text = row_text(row);
    if (row == rows - 1)
        text.pop_back();
    return text;
}

void fill_rows(CellGrid& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        std::string text = row_text(r, grid.columns());
        for (int c = 0; c < grid.columns(); ++c)
            grid.set(c, r,
                     Cell{char32_t(text[std::size_t(c)]), RGB(0, 0, 0), RGB(255, 255, 255), 0});
    }
}

TEST(TtyDriverOutput, OneChangedCellWritesFewBytesAndARedrawWritesTheScreen) {
    OPEN_TTY_OR_SKIP(tty, 80, 24);
    CellGrid& grid = tty.driver->grid();
    fill_rows(grid);
    tty.driver->present();
    std::string screen = tty.pty->take_output();
    for (int r = 0; r < 24; ++r)
        EXPECT_TRUE(contains(screen, sent_text(r))) << "row " << r << " was not sent";
    EXPECT_FALSE(grid.damaged());

    // Nothing changed: nothing is sent.
    EXPECT_EQ(tty.bytes_for_present(), 0u);

    // One cell: a cursor move, its colours, the character, and the attributes put back
    // as ncurses does at the end of every update.
    Cell changed = grid.at(40, 12);
    changed.ch = U'X'; // a capital, which the rows do not hold
    grid.set(40, 12, changed);
    tty.driver->present();
    std::string one = tty.pty->take_output();
    EXPECT_TRUE(contains(one, "X"));
    EXPECT_LE(one.size(), 64u) << one;
    EXPECT_GT(screen.size(), 20 * one.size());

    // A cell set to what it holds is no change.
    grid.set(40, 12, changed);
    EXPECT_EQ(tty.bytes_for_present(), 0u);

    // A redraw clears the terminal and sends every row again.
    tty.driver->redraw();
    tty.driver->present();
    std::string again = tty.pty->take_output();
    EXPECT_TRUE(contains(again, "\x1b[H\x1b[2J"));
    for (int r = 0; r < 24; ++r) {
        std::string expected = sent_text(r);
        if (r == 12)
            expected[40] = 'X';
        EXPECT_TRUE(contains(again, expected)) << "row " << r << " was not sent again";
    }
}

// Where the automatic margin cannot be turned off (screen and tmux), the bottom-right cell
// goes out one place to the left and an inserted blank pushes it into place: the screen
// does not scroll, and the corner is there.
TEST(TtyDriverOutput, TheBottomRightCellIsDrawnWithoutAScroll) {
    for (const char* type : {"screen", "xterm-256color"}) {
        TtyOptions options;
        options.terminal_type = type;
        OPEN_TTY_OR_SKIP(tty, 80, 24, options);
        CellGrid& grid = tty.driver->grid();
        fill_rows(grid);
        tty.driver->present();
        const std::string out = tty.pty->take_output();
        const std::string last = row_text(23);
        const bool margin = std::string(type) == "screen";
        EXPECT_EQ(
            contains(out, last.substr(0, 79) + "\b" + last.substr(79) + "\b\x1b[1@" + last[78]),
            margin)
            << type << ": " << out.substr(out.size() - 200);
        EXPECT_EQ(contains(out, last), !margin) << type;

        // The last cell alone changes.
        Cell corner = grid.at(79, 23);
        corner.ch = U'#';
        grid.set(79, 23, corner);
        tty.driver->present();
        const std::string again = tty.pty->take_output();
        EXPECT_TRUE(contains(again, margin ? std::string("#\b\x1b[1@") + last[78] : "#"))
            << type << ": " << again;
    }
}

TEST(TtyDriverOutput, ColoursAttributesAndBoxDrawingReachTheTerminal) {
    struct Case {
        const char* terminal;
        std::vector<std::string> colours; // SGR parameters of a navy, bold, box-drawing cell
    };
    const Case cases[] = {
        // The standard colours go out in their short form, others as the nearest of 256.
        {"xterm-256color", {"97", "44", "48;5;24"}},
        {"xterm", {"37", "44", "46"}},
        {"xterm-mono", {"7"}}, // reversed for black on white
    };
    for (const Case& c : cases) {
        TtyOptions options;
        options.terminal_type = c.terminal;
        OPEN_TTY_OR_SKIP(tty, 40, 10, options);
        CellGrid& grid = tty.driver->grid();
        grid.set(3, 2, Cell{U'─', RGB(255, 255, 255), RGB(0, 0, 128), cell_bold});
        grid.set(4, 2, Cell{U'k', RGB(0, 0, 0), RGB(255, 255, 255), 0});
        grid.set(5, 2, Cell{U'x', RGB(0, 0, 0), RGB(0, 90, 130), 0});
        tty.driver->present();
        std::string out = tty.pty->take_output();
        for (const std::string& part : c.colours)
            EXPECT_TRUE(sets(out, part)) << c.terminal << ": no \"" << part << "\" in " << out;
        EXPECT_TRUE(contains(out, "\xE2\x94\x80")) << c.terminal << ": no line in " << out;
        EXPECT_TRUE(sets(out, "1")) << c.terminal << ": not bold in " << out;
    }
}

TEST(TtyDriverOutput, MnemonicsStandOutWhereTheTerminalCannotUnderline) {
    struct Case {
        const char* terminal;
        const char* expected;  // in what an underlined letter sends
        const char* forbidden; // what the terminal would drop, or show wrongly
    };
    const Case cases[] = {
        {"xterm-256color", "4", "7"},
        // The Linux console cannot underline coloured text: reverse video instead.
        {"linux", "7", "4"},
    };
    for (const Case& c : cases) {
        TtyOptions options;
        options.terminal_type = c.terminal;
        OPEN_TTY_OR_SKIP(tty, 40, 10, options);
        CellGrid& grid = tty.driver->grid();
        grid.set(3, 2,
                 Cell{U'F', RGB(0, 0, 0), RGB(192, 192, 192), win16::display::cell_underline});
        grid.set(4, 2, Cell{U'i', RGB(0, 0, 0), RGB(192, 192, 192), 0});
        tty.driver->present();
        std::string out = tty.pty->take_output();
        std::string before_letter = out.substr(0, out.find("Fi"));
        EXPECT_TRUE(sets(before_letter, c.expected)) << c.terminal << ": " << out;
        EXPECT_FALSE(sets(before_letter, c.forbidden)) << c.terminal << ": " << out;
    }
}

TEST(TtyDriverOutput, WithoutUtf8LinesGoOutInTheLineDrawingSetAndTheRestInAscii) {
    TtyOptions options;
    options.character_type = "C";
    OPEN_TTY_OR_SKIP(tty, 40, 10, options);
    CellGrid& grid = tty.driver->grid();
    const char32_t shown[] = {U'┌', U'─', U'║', U'▼', U'é', U'日', U'a'};
    for (int i = 0; i < static_cast<int>(std::size(shown)); ++i)
        grid.set(2 + i, 1, Cell{shown[i], RGB(0, 0, 0), RGB(255, 255, 255), 0});
    tty.driver->present();
    std::string out = tty.pty->take_output();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char c) { return (c & 0x80) == 0; }))
        << "a byte that is not ASCII: " << out;
    // xterm's line-drawing set, ESC ( 0, holds the corner, the line and the (single)
    // vertical line; it has no arrows, so the arrow down is a plain v.
    std::size_t set = out.find("\x1b(0");
    ASSERT_NE(set, std::string::npos) << out;
    EXPECT_NE(out.find("lqx\x1b(B", set), std::string::npos) << out;
    EXPECT_TRUE(contains(out, "v??a")) << "what the sets lack is a plain stand-in: " << out;
}

TEST(TtyDriverOutput, LongLinesGoOutInTheLineDrawingSetWhereUtf8AllowsIt) {
    struct Case {
        const char* terminal;
        bool line_drawing; // a terminal that ignores the set under UTF-8 (U8#1) gets UTF-8
    };
    const Case cases[] = {{"xterm-256color", true}, {"linux", false}, {"screen", false}};
    for (const Case& c : cases) {
        TtyOptions options;
        options.terminal_type = c.terminal;
        OPEN_TTY_OR_SKIP(tty, 40, 10, options);
        CellGrid& grid = tty.driver->grid();
        for (int column = 2; column < 12; ++column)
            grid.set(column, 1, Cell{U'─', RGB(0, 0, 0), RGB(255, 255, 255), 0});
        grid.set(20, 1, Cell{U'│', RGB(0, 0, 0), RGB(255, 255, 255), 0}); // alone: as it is
        tty.driver->present();
        std::string out = tty.pty->take_output();
        EXPECT_EQ(contains(out, "qqqqqqqqqq"), c.line_drawing) << c.terminal << ": " << out;
        EXPECT_EQ(contains(out, "\xE2\x94\x80"), !c.line_drawing) << c.terminal << ": " << out;
        EXPECT_TRUE(contains(out, "\xE2\x94\x82")) << c.terminal << ": " << out;
    }
}

TEST(TtyDriverOutput, UnderUtf8ALongRunLooksAsItsCellsDo) {
    // The line-drawing set has single lines only and a darker shade: a run of double
    // lines (a frame's bottom) or of the light shade (a scroll bar's track) going out in it
    // would show single lines beside the frame's double sides, and two shades of track.
    struct Case {
        char32_t ch;
        const char* utf8;
        bool line_drawing;
    };
    const Case cases[] = {
        {U'─', "\xE2\x94\x80", true},
        {U'═', "\xE2\x95\x90", false},
        {U'░', "\xE2\x96\x91", false},
        {U'━', "\xE2\x94\x81", false},
    };
    for (const Case& c : cases) {
        TtyOptions options;
        options.terminal_type = "xterm-256color";
        OPEN_TTY_OR_SKIP(tty, 40, 10, options);
        CellGrid& grid = tty.driver->grid();
        for (int column = 2; column < 22; ++column)
            grid.set(column, 1, Cell{c.ch, RGB(0, 0, 0), RGB(255, 255, 255), 0});
        tty.driver->present();
        std::string out = tty.pty->take_output();
        EXPECT_EQ(contains(out, "\x1b(0"), c.line_drawing) << c.utf8 << ": " << out;
        EXPECT_EQ(contains(out, c.utf8), !c.line_drawing) << c.utf8 << ": " << out;
    }
}

TEST(TtyDriverOutput, AChangeSendsOnlyWhatDiffers) {
    OPEN_TTY_OR_SKIP(tty, 40, 10);
    CellGrid& grid = tty.driver->grid();
    for (int column = 0; column < 10; ++column)
        grid.set(column, 3, Cell{U'a', RGB(0, 0, 0), RGB(192, 192, 192), 0});
    tty.driver->present();
    tty.pty->take_output();
    // Each change sets only the colour that differs from the last one sent; the
    // foreground is black throughout.
    grid.set(5, 3, Cell{U'b', RGB(0, 0, 0), RGB(192, 192, 192), 0});
    tty.driver->present();
    std::string silver = tty.pty->take_output();
    EXPECT_TRUE(contains(silver, "b")) << silver;
    EXPECT_FALSE(sets(silver, "30")) << "the foreground did not change: " << silver;
    grid.set(6, 3, Cell{U'c', RGB(0, 0, 0), RGB(255, 255, 255), 0});
    tty.driver->present();
    std::string background = tty.pty->take_output();
    EXPECT_TRUE(sets(background, "107")) << background;
    EXPECT_FALSE(sets(background, "30")) << "the foreground did not change: " << background;
    EXPECT_LE(background.size(), 12u) << "a move, the background and the letter: " << background;
    // Setting a cell to what the terminal shows already sends nothing, even after others.
    grid.set(6, 3, Cell{U'c', RGB(0, 0, 0), RGB(255, 255, 255), cell_bold});
    grid.set(6, 3, Cell{U'c', RGB(0, 0, 0), RGB(255, 255, 255), 0});
    EXPECT_EQ(tty.bytes_for_present(), 0u);
}

TEST(TtyDriverOutput, BeepRingsTheBell) {
    OPEN_TTY_OR_SKIP(tty, 40, 10);
    tty.driver->beep();
    EXPECT_EQ(tty.pty->take_output(), "\a");
}

TEST(TtyDriverOutput, TheWaitCursorShowsAsPointerAndBusyMark) {
    OPEN_TTY_OR_SKIP(tty, 40, 10);
    CellGrid& grid = tty.driver->grid();
    grid.set(39, 0, Cell{U'R', RGB(0, 0, 0), RGB(255, 255, 255), 0});
    tty.driver->present();
    tty.pty->take_output();

    tty.driver->set_cursor(CursorShape::wait);
    std::string shown = tty.pty->take_output();
    EXPECT_TRUE(contains(shown, "\x1b]22;watch\a")) << shown;
    EXPECT_TRUE(contains(shown, "|")) << "no busy mark in " << shown;
    EXPECT_FALSE(contains(shown, "R"));

    // The same shape again sends nothing; neither does a tick within the interval.
    tty.driver->set_cursor(CursorShape::wait);
    EXPECT_EQ(tty.pty->take_output(), "");

    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    tty.driver->busy_tick();
    std::string moved = tty.pty->take_output();
    EXPECT_TRUE(contains(moved, "/")) << moved;
    EXPECT_LT(moved.size(), 80u) << "the tick sent more than its mark: " << moved;

    // The mark stays over the corner through a present of other damage.
    grid.set(0, 5, Cell{U'z', RGB(0, 0, 0), RGB(255, 255, 255), 0});
    tty.driver->present();
    EXPECT_FALSE(contains(tty.pty->take_output(), "R"));

    tty.driver->set_cursor(CursorShape::arrow);
    std::string back = tty.pty->take_output();
    EXPECT_TRUE(contains(back, "\x1b]22;left_ptr\a")) << back;
    EXPECT_TRUE(contains(back, "R")) << "the corner's own cell did not come back: " << back;
    tty.driver->busy_tick();
    EXPECT_EQ(tty.pty->take_output(), "");

    // Closing puts the terminal's own pointer back.
    tty.driver->close();
    EXPECT_TRUE(contains(tty.pty->take_output(), "\x1b]22;xterm\a"));
}

TEST(TtyDriverOutput, TheBusyMarkShowsAtThePointerAndInTheCaption) {
    OPEN_TTY_OR_SKIP(tty, 40, 10);
    CellGrid& grid = tty.driver->grid();
    auto letter = [](char32_t ch) { return Cell{ch, RGB(0, 0, 0), RGB(255, 255, 255), 0}; };
    grid.set(39, 0, letter(U'R')); // the corner, used only while no places are told
    grid.set(5, 6, letter(U'P'));  // under the pointer
    grid.set(11, 2, letter(U'C')); // one cell into the caption
    tty.driver->present();
    tty.pty->take_output();

    // The pointer at pixel (44, 100) is in cell (5, 6); the caption runs over row 2 from
    // column 10 to 30.
    tty.driver->set_busy_places({44, 100}, win16::gdi::Rect{80, 32, 240, 48});
    tty.driver->set_cursor(CursorShape::wait);
    std::string shown = tty.pty->take_output();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '|'), 2) << shown;

    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    tty.driver->busy_tick();
    std::string moved = tty.pty->take_output();
    EXPECT_EQ(std::count(moved.begin(), moved.end(), '/'), 2) << moved;

    tty.driver->set_cursor(CursorShape::arrow);
    std::string back = tty.pty->take_output();
    EXPECT_TRUE(contains(back, "P") && contains(back, "C")) << "the cells came not back: " << back;
    EXPECT_FALSE(contains(back, "R")) << "the corner was never covered: " << back;
}

TEST(TtyDriverOutput, NoPointerShapesWhereTheTerminalWouldPrintThem) {
    TtyOptions options;
    options.terminal_type = "linux";
    OPEN_TTY_OR_SKIP(tty, 40, 10, options);
    tty.driver->set_cursor(CursorShape::wait);
    std::string out = tty.pty->take_output();
    EXPECT_FALSE(contains(out, "\x1b]")) << out;
    EXPECT_TRUE(contains(out, "|")) << "the busy mark is the one sign there: " << out;
}

} // namespace
