// The MDI client as a program drives it with messages: children, their identifiers and
// activation, arranging, maximizing, and the frame's default procedure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "tests/user/mdi/mdi_program.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"

namespace {

using mdi_test::MdiProgram;
using Strings = std::vector<std::string>;

// Drives the MDI client and its frame with the messages a program sends them, and checks
// identifiers, activation, placement and captions. Messages are sent, not posted, so their effect
// can be checked at once and no loop has to run. The document windows record what they hear in the
// program's notes, which grow through a test; a test that wants only the later lines clears them
// first. The expected rectangles follow from the headless screen of 640 by 400 pixels and its
// cells of 8 by 16.
bool same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

std::string show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

class Mdi : public ::testing::Test {
protected:
    // Each test begins with the frame and an empty client, so the first child opened gets
    // identifier 200.
    void SetUp() override { program.start(); }

    RECT client_area() const {
        RECT r;
        GetClientRect(program.client(), &r);
        return r;
    }
    std::string rect(HWND hwnd) const { return show(program.rect_in_parent(hwnd)); }

    win16::test::Headless env; // 80 by 25 cells of 8 by 16 pixels
    MdiProgram program{env};
};

TEST_F(Mdi, ChildrenGetIdentifiersInOrderAndEachCreationActivates) {
    HWND a = program.open("A");
    EXPECT_EQ(program.active(), a);
    HWND b = program.open("B");
    EXPECT_EQ(program.active(), b);
    HWND c = program.open("C");
    EXPECT_EQ(program.active(), c);
    EXPECT_EQ(GetDlgCtrlID(a), 200);
    EXPECT_EQ(GetDlgCtrlID(b), 201);
    EXPECT_EQ(GetDlgCtrlID(c), 202);
    EXPECT_EQ(GetParent(a), program.client());
    EXPECT_EQ(program.notes().created, (Strings{"A", "B", "C"}))
        << "WM_CREATE sees the MDICREATESTRUCT";
    // The one losing activation hears first, so a program that keeps the active window in
    // a variable ends with the new one.
    EXPECT_EQ(program.notes().activations,
              (Strings{"A+ A,0", "A- B,A", "B+ B,A", "B- C,B", "C+ C,B"}));
    // The focus follows activation, so the child created last holds it.
    EXPECT_EQ(GetFocus(), c);
    LONG style = GetWindowLong(c, GWL_STYLE);
    for (DWORD bit : {WS_CHILD, WS_VISIBLE, WS_CLIPSIBLINGS, WS_CAPTION, WS_SYSMENU, WS_THICKFRAME,
                      WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_TRUE(static_cast<DWORD>(style) & bit) << std::hex << bit;
}

TEST_F(Mdi, ActivationFlagsAndTheActiveChildUntilTheLastCloses) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    HWND c = program.open("C");
    // Drops the lines that opening the three children has noted, so that the lists below hold only
    // what follows.
    program.notes().activations.clear();

    // The front-to-back order changes from C,B,A to A,C,B, which is why C comes up when A is
    // destroyed and B after C.
    SendMessage(program.client(), WM_MDIACTIVATE, a, 0);
    EXPECT_EQ(program.active(), a);
    SendMessage(program.client(), WM_MDIACTIVATE, a, 0);
    EXPECT_EQ(program.notes().activations, (Strings{"C- A,C", "A+ A,C"}))
        << "activating it again says nothing";

    program.notes().activations.clear();
    SendMessage(program.client(), WM_MDIDESTROY, a, 0);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(program.active(), c) << "the next one down the z-order";
    // A had 200, B 201 and C 202. C moves into A's place and B keeps its number.
    EXPECT_EQ(GetDlgCtrlID(c), 200)
        << "the last child takes the gap, so the identifiers stay a run";
    EXPECT_EQ(GetDlgCtrlID(b), 201);

    SendMessage(program.client(), WM_MDIDESTROY, c, 0);
    EXPECT_EQ(program.active(), b);
    SendMessage(program.client(), WM_MDIDESTROY, b, 0);
    EXPECT_EQ(SendMessage(program.client(), WM_MDIGETACTIVE, 0, 0), 0);
    // The last child closed is told that no window takes over: its line has "0" for the one
    // activated.
    EXPECT_EQ(program.notes().activations,
              (Strings{"A- C,A", "C+ C,A", "C- B,C", "B+ B,C", "B- 0,B"}));
    EXPECT_EQ(program.notes().destroyed, (Strings{"A", "C", "B"}));

    HWND d = program.open("D");
    EXPECT_EQ(GetDlgCtrlID(d), 200) << "numbering starts over";
}

TEST_F(Mdi, ChildDestroyedDirectlyLeavesTheClientConsistent) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    // This does not go through WM_MDIDESTROY, yet the client must still pass on activation and
    // free the identifier: C gets 201 again, not 202.
    DestroyWindow(b);
    EXPECT_EQ(program.active(), a);
    HWND c = program.open("C");
    EXPECT_EQ(GetDlgCtrlID(c), 201);
}

TEST_F(Mdi, NextAndPreviousVisitEveryChildInTurn) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    HWND c = program.open("C");
    std::vector<HWND> seen;
    for (int i = 0; i < 4; ++i) {
        // Each step sends the front child to the back: C,B,A becomes B,A,C, then A,C,B, then
        // C,B,A, then B,A,C again. Every child has its turn before one repeats.
        SendMessage(program.client(), WM_MDINEXT, 0, 0);
        seen.push_back(program.active());
    }
    EXPECT_EQ(seen, (std::vector<HWND>{b, a, c, b}));
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        // A nonzero lParam goes the other way and brings the back child to the front, so from
        // B,A,C the first step reaches C.
        SendMessage(program.client(), WM_MDINEXT, 0, 1);
        seen.push_back(program.active());
    }
    EXPECT_EQ(seen, (std::vector<HWND>{c, a, b}));
}

