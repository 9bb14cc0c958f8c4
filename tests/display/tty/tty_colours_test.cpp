// Cell colours on terminals of each depth, and the characters sent for cells.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "win16/display/tty/tty_colours.h"
#include "win16/display/tty/tty_output.h"

namespace {

using namespace win16::display::tty;

TEST(TtyColours, RgbToXterm256) {
    struct Case {
        COLORREF colour;
        int expected;
    };
    const Case cases[] = {
        {RGB(0, 0, 0), 16},        // the cube's black, not the themeable colour 0
        {RGB(255, 255, 255), 231}, // the cube's white
        {RGB(0, 0, 128), 18},      // navy: the caption and the highlight
        {RGB(255, 0, 0), 196},
        {RGB(192, 192, 192), 250}, // silver: grey ramp 188 is nearer than the cube's 175
        {RGB(128, 128, 128), 244}, // grey: exactly on the ramp
        {RGB(0, 128, 128), 30},    // teal: cube 0,135,135
        {RGB(95, 135, 175), 67},   // exactly on the cube
        {RGB(250, 250, 250), 231}, // nearer the cube's white than the ramp's top (238)
        {RGB(20, 20, 20), 233},    // a dark grey: ramp 18
    };
    for (const Case& c : cases)
        EXPECT_EQ(xterm256_colour(c.colour), c.expected)
            << "RGB(" << int(GetRValue(c.colour)) << "," << int(GetGValue(c.colour)) << ","
            << int(GetBValue(c.colour)) << ")";
}

TEST(TtyColours, DepthsOfTerminals) {
    EXPECT_EQ(colour_depth(0, false), ColourDepth::monochrome);
    EXPECT_EQ(colour_depth(8, false), ColourDepth::eight);
    EXPECT_EQ(colour_depth(16, false), ColourDepth::sixteen);
    EXPECT_EQ(colour_depth(88, false), ColourDepth::sixteen);
    EXPECT_EQ(colour_depth(256, false), ColourDepth::indexed);
    EXPECT_EQ(colour_depth(0x1000000, false), ColourDepth::indexed);
    EXPECT_EQ(colour_depth(0x1000000, true), ColourDepth::direct);
}

TEST(TtyColours, CellColoursAtEachDepth) {
    struct Case {
        const char* name;
        COLORREF fg;
        COLORREF bg;
        ColourDepth depth;
        TerminalColours expected;
    };
    const Case cases[] = {
        {"16: the standard palette keeps its order",
         RGB(255, 255, 255),
         RGB(0, 0, 128),
         ColourDepth::sixteen,
         {15, 4, false, false}},
        {"16: a colour off the palette takes the nearest",
         RGB(200, 30, 30),
         RGB(180, 180, 180),
         ColourDepth::sixteen,
         {9, 7, false, false}},
        {"8: a bright foreground becomes bold",
         RGB(255, 255, 0),
         RGB(0, 0, 0),
         ColourDepth::eight,
         {3, 0, true, false}},
        {"8: a bright background loses its brightness",
         RGB(0, 0, 0),
         RGB(255, 255, 255),
         ColourDepth::eight,
         {0, 7, false, false}},
        {"256: the standard colours take their short numbers",
         RGB(0, 0, 0),
         RGB(192, 192, 192),
         ColourDepth::indexed,
         {0, 7, false, false}},
        {"256: bright standard colours too",
         RGB(255, 255, 255),
         RGB(128, 128, 128),
         ColourDepth::indexed,
         {15, 8, false, false}},
        {"256: a colour off the palette takes the cube",
         RGB(1, 0, 0),
         RGB(190, 190, 190),
         ColourDepth::indexed,
         {16, 250, false, false}},
        {"direct: the eight ANSI colours by number, the rest by value",
         RGB(0, 0, 128),
         RGB(128, 128, 128),
         ColourDepth::direct,
         {4, 0x808080, false, false}},
        {"direct",
         RGB(0x12, 0x34, 0x56),
         RGB(0, 0, 1),
         ColourDepth::direct,
         {0x123456, 0, false, false}},
        {"monochrome: dark on light is reversed",
         RGB(0, 0, 0),
         RGB(255, 255, 255),
         ColourDepth::monochrome,
         {-1, -1, false, true}},
        {"monochrome: light on dark is not",
         RGB(255, 255, 255),
         RGB(0, 0, 128),
         ColourDepth::monochrome,
         {-1, -1, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terminal_colours(c.fg, c.bg, c.depth), c.expected) << c.name;
}

TEST(TtyOutput, CharactersSentForCells) {
    // The tests run in the C.UTF-8 character type, as a terminal display does.
    const char* before = std::setlocale(LC_CTYPE, nullptr);
    std::string saved = before != nullptr ? before : "C";
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    EXPECT_EQ(shown_char(U'a'), U'a');
    EXPECT_EQ(shown_char(U'─'), U'─');
    EXPECT_EQ(shown_char(U'é'), U'é');
    EXPECT_EQ(shown_char(U'\t'), U' ');           // a control character would move the cursor
    EXPECT_EQ(shown_char(char32_t(0x9B)), U' ');  // so would a C1 control (CSI)
    EXPECT_EQ(shown_char(U'中'), U'?');           // two columns wide: the grid has one
    EXPECT_EQ(shown_char(char32_t(0x301)), U'?'); // a combining accent takes none

    // Without UTF-8, box drawing gets plain stand-ins.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    EXPECT_EQ(shown_char(U'─'), U'-');
    EXPECT_EQ(shown_char(U'║'), U'|');
    EXPECT_EQ(shown_char(U'┌'), U'+');
    EXPECT_EQ(shown_char(U'▸'), U'>');
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(TtyOutput, LineDrawingLettersForLinesBoxesArrowsAndShades) {
    struct Case {
        char32_t ch;
        char letter;
    };
    const Case cases[] = {
        {U'─', 'q'}, {U'═', 'q'}, {U'│', 'x'}, {U'║', 'x'}, {U'┌', 'l'}, {U'╔', 'l'},
        {U'┐', 'k'}, {U'└', 'm'}, {U'┘', 'j'}, {U'╝', 'j'}, {U'├', 't'}, {U'┤', 'u'},
        {U'▲', '-'}, {U'▼', '.'}, {U'◄', ','}, {U'►', '+'}, {U'░', 'a'}, {U'█', '0'},
        {U'a', 0},   {U'é', 0},   {U'↕', 0},   {U'▬', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_drawing_letter(c.ch), c.letter) << static_cast<unsigned>(c.ch);
}

} // namespace
