/*
 * Supplies the dialog templates as constant tables, and the window and dialog procedures that run
 * on them. A test program opens a template by name with DialogBox; the dialog procedure sets it up
 * on WM_INITDIALOG, notes what it finds in the record behind g_seen when a button is pressed, and
 * ends the dialog with a result. Control then passes to run_main_loop, which runs until a quit
 * message arrives, either from the destruction of g_host or from the form's Quit button. g_seen
 * must point to a live record before a dialog with one of these procedures opens, as they use it
 * unchecked.
 */
#include "tests/user/dialogs/dialog_fixture.h"

#include <cstring>

namespace dialog_test {

namespace {

// Common to all the templates. None of them adds WS_VISIBLE, so a template does not itself ask for
// its dialog to be shown.
constexpr DWORD dialog_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// A form with one control of each kind: a label, an edit field, a list without a tab stop,
// a default OK button, Cancel, a disabled and a hidden tab stop, and buttons that make the
// procedure act.
const DLGITEMRESOURCE form_items[] = {
    {"static", "&Name:", -1, 4, 4, 28, 8, WS_VISIBLE | SS_LEFT},
    {"edit", "", ID_NAME, 36, 2, 80, 12, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"listbox", nullptr, ID_LIST, 4, 18, 60, 40, WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
    {"button", "OK", IDOK, 76, 20, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"button", "Cancel", IDCANCEL, 76, 38, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "Off", ID_OFF, 76, 56, 40, 14, WS_VISIBLE | WS_TABSTOP | WS_DISABLED},
    {"button", "Hidden", ID_HIDDEN, 4, 62, 30, 14, WS_TABSTOP},
    {"button", "Ask", ID_ASK, 120, 20, 30, 14, WS_VISIBLE | WS_TABSTOP},
    {"button", "Close", ID_CLOSE, 120, 38, 30, 14, WS_VISIBLE},
    {"button", "Quit", ID_QUIT, 120, 56, 30, 14, WS_VISIBLE},
};

// Two buttons only, OK first and neither the default: Enter presses the one with the focus.
const DLGITEMRESOURCE pair_items[] = {
    {"static", "Two buttons", -1, 4, 2, 60, 10, WS_VISIBLE | SS_LEFT},
    {"button", "OK", IDOK, 8, 20, 30, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "CANCEL", IDCANCEL, 50, 20, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"edit", "", ID_NAME, 8, 40, 80, 12, WS_VISIBLE | WS_BORDER | WS_TABSTOP},
};

// A destination dialog: a path in the edit field, a list to browse by double-clicking.
const DLGITEMRESOURCE browse_items[] = {
    {"static", "Destination?", 112, 23, 2, 64, 11, WS_VISIBLE | SS_LEFT},
    {"edit", "", 113, 2, 15, 100, 14, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"button", "OK", IDOK, 11, 94, 24, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", "CANCEL", IDCANCEL, 59, 94, 35, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {"listbox", nullptr, 114, 12, 35, 81, 49,
     WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT},
};

// Groups for the arrow keys: three choices, then two, then a lone button.
const DLGITEMRESOURCE group_items[] = {
    {"button", "One", 1, 4, 4, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP},
    {"button", "Two", 2, 4, 18, 30, 12, WS_VISIBLE},
    {"button", "Three", 3, 4, 32, 30, 12, WS_VISIBLE},
    {"button", "Four", 4, 40, 4, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP},
    {"button", "Five", 5, 40, 18, 30, 12, WS_VISIBLE | WS_DISABLED},
    {"button", "Six", 6, 40, 32, 30, 12, WS_VISIBLE},
    {"button", "Seven", 7, 76, 4, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP},
};

// A control of a class nobody registered: the dialog cannot be built.
const DLGITEMRESOURCE broken_items[] = {
    {"button", "OK", IDOK, 4, 4, 24, 14, WS_VISIBLE | WS_TABSTOP},
    {"nosuchclass", "", 9, 4, 20, 24, 14, WS_VISIBLE},
};

// Shared by "Small", "FarRight" and "Huge", which therefore differ only in caption, place and
// size.
const DLGITEMRESOURCE small_items[] = {
    {"button", "OK", IDOK, 4, 4, 24, 14, WS_VISIBLE | WS_TABSTOP},
};

// Places and sizes are in dialog units, which are two pixels each way with an 8 by 16 font.
// "FarRight" thus starts 600 pixels from its owner's client area and is 80 wide, too far for a
// screen of 640, and "Huge" asks for 800 by 600.
const DLGRESOURCE dialogs[] = {
    {"Form", dialog_style, 10, 10, 160, 80, "Form", nullptr, nullptr, nullptr, 0, form_items},
    {"Pair", dialog_style | DS_SYSMODAL, 10, 10, 100, 60, "Pair", nullptr, nullptr, nullptr, 0,
     pair_items},
    {"Browse", dialog_style, 10, 28, 105, 114, "Browse", nullptr, nullptr, nullptr, 0,
     browse_items},
    {"Groups", dialog_style, 4, 4, 120, 50, "Groups", nullptr, nullptr, nullptr, 0, group_items},
    {"Small", dialog_style, 10, 10, 40, 24, "Small", nullptr, nullptr, nullptr, 0, small_items},
    {"FarRight", dialog_style, 300, 10, 40, 24, "Far right", nullptr, nullptr, nullptr, 0,
     small_items},
    {"Huge", dialog_style, 10, 10, 400, 300, "Huge", nullptr, nullptr, nullptr, 0, small_items},
    {"Broken", dialog_style, 10, 10, 40, 40, "Broken", nullptr, nullptr, nullptr, 0, broken_items},
};

} // namespace

const RESOURCETABLE resources = {{}, dialogs, {}};

// Borrowed, not owned: the fixture points it at its own member in SetUp and clears it in TearDown.
Seen* g_seen = nullptr;
// Filled in from the result of make_host, so it is still 0 while that window is being created. A
// test that calls make_host on its own leaves it 0.
HWND g_host = 0;
int g_other_clicks = 0;

// TRUE means the message was dealt with, and FALSE passes it on to the default dialog handling.
// WM_INITDIALOG differs: there TRUE lets the dialog set the first focus, and FALSE keeps the focus
// the procedure has set.
BOOL form_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        // Rules 1 and 2 both put the focus on Cancel, by a plain SetFocus and by the dialog's own
        // message. Rule 3 leaves the focus alone and makes Cancel the default button. Only the
        // remaining case puts text in the edit field.
        switch (g_seen->init_focus_rule) {
        case 1: SetFocus(GetDlgItem(dialog, IDCANCEL)); return FALSE;
        case 2:
            // The TRUE says that wParam is the window to go to; with FALSE it would be read as a
            // direction.
            SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, IDCANCEL), TRUE);
            return FALSE;
        case 3: SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0); return TRUE;
        default: SetDlgItemText(dialog, ID_NAME, "start"); return TRUE;
        }
    case WM_COMMAND: {
        // In Win16 the id fills wParam, and the notification code travels in the high word of
        // lParam, which this procedure does not look at.
        int id = static_cast<int>(wParam);
        if (id == ID_CLOSE) {
            // As the system menu's Close does.
            SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            return TRUE;
        }
        if (id == ID_QUIT) {
            // Quits without calling EndDialog. For run_main_loop to return 3, the dialog's own
            // loop has to stop at the quit message and hand it on.
            PostQuitMessage(3);
            return TRUE;
        }
        if (id != IDOK && id != IDCANCEL && id != ID_ASK)
            return FALSE;
        // Ask is only noted and leaves the dialog open, so one run can record several ids, in the
        // order they were pressed.
        g_seen->commands.push_back(id);
        if (id == ID_ASK)
            return TRUE;
        char buffer[160];
        // The buffer is longer than the 128 passed below and filled with a marker, so a write
        // beyond that maximum still lands inside it and shows.
        std::memset(buffer, '#', sizeof buffer);
        g_seen->name_length = GetDlgItemText(dialog, ID_NAME, buffer, 128);
        g_seen->name = buffer;
        // Starts just after the terminator: for "start" the length is 5, the terminator is at 5
        // and the check covers 6 to 159. One changed byte makes the flag false for good.
        for (std::size_t i = static_cast<std::size_t>(g_seen->name_length) + 1; i < sizeof buffer;
             ++i)
            g_seen->tail_untouched = g_seen->tail_untouched && buffer[i] == '#';
        // Everything from here to EndDialog has to be read first, while the dialog is still up and
        // its owner still disabled. The state read is that of g_host, even when the dialog was
        // given a button inside it as owner.
        g_seen->parent_at_ok = GetParent(dialog);
        g_seen->owner_enabled_at_ok = IsWindowEnabled(g_host) != FALSE;
        // The low four bits of a button's style hold its kind, 0 for a plain push button and 1 for
        // the default one; the mask drops the window styles.
        g_seen->button_styles = {
            static_cast<DWORD>(GetWindowLong(GetDlgItem(dialog, IDOK), GWL_STYLE)) & 0x0F,
            static_cast<DWORD>(GetWindowLong(GetDlgItem(dialog, IDCANCEL), GWL_STYLE)) & 0x0F};
        g_seen->default_id = SendMessage(dialog, DM_GETDEFID, 0, 0);
        // The results differ from the ids of the buttons, so a test can tell the value given to
        // EndDialog from a command id.
        EndDialog(dialog, id == IDOK ? 10 : 20);
        return TRUE;
    }
    default: return FALSE;
    }
}