TEST_F(Mdi, DefaultPlacesCascadeInsideTheClient) {
    RECT area = client_area();
    // The frame fills the screen of 640 by 400; its borders and caption take 16 across and 32
    // down.
    EXPECT_EQ(show(area), "0,0,624,368") << "the frame's client, less its borders and caption";
    HWND a = program.open("A");
    HWND b = program.open("B");
    HWND given = program.open("Given", 0, 40, 32, 200, 96);
    // The steps are 16 pixels, so the size is 624 - 48 by 368 - 48.
    EXPECT_EQ(rect(a), "0,0,576,320") << "three steps short of the far edges";
    EXPECT_EQ(rect(b), "16,16,592,336");
    EXPECT_EQ(rect(given), "40,32,240,128");
    DestroyWindow(a);
    // The place depends on what is free, not on how many children were opened: B still holds
    // 16,16, so the new child takes the origin that A left.
    EXPECT_EQ(rect(program.open("C")), "0,0,576,320") << "the first free place";
}

TEST_F(Mdi, TileAndCascadeArrangeTheChildrenButNotIconsOrOtherWindows) {
    // Not an MDI child: a hidden helper window of the program's inside the client.
    HWND helper = CreateWindow("listbox", nullptr, WS_CHILD, 0, 0, 150, 150, program.client(),
                               static_cast<HMENU>(10), env.instance(), nullptr);
    EXPECT_FALSE(SendMessage(program.client(), WM_MDITILE, 0, 0)) << "no child: nothing to do";
    // The helper is a child window of the client too, but it does not count as a document.
    EXPECT_FALSE(SendMessage(program.client(), WM_MDICASCADE, 0, 0));

    HWND a = program.open("A");
    HWND b = program.open("B");
    HWND c = program.open("C");
    EXPECT_TRUE(SendMessage(program.client(), WM_MDITILE, MDITILE_VERTICAL, 0));
    // Two columns: the active child alone in the first, the others stacked in the second.
    EXPECT_EQ(rect(c), "0,0,312,368");
    // Half of 368 is 184, which is not a whole number of rows. The upper child gets 11 rows, 176
    // pixels, and the lower one takes the remaining 192, so no gap is left at the bottom.
    EXPECT_EQ(rect(b), "312,0,624,176");
    EXPECT_EQ(rect(a), "312,176,624,368");
    SendMessage(program.client(), WM_MDITILE, MDITILE_HORIZONTAL, 0);
    // The same split turned round: the active child has the top row to itself, and the other two
    // share the second, 312 pixels each.
    EXPECT_EQ(rect(c), "0,0,624,176");
    EXPECT_EQ(rect(b), "0,176,312,368");
    EXPECT_EQ(rect(a), "312,176,624,368");

    EXPECT_TRUE(SendMessage(program.client(), WM_MDICASCADE, 0, 0));
    // Three children need two steps of 16 pixels, so each is 624 - 32 by 368 - 32, and the last
    // ends exactly at the client's corner.
    EXPECT_EQ(rect(a), "0,0,592,336") << "the back one at the origin";
    EXPECT_EQ(rect(b), "16,16,608,352");
    EXPECT_EQ(rect(c), "32,32,624,368") << "the active one in front, reaching the corner";
    EXPECT_EQ(GetWindow(program.client(), GW_CHILD), c);

    // An icon stays in its row, and the others tile above it.
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(b));
    RECT icon = program.rect_in_parent(b);
    EXPECT_EQ(show(icon), "0,320,96,368") << "at the left of the client's bottom";
    SendMessage(program.client(), WM_MDITILE, 0, 0);
    // The icon row takes the lowest 48 pixels, which leaves 624 by 320 for the two open children.
    EXPECT_EQ(rect(c), "0,0,312,320");
    EXPECT_EQ(rect(a), "312,0,624,320");
    EXPECT_EQ(show(program.rect_in_parent(b)), show(icon));
    // Neither moved nor shown by all the arranging above.
    EXPECT_EQ(rect(helper), "0,0,150,150");
    EXPECT_FALSE(IsWindowVisible(helper));
}

