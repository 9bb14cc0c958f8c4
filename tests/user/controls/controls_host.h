// A window holding a button, an edit box, a multiple-selection list, a single-selection
// list and a static text that reports what the parent heard, worked through the scripted
// user.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/headless.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

namespace win16::test::controls_host {

using win16::user::script::run_script;

// The numbers double as the names scripts use: "#5" in a script is ID_REPORT. They travel as the
// menu argument of CreateWindow and come back in wParam of WM_COMMAND.
enum : int {
    ID_BUTTON = 1,
    ID_EDIT = 2,
    ID_MULTI = 3,
    ID_SINGLE = 4,
    ID_REPORT = 5,
    ID_NARROW = 6
};

// These are globals because the window procedure is a plain function with no way to the fixture;
// SetUp clears them so that no test sees the counts of the one before.
inline int g_clicks = 0;
inline int g_doubles = 0;
inline int g_changes = 0;
inline std::string g_notes;

// Reads WM_COMMAND in its 16-bit form: wParam is the control's id alone, and the notification code
// is the high word of lParam.
inline LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        char report[64];
        if (wParam == ID_BUTTON && HIWORD(lParam) == BN_CLICKED)
            ++g_clicks;
        if ((wParam == ID_MULTI || wParam == ID_SINGLE) && HIWORD(lParam) == LBN_DBLCLK)
            ++g_doubles;
        if (wParam == ID_EDIT && HIWORD(lParam) == EN_CHANGE)
            ++g_changes;
        // Runs after the counters have moved, so the report includes the event being handled: a
        // first click shows "clicks 1 doubles 0". An edit change is counted but leaves the report
        // as it was.
        if (HIWORD(lParam) == BN_CLICKED || HIWORD(lParam) == LBN_DBLCLK) {
            std::snprintf(report, sizeof report, "clicks %d doubles %d", g_clicks, g_doubles);
            SetWindowText(GetDlgItem(hwnd, ID_REPORT), report);
        }
        return 0;
    }
    // The presses are kept in order, each followed by a space, so left and then right gives "left
    // right ".
    case WM_PARENTNOTIFY:
        if (wParam == WM_RBUTTONDOWN)
            g_notes += "right ";
        if (wParam == WM_LBUTTONDOWN)
            g_notes += "left ";
        return 0;
    // Without the quit message the loop in program() would not end when the window is destroyed.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class Controls : public ::testing::Test {
protected:
    // The class must be registered before program() creates a "Host" window; a failed assertion
    // here keeps the test body from running.
    void SetUp() override {
        g_clicks = g_doubles = g_changes = 0;
        g_notes.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = env.instance();
        // The added one is the convention for a system colour in place of a brush, as a plain zero
        // would mean no brush.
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
        CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 16, 48, 160,
                     16, top, static_cast<HMENU>(ID_EDIT), inst, nullptr);
        // Sorted, so the order of adding does not last: the list reads Apple, banana, fig, pear.
        // The single-selection list below has no LBS_SORT and keeps one, two, three.
        HWND multi =
            CreateWindow("listbox", nullptr,
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT |
                             LBS_MULTIPLESEL,
                         16, 80, 160, 96, top, static_cast<HMENU>(ID_MULTI), inst, nullptr);
        for (const char* s : {"pear", "Apple", "fig", "banana"})
            SendMessage(multi, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        HWND single = CreateWindow("listbox", nullptr,
                                   WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 200,
                                   80, 160, 96, top, static_cast<HMENU>(ID_SINGLE), inst, nullptr);
        for (const char* s : {"one", "two", "three"})
            SendMessage(single, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        CreateWindow("static", "ready", WS_CHILD | WS_VISIBLE | SS_LEFT, 16, 192, 300, 16, top,
                     static_cast<HMENU>(ID_REPORT), inst, nullptr);
        // Lacks ES_AUTOHSCROLL, unlike the first edit box, so typing stops when its 64 pixels are
        // full.
        CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 200, 48, 64, 16, top,
                     static_cast<HMENU>(ID_NARROW), inst, nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    // Passes program() as a callback, so the windows are built within the scripted run; each call
    // makes a new set, while the counters carry on from an earlier call in the same test.
    win16::user::script::ScriptOutcome run(const char* script) {
        return run_script(env.environment().user(), script, [this] { return program(); });
    }

    win16::test::Headless env;
};

} // namespace win16::test::controls_host
