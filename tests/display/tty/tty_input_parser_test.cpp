// The terminal's input parser, from tables of what terminals send.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/input_text.h"
#include "win16/display/tty/tty_input_parser.h"

namespace {

using win16::display::tty::InputParser;
using win16::display::tty::InputWhat;
using win16::user::KeyEvent;
using win16::user::Modifiers;
using win16::user::MouseButton;
using win16::user::MouseEvent;

using win16::test::alt;
using win16::test::alt_shift;
using win16::test::ctrl;
using win16::test::ctrl_alt;
using win16::test::ctrl_shift;
using win16::test::none;
using win16::test::shift;

// Events as text, so that a failing row shows what came.
std::string describe(const InputWhat& what) {
    // Both sides of a comparison pass through here, so two events are equal when their texts are.
    if (const auto* k = std::get_if<KeyEvent>(&what))
        return win16::test::key_text(*k);
    if (const auto* m = std::get_if<MouseEvent>(&what))
        return win16::test::mouse_text(*m);
    // The parser's variant may hold something other than a key or a mouse event, and this text
    // then fails to match an expected row.
    return "other";
}

// ch is an int so that ANSI bytes such as 0xE9 can be written plainly; the cast brings them to the
// char that a KeyEvent holds.
std::string key(UINT vk, int ch = 0, Modifiers mods = none) {
    return describe(KeyEvent{vk, static_cast<char>(ch), mods});
}

// A mouse event at a cell (column and row from 0), in the 8x16 pixels of a cell.
std::string mouse(MouseEvent::Action action, MouseButton button, int column, int row,
                  Modifiers mods = none, int wheel = 0) {
    MouseEvent e;
    e.action = action;
    e.button = button;
    // The top left pixel of the cell: column 300, row 4 gives (2400, 64).
    e.at = {column * 8, row * 16};
    e.wheel = wheel;
    e.mods = mods;
    return describe(e);
}

using Action = MouseEvent::Action;

// bytes is a std::string because one row sends a NUL byte, which a C string would end at. An empty
// expected list means that the input must give no event.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
};

// Everything fed at once, then the escape delay passed.
std::vector<std::string> parse_all(const std::string& bytes) {
    InputParser parser;
    std::vector<InputWhat> events;
    // feed reports what is complete, and flush then settles what still waits, such as a lone
    // Escape.
    parser.feed(bytes, events);
    parser.flush(events);
    // A flush must leave nothing waiting, whatever was fed before it.
    EXPECT_FALSE(parser.pending());
    std::vector<std::string> out;
    for (const InputWhat& e : events)
        out.push_back(describe(e));
    return out;
}

// EXPECT_EQ lets the remaining rows run after one fails, and the row's name tells which it was.
void check(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(parse_all(c.bytes), c.expected) << c.name;
}

// A character carries both a virtual key and the ANSI byte it types; the key is 0 where the
// character has none of its own, as for the backslash.
TEST(TtyInputParser, TextAndControlBytes) {
    // Control bytes map to letters by adding 64: 1 gives A and 26 gives Z. Bytes 8, 9, 10 and 13
    // are exceptions, read as Backspace, Tab and Enter rather than as Ctrl with a letter. Shift is
    // inferred from a capital, since the terminal sends no separate sign of it.
    check({
        {"lower-case letter", "a", {key('A', 'a')}},
        {"capital letter is shifted", "Q", {key('Q', 'Q', shift)}},
        {"digit", "7", {key('7', '7')}},
        {"space", " ", {key(VK_SPACE, ' ')}},
        {"punctuation types without a key of its own", "\\", {key(0, '\\')}},
        {"several characters", "ok", {key('O', 'o'), key('K', 'k')}},
        {"UTF-8 e acute becomes its ANSI byte", "\xC3\xA9", {key(0, 0xE9)}},
        {"euro sign becomes ANSI 0x80", "\xE2\x82\xAC", {key(0, 0x80)}},
        {"a character beyond ANSI is dropped", "\xE4\xB8\xADx", {key('X', 'x')}},
        {"Enter", "\r", {key(VK_RETURN, '\r')}},
        {"line feed is Enter too", "\n", {key(VK_RETURN, '\r')}},
        {"Tab", "\t", {key(VK_TAB, '\t')}},
        {"Backspace as DEL", "\x7F", {key(VK_BACK, 8)}},
        {"Backspace as BS", "\x08", {key(VK_BACK, 8)}},
        {"Ctrl+A", "\x01", {key('A', 1, ctrl)}},
        {"Ctrl+C is a key, not a signal", "\x03", {key('C', 3, ctrl)}},
        {"Ctrl+Z", "\x1A", {key('Z', 26, ctrl)}},
        {"Ctrl+Space", std::string(1, '\0'), {key(VK_SPACE, ' ', ctrl)}},
        {"Ctrl+backslash means nothing here", "\x1C", {}},
    });
}