TEST_F(Mdi, MinimizingMovesActivationOnAndIconsLineUp) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(program.active(), a) << "to a child that is not an icon";
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(program.active(), a) << "no other: the icon stays active";
    EXPECT_EQ(rect(b), "0,320,96,368");
    // An icon is 96 pixels wide, so the second one starts at 96 in the same row.
    EXPECT_EQ(rect(a), "96,320,192,368");
    MoveWindow(b, 300, 100, 96, 48, TRUE);
    SendMessage(program.client(), WM_MDIICONARRANGE, 0, 0);
    // A, still in the bottom row, is placed first; B, moved up to 300,100, comes after it although
    // its identifier is lower than none but A's was given first.
    EXPECT_EQ(rect(a), "0,320,96,368") << "in the order they showed, bottom row first";
    EXPECT_EQ(rect(b), "96,320,192,368");
    SendMessage(program.client(), WM_MDIRESTORE, b, 0);
    EXPECT_FALSE(IsIconic(b));
    EXPECT_EQ(program.active(), b) << "a restored icon comes up active";
    // The normal rectangle is kept apart from the icon's place, so moving the icon has not changed
    // it.
    EXPECT_EQ(rect(b), "16,16,592,336");
}

TEST_F(Mdi, MaximizedChildFillsTheClientAndJoinsTheFrameCaption) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    // Kept to check further down that B gets this rectangle back when it loses the maximized
    // state.
    RECT normal = program.rect_in_parent(b);
    SendMessage(program.client(), WM_MDIMAXIMIZE, b, 0);
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_TRUE(program.active_maximized());
    RECT inside;
    GetClientRect(b, &inside);
    // Both rectangles start at 0,0, so this compares the sizes; the position is checked below in
    // screen coordinates.
    EXPECT_TRUE(same(inside, client_area())) << show(inside);
    RECT client_screen = client_area();
    POINT origin{0, 0};
    ClientToScreen(program.client(), &origin);
    // GetWindowRect answers in screen coordinates, so the client area is shifted to match before
    // the edges are compared.
    OffsetRect(&client_screen, origin.x, origin.y);
    RECT window;
    GetWindowRect(b, &window);
    EXPECT_LT(window.top, client_screen.top) << "the caption lies outside, above the client";
    EXPECT_LT(window.left, client_screen.left);
    EXPECT_GT(window.right, client_screen.right);
    EXPECT_GT(window.bottom, client_screen.bottom);
    EXPECT_EQ(program.text(program.frame()), "Frame - [B]");
    EXPECT_EQ(program.notes().sizes.back(), "B 2 624x368");
    std::string screen = env.screen();
    EXPECT_NE(screen.find("Frame - [B]"), std::string::npos) << screen;

    SetWindowText(b, "B2");
    EXPECT_EQ(program.text(program.frame()), "Frame - [B2]")
        << "the caption follows the child's title";

    // Activating another keeps the maximized state: it passes to the new one.
    SendMessage(program.client(), WM_MDIACTIVATE, a, 0);
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_FALSE(IsZoomed(b));
    EXPECT_TRUE(same(program.rect_in_parent(b), normal));
    EXPECT_EQ(program.text(program.frame()), "Frame - [A]");

    SendMessage(program.client(), WM_MDIRESTORE, a, 0);
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_FALSE(program.active_maximized());
    EXPECT_EQ(program.text(program.frame()), "Frame");
    // A was maximized only by taking over the state from B, and still returns to the place it had
    // before.
    EXPECT_EQ(rect(a), "0,0,576,320");
}

TEST_F(Mdi, NewChildAndClosingKeepTheMaximizedState) {
    HWND a = program.open("A");
    SendMessage(program.client(), WM_MDIMAXIMIZE, a, 0);
    HWND b = program.open("B");
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_FALSE(IsZoomed(a));
    SendMessage(program.client(), WM_MDIDESTROY, b, 0);
    // B was created maximized because A was; closing B hands the state back.
    EXPECT_TRUE(IsZoomed(a)) << "the child that comes up takes the state";
    EXPECT_EQ(program.text(program.frame()), "Frame - [A]");
    SetWindowText(program.frame(), "Renamed");
    // Setting the frame's text replaces only its own part of the caption. The child's title is
    // added again, and once the last child is gone the new text stands alone.
    EXPECT_EQ(program.text(program.frame()), "Renamed - [A]");
    SendMessage(program.client(), WM_MDIDESTROY, a, 0);
    EXPECT_EQ(program.text(program.frame()), "Renamed");
    EXPECT_FALSE(program.active_maximized());
}

