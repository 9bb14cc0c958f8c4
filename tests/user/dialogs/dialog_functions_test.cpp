// The dialog functions a program calls directly: GetDlgItemText at its maximum, the tab
// and group order, dialog units, the initialisation parameter, and where a dialog is placed.
#include <cstring>
#include <string>
#include <vector>

#include "tests/user/dialogs/dialog_fixture.h"

namespace {

using namespace dialog_test;

TEST_F(Dialogs, GetDlgItemTextAtAndAroundTheMaximum) {
    // No owner and no dialog procedure: the test fills and reads the edit field itself.
    HWND dialog = CreateDialog(instance, "Form", 0, nullptr);
    ASSERT_NE(dialog, 0);
    // The maximum of 128 includes the terminator, so 127 characters are the most that come back
    // whole. The lengths lie on both sides of that: 126 and 127 return complete, 128 and 200 are
    // cut to 127.
    for (int length : {0, 1, 126, 127, 128, 200}) {
        SCOPED_TRACE(length);
        std::string text(static_cast<std::size_t>(length), 'q');
        SetDlgItemText(dialog, ID_NAME, text.c_str());
        char buffer[256];
        std::memset(buffer, '#', sizeof buffer);
        int got = GetDlgItemText(dialog, ID_NAME, buffer, 128);
        int expected = std::min(length, 127);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(std::string(buffer), text.substr(0, static_cast<std::size_t>(expected)));
        // For a length of 126 the terminator is at 126, and bytes 127 to 255 must still hold the
        // marker. This catches padding within the maximum as well as writes past it.
        for (std::size_t i = static_cast<std::size_t>(expected) + 1; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << "written at " << i;
    }
    // The field still holds 200 characters from the last round. A maximum of 1 leaves room for the
    // terminator alone, so nothing is copied and the count is 0.
    char one[2] = {'#', '#'};
    EXPECT_EQ(GetDlgItemText(dialog, ID_NAME, one, 1), 0);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(one[1], '#');
    DestroyWindow(dialog);
}

TEST_F(Dialogs, ArrowsMoveWithinAGroupAndTabBetweenGroups) {
    HWND dialog = CreateDialog(instance, "Groups", 0, nullptr);
    ASSERT_NE(dialog, 0);
    auto item = [&](int id) { return GetDlgItem(dialog, id); };
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(1), FALSE), item(2));
    // From the last of a group the search wraps to its first and does not cross into the next
    // group; a group of one, as for Seven below, gives back the item itself.
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(3), FALSE), item(1));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(1), TRUE), item(3));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(4), FALSE), item(6)); // Five is disabled
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(7), FALSE), item(7));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(1), FALSE), item(4));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(7), FALSE), item(1));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(1), TRUE), item(7));
    // Two is not a tab stop itself. The search goes on from its place in the order and finds Four,
    // the next item that is one.
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(2), FALSE), item(4));
    DestroyWindow(dialog);
}

TEST_F(Dialogs, DialogSitsByItsOwnersClientAreaAndStaysOnScreen) {
    HWND host = CreateWindow("Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 64, 400, 200, 0,
                             0, instance, nullptr);
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    // Makes the dialog, measures it and destroys it again. Both rectangles are in screen
    // positions: GetClientRect starts at 0, 0, so its right and bottom are a width and a height,
    // added here to the converted corner.
    auto window_rect = [&](const char* name) {
        HWND dialog = CreateDialog(instance, name, host, nullptr);
        RECT r{};
        GetWindowRect(dialog, &r);
        RECT client{};
        GetClientRect(dialog, &client);
        POINT corner{0, 0};
        ClientToScreen(dialog, &corner);
        DestroyWindow(dialog);
        return std::pair{
            r, RECT{corner.x, corner.y, corner.x + client.right, corner.y + client.bottom}};
    };
    // 10 dialog units are 20 pixels both ways; the client area is the template's size in
    // whole cells (40 x 24 units: 80 x 48 pixels), the frame lies around it.
    auto [small, small_client] = window_rect("Small");
    EXPECT_EQ(small_client.left, origin.x + 24); // 20 pixels, on the nearest cell
    // 20 pixels are 2.5 cells across, which rounds up to 3 or 24 pixels, but only 1.25 cells down,
    // which rounds to 1 or 16 pixels.
    EXPECT_EQ(small_client.top, origin.y + 16);
    EXPECT_EQ(small_client.right - small_client.left, 80);
    EXPECT_EQ(small_client.bottom - small_client.top, 48);
    EXPECT_LT(small.left, small_client.left);
    EXPECT_LT(small.top, small_client.top);
    // Too far right for the screen: moved left until its frame fits.
    auto [right, right_client] = window_rect("FarRight");
    EXPECT_EQ(right.right, 640);
    // Only the horizontal place is corrected; the row is the same as for "Small", whose template
    // has the same y.
    EXPECT_EQ(right.top, small.top);
    // Larger than the screen: its top-left corner stays on it.
    auto [huge, huge_client] = window_rect("Huge");
    EXPECT_EQ(huge.left, 0);
    EXPECT_EQ(huge.top, 0);
    DestroyWindow(host);
}

TEST_F(Dialogs, DialogUnitsAreQuartersAndEighthsOfTheSystemFont) {
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
    HWND dialog = CreateDialog(instance, "Small", 0, nullptr);
    // A unit is 8 / 4 pixels across and 16 / 8 down, so both double: 10 becomes 20 and 13 becomes
    // 26. All four edges are converted as positions, not as a width and a height.
    RECT r{4, 8, 10, 13};
    MapDialogRect(dialog, &r);
    EXPECT_EQ(r.left, 8);
    EXPECT_EQ(r.top, 16);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 26);
    DestroyWindow(dialog);
}

// A global, because the dialog procedure is a plain function and cannot reach the fixture.
LPARAM g_init_param = 0;

// Ends its dialog while it initialises: the dialog never shows.
BOOL ending_proc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    g_init_param = lParam;
    // EndDialog only marks the dialog as finished; it is taken down after the procedure returns,
    // so returning TRUE here is still in order.
    EndDialog(dialog, 7);
    return TRUE;
}

// Keeps its own copies of the captions, since a string_view does not own its text.
class DialogWatcher final : public win16::EventObserver {
public:
    void on_dialog(HWND, std::string_view caption) override { shown.emplace_back(caption); }
    std::vector<std::string> shown;
};

TEST_F(Dialogs, InitialisationParameterReachesTheProcedureWhichMayEndTheDialogAtOnce) {
    HWND host = make_host();
    DialogWatcher watcher;
    env.environment().add_observer(&watcher);
    EXPECT_EQ(DialogBoxParam(instance, "Small", host, ending_proc, 1234), 7);
    // The environment was given a pointer to a local object, so it must be taken back before the
    // test returns.
    env.environment().remove_observer(&watcher);
    EXPECT_EQ(g_init_param, 1234);
    EXPECT_TRUE(watcher.shown.empty());
    // "#32770" is the window class of dialogs. Finding none shows the dialog is gone, and the next
    // two checks show that its owner got back both its input and its activation.
    EXPECT_EQ(FindWindow("#32770", "Small"), 0);
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(GetActiveWindow(), host);
    DestroyWindow(host);
}

} // namespace