// Ends with 1 for OK and Cancel alike; the recorded command tells which it was.
BOOL browse_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetDlgItemText(dialog, 113, "C:\\WORK");
        // The list has LBS_SORT, so the order shown is the list's own and need not be the order
        // here.
        for (const char* entry : {"[sub]", "[..]", "[-c-]"})
            SendDlgItemMessage(dialog, 114, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        return TRUE;
    }
    case WM_COMMAND:
        // The list sends its other notifications under the same id, so the code in lParam must be
        // checked too; otherwise a mere change of selection would replace the path.
        if (wParam == 114 && HIWORD(lParam) == LBN_DBLCLK) {
            SetDlgItemText(dialog, 113, "C:\\WORK\\SUB");
            // The path has changed but the dialog stays open, and FALSE lets the default handling
            // see the message as well.
            return FALSE;
        }
        if (wParam == IDOK || wParam == IDCANCEL) {
            g_seen->commands.push_back(static_cast<int>(wParam));
            char buffer[128];
            GetDlgItemText(dialog, 113, buffer, sizeof buffer);
            g_seen->name = buffer;
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (wParam == ID_OTHER)
            ++g_other_clicks;
        return 0;
    case WM_DESTROY:
        // Only the program's main window ends the loop. Another "Host" window can be destroyed
        // without leaving a stray quit message behind.
        if (hwnd == g_host)
            PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// GetMessage returns 0 on the quit message, whose wParam is the exit code: 0 from host_proc, 3
// from the form's Quit button. No dialog keys are handled here, because DialogBox runs its own
// loop and has returned by now.
int run_main_loop() {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace dialog_test
