/*
 * Gives the message box tests their dialog, window procedures, message loop and box observer.
 * host_proc counts button commands in globals, while asker_proc appends each box's answer through
 * g_answers, which must point to a vector before Ask is pressed. run_main_loop() returns once
 * host_proc has posted the quit message.
 */
#include "tests/user/msgbox/message_box_fixture.h"

namespace box_test {

namespace {

const DLGITEMRESOURCE asker_items[] = {
    {"button", "Ask", ID_ASK, 8, 8, 40, 14, WS_VISIBLE | WS_TABSTOP},
    {"button", "OK", IDOK, 8, 28, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"button", "Cancel", IDCANCEL, 56, 28, 40, 14, WS_VISIBLE | WS_TABSTOP},
};

const DLGRESOURCE dialogs[] = {
    {"Asker", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 110, 50, "Asker", nullptr,
     nullptr, nullptr, 0, asker_items},
};

} // namespace

const RESOURCETABLE resources = {{}, dialogs, {}};

std::vector<int>* g_answers = nullptr;
int g_presses = 0;
int g_asks = 0;

BOOL asker_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    if (wParam == ID_ASK) {
        g_answers->push_back(MessageBox(dialog, "Sure?", "Ask", MB_ICONQUESTION | MB_YESNO));
        return TRUE;
    }
    if (wParam == IDOK || wParam == IDCANCEL) {
        // OK gives 10 and Cancel 20, which cannot be confused with a message box's own answers,
        // such as IDYES, 6.
        EndDialog(dialog, static_cast<int>(wParam) * 10);
        return TRUE;
    }
    return FALSE;
}

LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (wParam == ID_PRESS)
            ++g_presses;
        if (wParam == ID_ASK)
            ++g_asks;
        return 0;
    case WM_DESTROY:
        // WS_OVERLAPPEDWINDOW includes the thick frame and the second window's style does not, so
        // only destroying the main window ends the loop.
        if (GetWindowLong(hwnd, GWL_STYLE) & WS_THICKFRAME)
            PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void run_main_loop() {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void BoxWatcher::on_message_box(HWND, std::string_view, std::string_view caption, UINT) {
    // "#32770" is the window class of dialogs. The caption is copied because a string_view need
    // not end in a null.
    HWND box = FindWindow("#32770", std::string(caption).c_str());
    GetWindowRect(box, &rect);
}

} // namespace box_test
