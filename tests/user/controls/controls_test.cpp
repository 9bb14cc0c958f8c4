// Controls as a user works them, through the scripted user: a window holding a button,
// an edit box, a multiple-selection list, a single-selection list and a static text that
// reports what the parent heard.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless.h"
#include "win16/user/script/scripted_user.h"
#include "win16/user/system.h"

namespace {

using win16::user::script::run_script;

enum { ID_BUTTON = 1, ID_EDIT = 2, ID_MULTI = 3, ID_SINGLE = 4, ID_REPORT = 5, ID_NARROW = 6 };

int g_clicks = 0;
int g_doubles = 0;
int g_changes = 0;
std::string g_notes;

LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        char report[64];
        if (wParam == ID_BUTTON && HIWORD(lParam) == BN_CLICKED)
            ++g_clicks;
        if ((wParam == ID_MULTI || wParam == ID_SINGLE) && HIWORD(lParam) == LBN_DBLCLK)
            ++g_doubles;
        if (wParam == ID_EDIT && HIWORD(lParam) == EN_CHANGE)
            ++g_changes;
        if (HIWORD(lParam) == BN_CLICKED || HIWORD(lParam) == LBN_DBLCLK) {
            std::snprintf(report, sizeof report, "clicks %d doubles %d", g_clicks, g_doubles);
            SetWindowText(GetDlgItem(hwnd, ID_REPORT), report);
        }
        return 0;
    }
    case WM_PARENTNOTIFY:
        if (wParam == WM_RBUTTONDOWN)
            g_notes += "right ";
        if (wParam == WM_LBUTTONDOWN)
            g_notes += "left ";
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        g_clicks = g_doubles = g_changes = 0;
        g_notes.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = env.instance();
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Host";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    int program() {
        HINSTANCE inst = env.instance();
        HWND top = CreateWindow("Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, inst, nullptr);
        CreateWindow("button", "&Press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 16, 16, 80, 16, top,
                     static_cast<HMENU>(ID_BUTTON), inst, nullptr);
        CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 16, 48, 160, 16,
                     top, static_cast<HMENU>(ID_EDIT), inst, nullptr);
        HWND multi = CreateWindow("listbox", nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                                      LBS_SORT | LBS_MULTIPLESEL,
                                  16, 80, 160, 96, top, static_cast<HMENU>(ID_MULTI), inst, nullptr);
        for (const char* s : {"pear", "Apple", "fig", "banana"})
            SendMessage(multi, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        HWND single = CreateWindow("listbox", nullptr,
                                   WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
                                   200, 80, 160, 96, top, static_cast<HMENU>(ID_SINGLE), inst, nullptr);
        for (const char* s : {"one", "two", "three"})
            SendMessage(single, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        CreateWindow("static", "ready", WS_CHILD | WS_VISIBLE | SS_LEFT, 16, 192, 300, 16, top,
                     static_cast<HMENU>(ID_REPORT), inst, nullptr);
        CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 200, 48, 64, 16, top,
                     static_cast<HMENU>(ID_NARROW), inst, nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    win16::user::script::ScriptOutcome run(const char* script) {
        return run_script(env.environment().user(), script, [this] { return program(); });
    }

    win16::test::Headless env;
};

TEST_F(Controls, ButtonClicksByMouseSpaceAndEnter) {
    auto r = run(R"(
        click "Press"
        expect text #5 "clicks 1 doubles 0"
        key Space
        key Enter
        expect text #5 "clicks 3 doubles 0"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(Controls, EditTakesTypingAndItsKeys) {
    auto r = run(R"(
        click #2
        type "hello world"
        expect text #2 "hello world"
        key Home
        key Delete
        key End
        key Backspace
        expect text #2 "ello worl"
        set #2 "replaced"
        expect text #2 "replaced"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_GT(g_changes, 0);
}

TEST_F(Controls, EditWithoutAutoScrollStopsWhereTheBoxIsFull) {
    // 64 pixels are eight cells: brackets on both sides leave six, one kept for the caret.
    auto r = run(R"(
        click #6
        type "abcdefghij"
        expect text #6 "abcde"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.transcript.find("beep 0"), std::string::npos) << r.transcript;
}

TEST_F(Controls, MultipleSelectionTogglesAndKeepsSortedOrder) {
    auto r = run(R"(
        expect list #3 "Apple" "banana" "fig" "pear"
        click #3 "fig"
        click #3 "Apple"
        expect selected #3 "Apple" "fig"
        click #3 "fig"
        expect selected #3 "Apple"
        key Down
        key Space
        expect selected #3 "Apple" "pear"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(Controls, DoubleClickComesFromTwoQuickPressesOnly) {
    auto r = run(R"(
        click #4 "two"
        click #4 "two"
        expect text #5 "ready"
        dblclick #4 "three"
        expect selected #4 "three"
        expect text #5 "clicks 0 doubles 1"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(Controls, PressesInChildrenReachTheParent) {
    auto r = run(R"(
        rclick #3
        click #4 "one"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(g_notes, "right left ");
}

TEST_F(Controls, TabMovesTheFocusBetweenControls) {
    auto r = run(R"(
        click #2
        key Tab
        key Space
        expect selected #3 "Apple"
    )");
    EXPECT_EQ(r.status, 0) << r.report;
}

TEST_F(Controls, FailingStepReportsItsLineAndTheScreen) {
    auto r = run(R"(
        expect window "Host"
        expect window "Nowhere"
    )");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.report.find("line 3"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("no window \"Nowhere\""), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("Host"), std::string::npos) << "the screen dump shows the caption";
    EXPECT_NE(r.report.find("ready"), std::string::npos) << r.report;
}

} // namespace
