// Shared by the message box tests: a main window with an Ask button, a second window with a
// Press button, a dialog that asks a question, and a fixture that runs a program of one
// box under a script.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "tests/support/headless.h"
#include "win16/kernel/events.h"
#include "win16/kernel/kernel.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

namespace box_test {

enum { ID_ASK = 105, ID_PRESS = 200 };

// One template, "Asker": an Ask button that opens a box from the dialog's procedure, and OK
// and Cancel, which end it with ten times their identifier.
extern const RESOURCETABLE resources;

extern std::vector<int>* g_answers; // what the boxes of asker_proc returned
extern int g_presses;               // ID_PRESS commands that reached a "Host" window
extern int g_asks;                  // ID_ASK commands that reached one

BOOL asker_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void run_main_loop();

// Records where each box shows, as it comes up.
class BoxWatcher final : public win16::EventObserver {
public:
    void on_message_box(HWND owner, std::string_view text, std::string_view caption,
                        UINT style) override;
    RECT rect{};
};

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        g_answers = &answers;
        g_presses = g_asks = 0;
        instance = env.environment().kernel().start_instance("BOXES", &resources);
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Host";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override { g_answers = nullptr; }

    HWND make_host() {
        HWND host =
            CreateWindow("Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, instance, nullptr);
        CreateWindow("button", "Ask", WS_CHILD | WS_VISIBLE, 8, 16, 80, 16, host,
                     static_cast<HMENU>(ID_ASK), instance, nullptr);
        return host;
    }

    HWND make_other() {
        HWND other = CreateWindow("Host", "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 400, 240,
                                  200, 96, 0, 0, instance, nullptr);
        CreateWindow("button", "Press", WS_CHILD | WS_VISIBLE, 8, 16, 80, 16, other,
                     static_cast<HMENU>(ID_PRESS), instance, nullptr);
        return other;
    }

    // The program: a main window and, right away, one box owned by it.
    win16::user::script::ScriptOutcome ask(const std::string& script, const char* text,
                                           const char* caption, UINT style,
                                           bool other_window = false) {
        return win16::user::script::run_script(env.environment().user(), script, [&] {
            HWND host = make_host();
            if (other_window)
                make_other();
            answers.push_back(MessageBox(host, text, caption, style));
            owner_enabled_after = IsWindowEnabled(host) != FALSE;
            run_main_loop();
            return 0;
        });
    }

    win16::test::Headless env;
    HINSTANCE instance = 0;
    std::vector<int> answers;
    bool owner_enabled_after = false;
};

} // namespace box_test
