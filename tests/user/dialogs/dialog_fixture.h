// Shared by the dialog tests: a module of dialog templates, dialog procedures that record
// what they saw, and a fixture that runs a program of a main window and one dialog under a
// script.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/headless.h"
#include "win16/kernel/kernel.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

namespace dialog_test {

enum {
    ID_NAME = 101,
    ID_LIST = 102,
    ID_OFF = 103,
    ID_HIDDEN = 104,
    ID_ASK = 105,
    ID_CLOSE = 106,
    ID_QUIT = 107,
    ID_OTHER = 200,
};

// The templates: "Form" (a control of each kind, OK the default), "Pair" (system-modal, OK
// the first tab stop, no default), "Browse" (an edit field and a list), "Groups", and the
// small "Small", "FarRight" and "Huge" for placement, and "Broken", which cannot be built.
extern const RESOURCETABLE resources;

// What the dialog procedures saw, for the test to read.
struct Seen {
    std::vector<int> commands;
    std::string name;     // the edit field's text at OK or Cancel
    int name_length = -1; // what GetDlgItemText returned for it
    bool tail_untouched = true;
    int init_focus_rule = 0; // how WM_INITDIALOG sets the focus, see form_proc
    HWND parent_at_ok = 0;
    bool owner_enabled_at_ok = true;
    std::vector<DWORD> button_styles; // OK's and Cancel's at the end
    LRESULT default_id = 0;
};

extern Seen* g_seen;
extern HWND g_host;
extern int g_other_clicks; // commands ID_OTHER that reached a "Host" window

BOOL form_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL browse_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
int run_main_loop();

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen = &seen;
        g_other_clicks = 0;
        instance = env.environment().kernel().start_instance("DIALOGS", &resources);
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Host";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override {
        g_seen = nullptr;
        g_host = 0;
    }

    HWND make_host(const char* title = "Host") {
        return CreateWindow("Host", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, instance, nullptr);
    }

    // The program: a main window, the dialog, then the main loop until the script ends.
    int program(const char* name, DLGPROC proc, bool child_owner = false) {
        g_host = make_host();
        HWND owner = g_host;
        if (child_owner)
            owner = CreateWindow("button", "inside", WS_CHILD | WS_VISIBLE, 8, 16, 80, 16, g_host,
                                 static_cast<HMENU>(9), instance, nullptr);
        result = DialogBox(instance, name, owner, proc);
        owner_enabled_after = IsWindowEnabled(g_host) != FALSE;
        return run_main_loop();
    }

    win16::user::script::ScriptOutcome run(const char* script, const char* name = "Form",
                                           DLGPROC proc = form_proc, bool child_owner = false) {
        return win16::user::script::run_script(env.environment().user(), script,
                                               [&] { return program(name, proc, child_owner); });
    }

    win16::test::Headless env;
    HINSTANCE instance = 0;
    Seen seen;
    int result = 0;
    bool owner_enabled_after = false;
};

} // namespace dialog_test
