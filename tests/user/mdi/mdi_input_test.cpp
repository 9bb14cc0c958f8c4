// MDI children as a person works them, through the scripted user: the keys of the
// children's system menu, clicks that activate, dragging captions and borders, the caption
// boxes, Alt+F4 from inside a child.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "tests/user/mdi/mdi_program.h"
#include "win16/script/scripted_user.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"

namespace {

using mdi_test::MdiProgram;
using win16::user::Point;
using win16::user::Rect;
using win16::user::script::run_script;
using win16::user::script::ScriptedUser;
using Strings = std::vector<std::string>;

// Works an MDI program with keys and mouse input and checks which child is active, where it lies
// and what was destroyed. Some tests hand run_script a function that opens the children and runs
// the message loop while the script plays. The others make a ScriptedUser themselves, inject
// input, and must call pump() before they look, since nothing else handles the queue. Rectangles
// are compared as "left,top,right,bottom" text in the parent's client coordinates, so a failure
// shows both in readable form.
std::string show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

class MdiInput : public ::testing::Test {
protected:
    win16::user::System& system() { return env.environment().user(); }
    // Asked for again at each use, because the caption and its boxes move with the window.
    win16::user::CaptionView parts(HWND hwnd) { return win16::user::caption_view(system(), hwnd); }
    std::string rect(HWND hwnd) const { return show(program.rect_in_parent(hwnd)); }

    win16::test::Headless env;
    // Declared after env, to which it keeps a reference, so it is destroyed first. The second
    // argument gives each child the list box with identifier 5 that the tests click and focus.
    MdiProgram program{env, true};
};

// From front to back the order starts as C,B,A. Ctrl+F6 sends the front child to the back, giving
// B,A,C and then A,C,B; Ctrl+N does the same and gives C,B,A. Shift+Ctrl+F6 fetches the back one,
// giving A,C,B, so closing A leaves C and closing C leaves B.
TEST_F(MdiInput, SystemMenuKeysCycleAndCloseChildren) {
    auto outcome = run_script(system(), R"(
        expect active "C"
        key Ctrl+F6
        expect active "B"
        key Ctrl+F6
        expect active "A"
        key Ctrl+N          # the terminal's next window
        expect active "C"
        key Shift+Ctrl+F6   # backwards
        expect active "A"
        key Ctrl+F4
        expect-not window "A"
        expect active "C"
        key Ctrl+W          # the terminal's close
        expect-not window "C"
        expect active "B"
    )",
                              [&] {
                                  return program.run({"A", "B", "C"});
                              });
    EXPECT_EQ(outcome.status, 0) << outcome.report;
    // The script closes A and C; B goes last, when the program ends.
    EXPECT_EQ(program.notes().destroyed, (Strings{"A", "C", "B"}));
    const Strings& seen = program.notes().activations;
    // Stops the test here if there are fewer than six lines, since the range below would otherwise
    // begin before the vector does. Three changes of activation make two lines each.
    ASSERT_GE(seen.size(), 6u);
    Strings tail(seen.end() - 6, seen.end());
    EXPECT_EQ(tail, (Strings{"C- A,C", "A+ A,C", "A- C,A", "C+ C,A", "C- B,C", "B+ B,C"}))
        << "backwards to A, then each close hands activation down the z-order";
}

TEST_F(MdiInput, ClicksActivateTheChildTheyLandIn) {
    auto outcome = run_script(system(), R"(
        expect active "C"
        click-window "A"
        expect active "A"
        in "B" click #5 "two"
        expect active "B"
        in "B" expect selected #5 "two"
        in "C" rclick #5
        expect active "C"
    )",
                              [&] {
                                  // The second argument tiles the children, so that each has a
                                  // visible part to click.
                                  return program.run({"A", "B", "C"}, true);
                              });
    EXPECT_EQ(outcome.status, 0) << outcome.report;
}

TEST_F(MdiInput, ClickWindowFindsTheCaptionPartThatShows) {
    // The middle of B's caption lies under C; its right end shows.
    auto outcome = run_script(system(), R"(
        click-window "B"
        expect active "B"
        click-window "A"
        expect active "A"
    )",
                              [&] {
                                  program.start();
                                  program.open("A", 0, 0, 0, 400, 200);
                                  program.open("B", 0, 16, 16, 400, 200);
                                  // Opened last, C lies in front and covers x from 0 to 300. B
                                  // runs from 16 to 416, so its middle, 216, is hidden and 300 to
                                  // 416 shows. A's top 16 pixels lie above both others, so its
                                  // caption can be clicked too.
                                  program.open("C", 0, 0, 16, 300, 200);
                                  return program.loop();
                              });
    EXPECT_EQ(outcome.status, 0) << outcome.report;
}

TEST_F(MdiInput, AltF4FromInsideAChildClosesTheFrame) {
    program.start();
    HWND a = program.open("A");
    HWND b = program.open("B");
    // The keys must work while a control inside the child has the focus, not only the child
    // itself.
    SetFocus(GetDlgItem(b, 5));
    ScriptedUser user(system(), {});
    user.key(*ScriptedUser::key_named("Ctrl+F4"));
    program.pump();
    EXPECT_FALSE(IsWindow(b)) << "Ctrl+F4 closes the child, even from its list";
    EXPECT_TRUE(IsWindow(program.frame()));
    SetFocus(GetDlgItem(a, 5));
    user.key(*ScriptedUser::key_named("Alt+F4"));
    program.pump();
    EXPECT_FALSE(IsWindow(program.frame()));
    EXPECT_EQ(program.notes().destroyed, (Strings{"B", "A"}));
}