// An Escape byte before a key means Alt, but it is also the Escape key and the start of longer
// sequences. What follows it, or the delay, decides.
TEST(TtyInputParser, EscapeAndAltPrefixes) {
    // ESC [ and ESC O open sequences, so they become Alt keys only at the flush. The digit row
    // splits its literal in two because a 3 right after \x1b would be taken as part of the hex
    // escape.
    check({
        {"Escape alone, after the delay", "\x1b", {key(VK_ESCAPE, 0x1b)}},
        {"Escape twice", "\x1b\x1b", {key(VK_ESCAPE, 0x1b), key(VK_ESCAPE, 0x1b)}},
        {"Alt+X", "\x1bx", {key('X', 'x', alt)}},
        {"Alt+Shift+X", "\x1bX", {key('X', 'X', alt_shift)}},
        {"Alt+digit",
         "\x1b"
         "3",
         {key('3', '3', alt)}},
        {"Alt+Ctrl+A", "\x1b\x01", {key('A', 1, ctrl_alt)}},
        {"Alt+Backspace", "\x1b\x7F", {key(VK_BACK, 8, alt)}},
        {"Alt+Enter", "\x1b\r", {key(VK_RETURN, '\r', alt)}},
        {"Alt+[ stands alone after the delay", "\x1b[", {key(0, '[', alt)}},
        {"Alt+Shift+O stands alone after the delay", "\x1bO", {key('O', 'O', alt_shift)}},
        {"Alt with an accented letter", "\x1b\xC3\xA9", {key(0, 0xE9, alt)}},
        {"Escape before a byte that means nothing", "\x1b\x1C", {key(VK_ESCAPE, 0x1b)}},
    });
}

// xterm with its default resources outside a UTF-8 locale sends Meta as the eighth bit; a
// byte that begins no well-formed UTF-8 character is read so, and UTF-8 text stays text.
TEST(TtyInputParser, EighthBitMetaIsAlt) {
    // Taking 0x80 off gives the key: 0xE6 becomes 0x66, f. As 0xE6 can also begin a three byte
    // character, it has to wait for what follows. In E6 B2 x the x breaks the character, so the
    // bytes held back are read one by one as Alt+f and Alt+2, and x stays plain.
    check({
        {"Alt+f", "\xE6", {key('F', 'f', alt)}},
        {"Alt+Shift+F", "\xC6", {key('F', 'F', alt_shift)}},
        {"Alt+d then a letter", "\xE4x", {key('D', 'd', alt), key('X', 'x')}},
        {"Alt+digit is a lone continuation byte", "\xB2", {key('2', '2', alt)}},
        {"Alt+Ctrl+A", "\x81", {key('A', 1, ctrl_alt)}},
        {"two Meta keys that no character begins",
         "\xE6\xF7",
         {key('F', 'f', alt), key('W', 'w', alt)}},
        {"a lead byte before a Meta digit",
         "\xE6\xB2x",
         {key('F', 'f', alt), key('2', '2', alt), key('X', 'x')}},
        {"Alt+@ and Alt+/ of an overlong form",
         "\xC0\xAFz",
         {key(0, '@', alt), key(0, '/', alt), key('Z', 'z')}},
        {"Alt+u beyond the last lead byte", "\xF5", {key('U', 'u', alt)}},
        {"Escape and Meta together", "\x1b\xE6", {key('F', 'f', alt)}},
        {"UTF-8 a-e ligature stays a character", "\xC3\xA6", {key(0, 0xE6)}},
    });
}