TEST_F(Mdi, FrameSizeSizesTheClientToItsClientArea) {
    int before = program.notes().frame_sizes;
    MoveWindow(program.frame(), 16, 32, 400, 240, TRUE);
    EXPECT_GT(program.notes().frame_sizes, before);
    RECT frame_client;
    GetClientRect(program.frame(), &frame_client);
    EXPECT_TRUE(same(program.rect_in_parent(program.client()), frame_client));
    // 400 by 240 less the 16 and 32 pixels of borders and caption.
    EXPECT_EQ(show(frame_client), "0,0,384,208");
}

TEST_F(Mdi, WindowMenuCommandsActivateTheirChildAndOthersGoNowhere) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(program.frame(), WM_COMMAND, 200, 0);
    EXPECT_EQ(program.active(), a);
    EXPECT_FALSE(IsIconic(a)) << "chosen from the menu, an icon opens";
    SendMessage(program.frame(), WM_COMMAND, 201, 0);
    EXPECT_EQ(program.active(), b);
    // With two children the identifiers in use are 200 and 201. 202 is past the last and 101 is
    // below the first, so neither command changes the active child.
    SendMessage(program.frame(), WM_COMMAND, 202, 0);
    SendMessage(program.frame(), WM_COMMAND, 101, 0);
    EXPECT_EQ(program.active(), b);
    EXPECT_TRUE(IsWindow(a));
}

// A window menu lists nine children and then "More Windows..." (the tenth identifier);
// the identifiers of the further ones are the program's own commands as far as the frame
// is concerned, and activate nothing.
TEST_F(Mdi, OnlyTheNineIdentifiersAWindowMenuListsActivateAChild) {
    std::vector<HWND> children;
    for (int i = 0; i < 12; ++i)
        children.push_back(program.open(std::string("W").append(std::to_string(i)).c_str()));
    HWND last = children.back();
    // Twelve children hold 200 to 211, so 210 and 211 belong to real children and still must not
    // activate them; 212 belongs to none.
    for (WPARAM id : {210u, 211u, 212u}) {
        SendMessage(program.frame(), WM_COMMAND, id, 0);
        EXPECT_EQ(program.active(), last) << "command " << id;
    }
    SendMessage(program.frame(), WM_COMMAND, 208, 0);
    // 208 is the ninth identifier and the last that activates a child directly.
    EXPECT_EQ(program.active(), children[8]);
    SendMessage(program.frame(), WM_COMMAND, 200, 0);
    EXPECT_EQ(program.active(), children[0]);
}

TEST_F(Mdi, ClosingAChildGoesThroughItsCloseAndTheClient) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    // Goes by way of the child's own WM_CLOSE, where the tests above send WM_MDIDESTROY to the
    // client.
    SendMessage(b, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(program.active(), a);
    EXPECT_EQ(GetFocus(), a) << "the focus goes on to the child that came up";
    EXPECT_TRUE(IsWindow(program.frame()));
}

TEST_F(Mdi, DestroyingTheFrameTakesTheClientAndAllUnderIt) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    HWND helper = CreateWindow("listbox", nullptr, WS_CHILD, 0, 0, 150, 150, program.client(),
                               static_cast<HMENU>(10), env.instance(), nullptr);
    DestroyWindow(program.frame());
    for (HWND h : {program.frame(), program.client(), a, b, helper})
        EXPECT_FALSE(IsWindow(h)) << h;
    // Only A and B note their end; the helper is a list box and has no part in the notes.
    EXPECT_EQ(program.notes().destroyed.size(), 2u);
}

TEST_F(Mdi, ActiveChildCaptionShowsActiveOnlyWhileItsFrameIs) {
    HWND a = program.open("A");
    HWND b = program.open("B");
    auto shows_active = [&](HWND h) {
        return win16::user::caption_view(env.environment().user(), h).active;
    };
    EXPECT_TRUE(shows_active(b));
    EXPECT_FALSE(shows_active(a));
    // A window of the document class, but at top level and outside the client, so it takes
    // activation from the frame without being an MDI child.
    HWND other = CreateWindow("Doc", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0,
                              0, env.instance(), nullptr);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_FALSE(shows_active(b));
    EXPECT_EQ(program.active(), b) << "the client's active child does not change";
    SetActiveWindow(program.frame());
    EXPECT_TRUE(shows_active(b));
    // Activating the frame brings the focus back to its active child, not to the frame itself.
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(Mdi, FocusOnTheFrameGoesToTheActiveChild) {
    HWND a = program.open("A");
    // The child already has the focus from its creation; the frame is given it here and must hand
    // it on.
    SetFocus(program.frame());
    EXPECT_EQ(GetFocus(), a);
}

} // namespace