TEST_F(MdiInput, AnIconAloneKeepsTheKeyboard) {
    program.start();
    HWND a = program.open("A");
    SetFocus(GetDlgItem(a, 5));
    // With no other child to pass activation to, the icon stays active, and the focus moves from
    // its list box to the icon itself.
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(program.active(), a);
    EXPECT_EQ(GetFocus(), a);
    ScriptedUser user(system(), {});
    user.key(*ScriptedUser::key_named("Ctrl+F4"));
    program.pump();
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(program.active(), 0);
    // No child is left to take the focus, so the client window holds it.
    EXPECT_EQ(GetFocus(), program.client());
}

TEST_F(MdiInput, CaptionDragMovesAndBorderDragSizesInWholeCells) {
    program.start();
    HWND a = program.open("A", 0, 40, 32, 240, 128);
    program.pump();
    ScriptedUser user(system(), {});
    Point from = user.press_point(parts(a).caption);
    user.drag(from, Point{from.x + 27, from.y + 40});
    program.pump();
    // The drag of 27 by 40 pixels counts as three columns of 8 and two rows of 16, so 40,32
    // becomes 64,64 and the size stays 240 by 128.
    EXPECT_EQ(rect(a), "64,64,304,192") << "three cells right, two rows down";

    RECT screen;
    GetWindowRect(a, &screen);
    // A point in the window's last cell, since right and bottom lie just outside it.
    Point corner{screen.right - 8, screen.bottom - 16};
    user.drag(corner, Point{corner.x + 16, corner.y + 32});
    program.pump();
    EXPECT_EQ(rect(a), "64,64,320,224");
    // The window is now 256 by 160; the borders take 8 pixels on each side, and the caption and
    // bottom border take 32 in height.
    EXPECT_EQ(program.notes().sizes.back(), "A 0 240x128");

    // The left border dragged far to the right stops at the smallest size.
    Point left{screen.left, screen.top + 48};
    // The drag would carry the left edge to 464, past the right edge at 320. The right edge stays
    // fixed, and the left one stops at 208, which leaves a width of 112.
    user.drag(left, Point{left.x + 400, left.y});
    program.pump();
    EXPECT_EQ(rect(a), "208,64,320,224");
}

TEST_F(MdiInput, MoveAndSizeFromTheKeyboard) {
    program.start();
    HWND a = program.open("A", 0, 40, 32, 240, 128);
    program.pump();
    ScriptedUser user(system(), {});
    auto keys = [&](WPARAM command, Strings names) {
        // Posted, not sent: the move or size runs inside the handling of this command and reads
        // its keys from the queue, so they must be waiting there before pump() delivers it.
        PostMessage(a, WM_SYSCOMMAND, command, 0);
        for (const std::string& n : names)
            user.key(*ScriptedUser::key_named(n));
        program.pump();
    };
    keys(SC_MOVE, {"Right", "Right", "Down", "Enter"});
    EXPECT_EQ(rect(a), "56,48,296,176");
    keys(SC_SIZE, {"Right", "Down", "Down", "Left", "Enter"});
    EXPECT_EQ(rect(a), "56,48,296,208") << "the right edge out and back, the bottom two rows down";
    keys(SC_SIZE, {"Left", "Up", "Escape"});
    EXPECT_EQ(rect(a), "56,48,296,208") << "Escape puts it back";
    keys(SC_MOVE, {"Up", "Up", "Up", "Up", "Up", "Enter"});
    // Five rows up from 48 would be -32; the top stops at 0 and the height of 160 is kept.
    EXPECT_EQ(rect(a), "56,0,296,160") << "the caption stays inside the client";
}

TEST_F(MdiInput, CaptionBoxesAndIcons) {
    program.start();
    HWND a = program.open("A");
    HWND b = program.open("B");
    program.pump();
    ScriptedUser user(system(), {});
    user.press(user.press_point(parts(b).maximize_box));
    program.pump();
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_EQ(program.text(program.frame()), "Frame - [B]");
    // Back to normal size first, so that the minimize box is pressed on an ordinary child.
    SendMessage(program.client(), WM_MDIRESTORE, b, 0);

    user.press(user.press_point(parts(b).minimize_box));
    program.pump();
    EXPECT_TRUE(IsIconic(b));
    EXPECT_EQ(program.active(), a);
    RECT icon;
    GetWindowRect(b, &icon);
    user.press(user.press_point(Rect::from(icon)), win16::user::MouseButton::left, 2);
    program.pump();
    EXPECT_FALSE(IsIconic(b)) << "a double click opens an icon";
    EXPECT_EQ(program.active(), b);

    // A double click on a caption maximizes.
    user.press(user.press_point(parts(a).caption), win16::user::MouseButton::left, 2);
    program.pump();
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_EQ(program.active(), a);
}

TEST_F(MdiInput, ScreenResizeReachesTheMaximizedChild) {
    program.start();
    HWND a = program.open("A");
    SendMessage(program.client(), WM_MDIMAXIMIZE, a, 0);
    ScriptedUser user(system(), {});
    user.resize(100, 30);
    program.pump();
    RECT frame;
    GetWindowRect(program.frame(), &frame);
    // 100 columns of 8 pixels by 30 rows of 16.
    EXPECT_EQ(show(frame), "0,0,800,480") << "the frame filled the screen and follows it";
    // The maximized child's client area is the frame's, 800 by 480 less 16 across and 32 down.
    EXPECT_EQ(program.notes().sizes.back(), "A 2 784x448");
    std::string screen = env.screen();
    EXPECT_NE(screen.find("Frame - [A]"), std::string::npos) << screen;
}

} // namespace