// The same key arrives in different forms depending on the terminal and its mode, and all forms
// must give the same event.
TEST(TtyInputParser, CursorEditingAndFunctionKeys) {
    // The tilde codes are not contiguous: F5 is 15 but F6 is 17, and F10 is 21 but F11 is 23. For
    // the keypad rows the final byte less 0x40 is the character: p (0x70) gives 0, k (0x6B) gives
    // + and M (0x4D) gives a carriage return.
    check({
        {"arrows, normal mode",
         "\x1b[A\x1b[B\x1b[C\x1b[D",
         {key(VK_UP), key(VK_DOWN), key(VK_RIGHT), key(VK_LEFT)}},
        {"arrows, application mode", "\x1bOA\x1bOD", {key(VK_UP), key(VK_LEFT)}},
        {"Home and End",
         "\x1b[H\x1b[F\x1bOH\x1bOF",
         {key(VK_HOME), key(VK_END), key(VK_HOME), key(VK_END)}},
        {"Home and End, vt220 form",
         "\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {key(VK_HOME), key(VK_END), key(VK_HOME), key(VK_END)}},
        {"Insert Delete PageUp PageDown",
         "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {key(VK_INSERT), key(VK_DELETE), key(VK_PRIOR), key(VK_NEXT)}},
        {"F1-F4, SS3 form",
         "\x1bOP\x1bOQ\x1bOR\x1bOS",
         {key(VK_F1), key(VK_F2), key(VK_F3), key(VK_F4)}},
        {"F1-F5, vt220 form",
         "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
         {key(VK_F1), key(VK_F2), key(VK_F3), key(VK_F4), key(VK_F5)}},
        {"F6-F12",
         "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
         {key(VK_F6), key(VK_F7), key(VK_F8), key(VK_F9), key(VK_F10), key(VK_F11), key(VK_F12)}},
        {"F1-F5, Linux console", "\x1b[[A\x1b[[E", {key(VK_F1), key(VK_F5)}},
        {"Shift+Tab", "\x1b[Z", {key(VK_TAB, '\t', shift)}},
        {"keypad in application mode",
         "\x1bOM\x1bOp\x1bOk",
         {key(VK_RETURN, '\r'), key(VK_NUMPAD0, '0'), key(VK_ADD, '+')}},
    });
}

// The modifier value is 1 plus a sum of bits: Shift 1, Alt 2, Ctrl 4, meta 8. So 5 is Ctrl, 6 is
// Ctrl+Shift, and 9 is meta, which is reported as Alt.
TEST(TtyInputParser, ModifierForms) {
    // The CSI u form puts the character code first and the modifier second; the modifyOtherKeys
    // form has 27, the modifier, then the code. Code 97 with 6 is Ctrl+Shift+A, and it types byte
    // 1 as Ctrl+A does.
    check({
        {"Ctrl+Up", "\x1b[1;5A", {key(VK_UP, 0, ctrl)}},
        {"Shift+Down", "\x1b[1;2B", {key(VK_DOWN, 0, shift)}},
        {"Alt+Left", "\x1b[1;3D", {key(VK_LEFT, 0, alt)}},
        {"Ctrl+Shift+End", "\x1b[1;6F", {key(VK_END, 0, ctrl_shift)}},
        {"meta counts as Alt", "\x1b[1;9C", {key(VK_RIGHT, 0, alt)}},
        {"Ctrl+F4, xterm", "\x1b[1;5S", {key(VK_F4, 0, ctrl)}},
        {"Ctrl+F4, vt220 form", "\x1b[14;5~", {key(VK_F4, 0, ctrl)}},
        {"Ctrl+F5", "\x1b[15;5~", {key(VK_F5, 0, ctrl)}},
        {"Ctrl+F6", "\x1b[17;5~", {key(VK_F6, 0, ctrl)}},
        {"Shift+Delete", "\x1b[3;2~", {key(VK_DELETE, 0, shift)}},
        {"Ctrl+Insert, rxvt", "\x1b[2^", {key(VK_INSERT, 0, ctrl)}},
        {"Shift+Insert, rxvt", "\x1b[2$", {key(VK_INSERT, 0, shift)}},
        {"Ctrl+F1, SS3 with a modifier", "\x1bO5P", {key(VK_F1, 0, ctrl)}},
        {"CSI u: Ctrl+Tab", "\x1b[9;5u", {key(VK_TAB, '\t', ctrl)}},
        {"CSI u: Ctrl+Shift+A", "\x1b[97;6u", {key('A', 1, ctrl_shift)}},
        {"modifyOtherKeys: Ctrl+Enter", "\x1b[27;5;13~", {key(VK_RETURN, '\r', ctrl)}},
        {"modifyOtherKeys: Alt+x", "\x1b[27;3;120~", {key('X', 'x', alt)}},
    });
}

// Skipping must consume a sequence up to its final byte. The letter after some of them shows that
// ordinary parsing resumes right there.
TEST(TtyInputParser, SequencesThatMeanNothingAreSkipped) {
    // ESC [ O is a focus report, not to be confused with ESC O, which opens the SS3 keys. The
    // control byte row shows the other way out: Ctrl+C ends the unfinished sequence and is still
    // delivered as a key.
    check({
        {"an unknown final byte", "\x1b[5Ja", {key('A', 'a')}},
        {"a terminal's own report", "\x1b[?1;2cb", {key('B', 'b')}},
        {"focus reports", "\x1b[I\x1b[O", {}},
        {"an unknown tilde code", "\x1b[99~", {}},
        {"a control byte inside a sequence ends it",
         std::string("\x1b[1\x03", 4),
         {key('C', 3, ctrl)}},
        {"a runaway sequence is dropped", "\x1b[" + std::string(40, '1') + "~x", {key('X', 'x')}},
    });
}

// A final M is a press, a motion or a wheel step, and a final m a release. Column and row count
// from 1, so 301;5 is cell (300, 4).
TEST(TtyInputParser, SgrMouseReports) {
    using B = MouseButton;
    // The first number is a sum: the low two bits are the button, 4 is Shift, 8 Alt, 16 Ctrl, 32
    // motion and 64 the wheel. So 34 is a drag with the right button (32 + 2), and 80 is wheel up
    // with Ctrl (64 + 16). Wheel events carry the left button as a filler.
    check({
        {"left press and release",
         "\x1b[<0;1;1M\x1b[<0;1;1m",
         {mouse(Action::press, B::left, 0, 0), mouse(Action::release, B::left, 0, 0)}},
        {"column 300 is beyond the old form's reach",
         "\x1b[<0;301;5M",
         {mouse(Action::press, B::left, 300, 4)}},
        {"right button",
         "\x1b[<2;10;3M\x1b[<2;10;3m",
         {mouse(Action::press, B::right, 9, 2), mouse(Action::release, B::right, 9, 2)}},
        {"middle button", "\x1b[<1;4;4M", {mouse(Action::press, B::middle, 3, 3)}},
        {"drag: motion with the left button held",
         "\x1b[<32;11;7M",
         {mouse(Action::move, B::left, 10, 6)}},
        {"drag with the right button", "\x1b[<34;12;7M", {mouse(Action::move, B::right, 11, 6)}},
        {"wheel up and down",
         "\x1b[<64;5;9M\x1b[<65;5;9M",
         {mouse(Action::wheel, B::left, 4, 8, none, 1),
          mouse(Action::wheel, B::left, 4, 8, none, -1)}},
        {"horizontal wheel means nothing", "\x1b[<66;5;9M", {}},
        {"Shift, Alt and Ctrl bits",
         "\x1b[<4;2;2M\x1b[<8;2;2M\x1b[<16;2;2M",
         {mouse(Action::press, B::left, 1, 1, shift), mouse(Action::press, B::left, 1, 1, alt),
          mouse(Action::press, B::left, 1, 1, ctrl)}},
        {"Ctrl with the wheel", "\x1b[<80;3;3M", {mouse(Action::wheel, B::left, 2, 2, ctrl, 1)}},
        {"a report short of a value is dropped", "\x1b[<0;5Mq", {key('Q', 'q')}},
    });
}

// In the first row 0x22 is 32 + 2, the right button, and 0x25, 0x23 are column 5 and row 3, cell
// (4, 2). The release sends 0x23, that is 3, so the parser has to remember which button was
// pressed to name the right one.
TEST(TtyInputParser, X10MouseReports) {
    using B = MouseButton;
    // Button byte, column and row, each offset by 32; a release does not name its button.
    check({
        {"right press then release",
         "\x1b[M\x22\x25\x23\x1b[M\x23\x25\x23",
         {mouse(Action::press, B::right, 4, 2), mouse(Action::release, B::right, 4, 2)}},
        {"wheel down", "\x1b[M\x61\x21\x21", {mouse(Action::wheel, B::left, 0, 0, none, -1)}},
    });
}

TEST(TtyInputParser, SplitSequencesWaitForTheRest) {
    struct Split {
        const char* name;
        // What each read brings. Every piece but the last must leave the parser waiting without an
        // event.
        std::vector<std::string> pieces;
        std::string expected;
    };
    const std::vector<Split> splits = {
        {"arrow split after ESC", {"\x1b", "[A"}, key(VK_UP)},
        {"arrow split after CSI", {"\x1b[", "A"}, key(VK_UP)},
        {"function key split in its parameters", {"\x1b[1", "5;5", "~"}, key(VK_F5, 0, ctrl)},
        {"mouse report split",
         {"\x1b[<0;30", "1;5", "M"},
         mouse(Action::press, MouseButton::left, 300, 4)},
        {"UTF-8 character split", {"\xC3", "\xA9"}, key(0, 0xE9)},
        {"Alt prefix split", {"\x1b", "x"}, key('X', 'x', alt)},
        {"X10 report split",
         {"\x1b[M\x20", "\x21\x21"},
         mouse(Action::press, MouseButton::left, 0, 0)},
    };
    for (const Split& s : splits) {
        InputParser parser;
        std::vector<InputWhat> events;
        for (std::size_t i = 0; i + 1 < s.pieces.size(); ++i) {
            parser.feed(s.pieces[i], events);
            EXPECT_TRUE(events.empty()) << s.name << ": an event before the sequence ended";
            EXPECT_TRUE(parser.pending()) << s.name;
        }
        // No flush follows: the last piece alone has to complete the event.
        parser.feed(s.pieces.back(), events);
        ASSERT_EQ(events.size(), 1u) << s.name;
        EXPECT_EQ(describe(events[0]), s.expected) << s.name;
        EXPECT_FALSE(parser.pending()) << s.name;
    }
}

// A sequence longer than any key is dropped whole, also when its end comes in a later
// read: its parameters never show up as typed text.
TEST(TtyInputParser, AnOverlongSequenceSplitOverReadsIsDroppedWhole) {
    // These 32 characters all belong to a sequence's parameters, so nothing before the ~ can end
    // it.
    const std::string parameters = "1919====:59====:5;====:59====:5;";
    // A cut at 10 falls among the parameters. One at 34, two bytes of ESC [ plus 32 of parameters,
    // leaves the ~ to the second read, when the parser must still know that it is dropping a
    // sequence.
    for (std::size_t cut : {std::size_t{10}, std::size_t{34}, parameters.size() + 2}) {
        std::string bytes = "\x1b[" + parameters + "~x";
        InputParser parser;
        std::vector<InputWhat> events;
        parser.feed(bytes.substr(0, cut), events);
        parser.feed(bytes.substr(cut), events);
        // Anything wrongly kept back would come out here and spoil the count of one.
        parser.flush(events);
        ASSERT_EQ(events.size(), 1u) << "cut at " << cut;
        EXPECT_EQ(describe(events[0]), key('X', 'x')) << "cut at " << cut;
    }
}

// flush stands for the passing of the escape delay; the parser itself does no timing in this test.
TEST(TtyInputParser, TheDelayEndsWhatWaits) {
    InputParser parser;
    std::vector<InputWhat> events;
    parser.feed("a\x1b", events);
    ASSERT_EQ(events.size(), 1u); // the letter does not wait for the Escape behind it
    EXPECT_TRUE(parser.pending());
    parser.flush(events);
    // feed and flush append to the list, so the letter is still at index 0 and the Escape key
    // comes second.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(describe(events[1]), key(VK_ESCAPE, 0x1b));

    // A report cut off by the delay is dropped, and what comes next parses afresh.
    events.clear();
    parser.feed("\x1b[<0;12", events);
    parser.flush(events);
    parser.feed("z", events);
    // Neither the cut off report nor its digits may show up beside the z.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(describe(events[0]), key('Z', 'z'));
}

TEST(TtyInputParser, MousePositionsFollowTheCellSize) {
    // Cells of 10x20 instead of the 8x16 that the other tests expect.
    InputParser parser(win16::gdi::Size{10, 20});
    std::vector<InputWhat> events;
    parser.feed("\x1b[<0;3;4M", events);
    ASSERT_EQ(events.size(), 1u);
    // Column 3 and row 4 are two cells across and three down: 2 * 10 = 20 and 3 * 20 = 60.
    EXPECT_EQ(std::get<MouseEvent>(events[0]).at, (win16::gdi::Point{20, 60}));
}

} // namespace
