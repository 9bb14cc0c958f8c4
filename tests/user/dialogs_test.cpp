// Modal dialogs from templates as a user works them, through the scripted user: the tab
// order and the first focus, the keys of the dialog manager, the mouse, the default
// button, and what DialogBox returns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/kernel/kernel.h"
#include "win16/user/script/scripted_user.h"
#include "win16/user/system.h"

namespace {

using win16::user::script::run_script;

// The form's own ids start well above IDOK and IDCANCEL, which are 1 and 2. ID_OTHER is in no
// template: it belongs to a button in a second window, whose clicks host_proc counts.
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
    {"listbox", nullptr, 114, 12, 35, 81, 49, WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT},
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

// Shared by three templates that differ only in name, caption, place and size, for the test of
// where a dialog is put.
const DLGITEMRESOURCE small_items[] = {
    {"button", "OK", IDOK, 4, 4, 24, 14, WS_VISIBLE | WS_TABSTOP},
};

// With 2 pixels to a unit, FarRight starts 600 pixels to the right of its owner's client area and
// Huge is 800 x 600 pixels. Neither fits a 640 x 400 screen as it stands. Pair is the one system
// modal dialog.
const DLGRESOURCE dialogs[] = {
    {"Form", dialog_style, 10, 10, 160, 80, "Form", nullptr, nullptr, nullptr, 0, form_items},
    {"Pair", dialog_style | DS_SYSMODAL, 10, 10, 100, 60, "Pair", nullptr, nullptr, nullptr, 0, pair_items},
    {"Browse", dialog_style, 10, 28, 105, 114, "Browse", nullptr, nullptr, nullptr, 0, browse_items},
    {"Groups", dialog_style, 4, 4, 120, 50, "Groups", nullptr, nullptr, nullptr, 0, group_items},
    {"Small", dialog_style, 10, 10, 40, 24, "Small", nullptr, nullptr, nullptr, 0, small_items},
    {"FarRight", dialog_style, 300, 10, 40, 24, "Far right", nullptr, nullptr, nullptr, 0, small_items},
    {"Huge", dialog_style, 10, 10, 400, 300, "Huge", nullptr, nullptr, nullptr, 0, small_items},
};

const RESOURCETABLE resources = {{}, dialogs, {}};

// What the dialog procedures saw, for the test to read.
struct Seen {
    // OK, Cancel and Ask in the order they arrived. Close and Quit are not recorded under their
    // own ids.
    std::vector<int> commands;
    std::string name;       // the edit field's text at OK or Cancel
    // Stays -1 if the dialog ended without OK or Cancel.
    int name_length = -1;   // what GetDlgItemText returned for it
    // Turns false if a byte beyond the terminator was written, see form_proc.
    bool tail_untouched = true;
    int init_focus_rule = 0; // how WM_INITDIALOG sets the focus, see form_proc
    HWND parent_at_ok = 0;
    bool owner_enabled_at_ok = true;
    std::vector<DWORD> button_styles; // OK's and Cancel's at the end
    // The answer to DM_GETDEFID: the default button's id in the low word, DC_HASDEFID in the high
    // word.
    LRESULT default_id = 0;
};

// Points at the fixture's seen. Tests that run several cases assign a new Seen to that same
// object, so the pointer stays good.
Seen* g_seen = nullptr;
HWND g_host = 0;

// Serves both Form and Pair. It sets the first focus by the rule in seen, records the commands
// and, on OK or Cancel, notes the state of the dialog and its owner before ending it.
BOOL form_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        // TRUE lets the dialog manager focus the first tab stop, FALSE keeps the focus the
        // procedure has set. Only the default case puts "start" into the edit field; under the
        // other rules it stays empty.
        switch (g_seen->init_focus_rule) {
        case 1:
            SetFocus(GetDlgItem(dialog, IDCANCEL));
            return FALSE;
        case 2:
            // With TRUE as the last argument, the third one is the window to focus rather than a
            // direction to move in.
            SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, IDCANCEL), TRUE);
            return FALSE;
        case 3:
            SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0);
            return TRUE;
        default:
            SetDlgItemText(dialog, ID_NAME, "start");
            return TRUE;
        }
    case WM_COMMAND: {
        int id = static_cast<int>(wParam);
        // Nothing is recorded for this id. The close request comes back as WM_COMMAND with
        // IDCANCEL, and that is what the tests see.
        if (id == ID_CLOSE) {
            // As the system menu's Close does.
            SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            return TRUE;
        }
        // EndDialog is not called here: the quit message itself ends the dialog, DialogBox gives
        // -1, and the main loop then receives exit code 3.
        if (id == ID_QUIT) {
            PostQuitMessage(3);
            return TRUE;
        }
        // Notifications from the edit field and the list arrive as WM_COMMAND too and are left
        // alone here.
        if (id != IDOK && id != IDCANCEL && id != ID_ASK)
            return FALSE;
        g_seen->commands.push_back(id);
        // Ask is recorded but leaves the dialog open, so a script can go on after pressing it.
        if (id == ID_ASK)
            return TRUE;
        // 32 bytes longer than the maximum passed below. Filled with '#', the surplus shows any
        // write beyond the limit.
        char buffer[160];
        std::memset(buffer, '#', sizeof buffer);
        g_seen->name_length = GetDlgItemText(dialog, ID_NAME, buffer, 128);
        g_seen->name = buffer;
        // Starts just after the terminator. For "start" the length is 5, the terminator is at 5
        // and bytes 6 to 159 must still be '#'. At the full length of 127, bytes 128 to 159 are
        // checked.
        for (std::size_t i = static_cast<std::size_t>(g_seen->name_length) + 1; i < sizeof buffer; ++i)
            g_seen->tail_untouched = g_seen->tail_untouched && buffer[i] == '#';
        // The owner, the styles and the default id have to be read before EndDialog, while the
        // dialog still holds its owner disabled.
        g_seen->parent_at_ok = GetParent(dialog);
        g_seen->owner_enabled_at_ok = IsWindowEnabled(g_host) != FALSE;
        // The low four bits of a button's style are its kind, so this tells a plain push button
        // from a default one. OK comes first, then Cancel.
        g_seen->button_styles = {static_cast<DWORD>(GetWindowLong(GetDlgItem(dialog, IDOK), GWL_STYLE)) & 0x0F,
                                 static_cast<DWORD>(GetWindowLong(GetDlgItem(dialog, IDCANCEL), GWL_STYLE)) & 0x0F};
        g_seen->default_id = SendMessage(dialog, DM_GETDEFID, 0, 0);
        // Different results for OK and Cancel let the tests check that DialogBox hands on the
        // value given here.
        EndDialog(dialog, id == IDOK ? 10 : 20);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Works the Browse template without touching a disk: the entries and the path set by a double
// click are fixed texts.
BOOL browse_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetDlgItemText(dialog, 113, "C:\\WORK");
        // Given out of order on purpose of the list's LBS_SORT style, which arranges them.
        for (const char* entry : {"[sub]", "[..]", "[-c-]"})
            SendDlgItemMessage(dialog, 114, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        return TRUE;
    }
    case WM_COMMAND:
        // In WM_COMMAND the third argument is the control's id and the high word of the last one
        // is the notification code. Selecting an entry with a single click therefore does not
        // change the path.
        if (wParam == 114 && HIWORD(lParam) == LBN_DBLCLK) {
            SetDlgItemText(dialog, 113, "C:\\WORK\\SUB");
            return FALSE;
        }
        // Both buttons record the path and end the dialog with 1, so only commands tells them
        // apart.
        if (wParam == IDOK || wParam == IDCANCEL) {
            g_seen->commands.push_back(static_cast<int>(wParam));
            char buffer[128];
            GetDlgItemText(dialog, 113, buffer, sizeof buffer);
            g_seen->name = buffer;
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int g_other_clicks = 0;

// Window procedure of both the main window and the second window of the system modal test.
LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (wParam == ID_OTHER)
            ++g_other_clicks;
        return 0;
    case WM_DESTROY:
        // Only the main window ends the program. Tests that create a host without setting g_host
        // can destroy it without leaving a quit message behind.
        if (hwnd == g_host)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Runs a small program under the scripted user: run() starts the script with program() as its
// body, program() shows a dialog, and the dialog procedure leaves its findings in seen. Tests that
// need no script create their windows directly.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen = &seen;
        g_other_clicks = 0;
        // The resource table goes with the instance, and DialogBox looks templates up by name
        // through that instance handle.
        instance = env.environment().kernel().start_instance("DIALOGS", &resources);
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Host";
        // A fatal failure in SetUp keeps the test body from running without a window class.
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override {
        // seen is a member of the fixture and disappears with it, so the global pointer is
        // cleared.
        g_seen = nullptr;
        g_host = 0;
    }

    HWND make_host(const char* title = "Host") {
        return CreateWindow("Host", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, instance, nullptr);
    }

    // The program: a main window, the dialog, then the main loop until the script ends.
    int program(const char* name, DLGPROC proc, bool child_owner = false) {
        // Set before the dialog opens, because form_proc asks whether this window is enabled and
        // host_proc compares against it.
        g_host = make_host();
        HWND owner = g_host;
        // Passes a control inside the main window as the owner, to see which window DialogBox
        // really disables.
        if (child_owner)
            owner = CreateWindow("button", "inside", WS_CHILD | WS_VISIBLE, 8, 16, 80, 16, g_host,
                                 static_cast<HMENU>(9), instance, nullptr);
        // Returns only when the dialog is over, since DialogBox runs a message loop of its own.
        result = DialogBox(instance, name, owner, proc);
        // Taken at once, before the main loop runs and the main window is destroyed.
        owner_enabled_after = IsWindowEnabled(g_host) != FALSE;
        MSG msg;
        // Ends at WM_QUIT, whose wParam is the exit code: 0 when the main window is destroyed, 3
        // after the Quit button.
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    win16::user::script::ScriptOutcome run(const char* script, const char* name = "Form",
                                           DLGPROC proc = form_proc, bool child_owner = false) {
        // The program's return value becomes the status of the outcome, which the tests compare
        // with 0 or 3.
        return run_script(env.environment().user(), script,
                          [&] { return program(name, proc, child_owner); });
    }

    win16::test::Headless env;
    HINSTANCE instance = 0;
    Seen seen;
    int result = 0;
    bool owner_enabled_after = false;
};

// From the edit field three Tabs lead to Ask, and Enter presses it without closing the dialog. The
// next Tab wraps to the edit field, where "x" replaces the selected "start". Two steps back pass
// Ask and reach Cancel, so Enter ends the dialog with 20.
TEST_F(Dialogs, TabVisitsTheTabStopsInTemplateOrderSkippingDisabledAndHiddenOnes) {
    // Edit, OK, Cancel, Ask and round again; the list has no tab stop, Off is disabled and
    // Hidden is not shown. Reached by Tab, the edit field has its whole text selected.
    auto r = run(R"(
        expect dialog "Form"
        key Tab
        key Tab
        key Tab
        key Enter
        key Tab
        type "x"
        expect text #101 "x"
        key Shift+Tab
        key Shift+Tab
        key Enter
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen.commands, (std::vector<int>{ID_ASK, IDCANCEL}));
    EXPECT_EQ(seen.name, "x");
    EXPECT_EQ(result, 20);
    EXPECT_NE(r.transcript.find("dialog \"Form\""), std::string::npos) << r.transcript;
}

TEST_F(Dialogs, EnterEscapeCloseAndTheMouseEndTheDialogWithTheIdsTheProcedureSees) {
    struct Case {
        const char* steps;
        int command;
        int result;
    } cases[] = {
        {"key Enter", IDOK, 10}, // the focus is in the edit field: the default button, OK
        {"key Escape", IDCANCEL, 20},
        {"key Alt+F4", IDCANCEL, 20},
        {"click \"Close\"", IDCANCEL, 20}, // WM_SYSCOMMAND SC_CLOSE, as from the system menu
        {"click \"OK\"", IDOK, 10},
        {"click \"Cancel\"", IDCANCEL, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Clears the commands of the previous case, which would otherwise stay in the list and
        // spoil the comparison.
        seen = Seen{};
        std::string script = std::string("expect dialog \"Form\"\n") + c.steps + "\n";
        auto r = run(script.c_str());
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(seen.commands, std::vector<int>{c.command});
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(seen.name, "start");
        EXPECT_TRUE(owner_enabled_after);
        // Closes down the user system after each case, so that the next run starts a new program
        // on the same environment.
        env.environment().user().shutdown();
    }
}

TEST_F(Dialogs, FirstFocusFollowsTheInitialisingProcedure) {
    struct Case {
        int rule;
        const char* name;
        int command;
    } cases[] = {
        {0, "Pair", IDOK},     // TRUE: the first tab stop, here the OK button
        {1, "Form", IDCANCEL}, // FALSE after SetFocus: the control it chose
        {2, "Form", IDCANCEL}, // FALSE after WM_NEXTDLGCTL to Cancel
        {3, "Form", IDCANCEL}, // DM_SETDEFID makes Cancel the default for Enter in the edit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        seen = Seen{};
        // Has to follow the reset, which puts the rule back to 0.
        seen.init_focus_rule = c.rule;
        std::string script = std::string("expect dialog \"") + c.name + "\"\nkey Enter\n";
        auto r = run(script.c_str(), c.name);
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(seen.commands, std::vector<int>{c.command});
        env.environment().user().shutdown();
    }
}

// The first dump is taken with the focus in the edit field, where OK carries the default mark. Two
// Tabs later Cancel has the focus and the mark has moved to it, though the dialog's default id is
// still OK.
TEST_F(Dialogs, TheFocusedPushButtonShowsAsTheDefault) {
    auto r = run(R"(
        expect dialog "Form"
        dump
        key Tab
        key Tab
        dump
        key Enter
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    // Cancel had the focus at the end: it showed as the default, OK did not, and the
    // dialog's default stayed OK.
    EXPECT_EQ(seen.button_styles, (std::vector<DWORD>{BS_PUSHBUTTON, BS_DEFPUSHBUTTON}));
    EXPECT_EQ(seen.default_id, MAKELONG(IDOK, DC_HASDEFID));
    // find gives the earliest match, so this is where the dialog is first mentioned; the first
    // marked OK must come after it.
    std::size_t second = r.transcript.find("dialog \"Form\"");
    std::size_t first_dump = r.transcript.find("<   OK   >");
    std::size_t cancel_marked = r.transcript.find("< Cancel >");
    EXPECT_NE(first_dump, std::string::npos) << r.transcript;
    EXPECT_NE(cancel_marked, std::string::npos) << r.transcript;
    EXPECT_LT(second, first_dump);
    // The search starts at the marked Cancel, so the OK of the first dump does not count.
    EXPECT_EQ(r.transcript.find("<   OK   >", cancel_marked), std::string::npos)
        << "OK still marked while Cancel has the focus\n"
        << r.transcript;
}

// The focus starts in the edit field. One Tab reaches OK and two reach CANCEL; Enter or Space then
// presses the focused button. The mouse cases use a double click in the list or a direct click on
// a button.
TEST_F(Dialogs, BrowsingDialogWorksWithTheMouseAloneAndTheKeyboardAlone) {
    struct Case {
        const char* steps;
        int command;
        const char* destination;
    } cases[] = {
        {"dblclick #114 \"[sub]\"\nexpect text #113 \"C:\\WORK\\SUB\"\nclick \"OK\"", IDOK, "C:\\WORK\\SUB"},
        {"click \"CANCEL\"", IDCANCEL, "C:\\WORK"},
        // The edit field has the focus with its text selected: typing replaces it.
        {"type \"D:\\DEST\"\nkey Enter", IDOK, "D:\\DEST"},
        {"key Tab\nkey Tab\nkey Space", IDCANCEL, "C:\\WORK"},
        {"key Tab\nkey Enter", IDOK, "C:\\WORK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        seen = Seen{};
        std::string script = std::string("expect dialog \"Browse\"\n") + c.steps + "\n";
        auto r = run(script.c_str(), "Browse", browse_proc);
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(seen.commands, std::vector<int>{c.command});
        EXPECT_EQ(seen.name, c.destination);
        env.environment().user().shutdown();
    }
}

// 130 characters are typed over the selected "start". With a maximum of 128, indices 0 to 126 are
// copied and the terminator takes index 127, so 'y' arrives and 'z' does not.
TEST_F(Dialogs, GetDlgItemTextTakesOneLessThanItsMaximumAndWritesNothingBeyond) {
    std::string typed(130, 'a');
    typed[126] = 'y'; // the last character that fits
    typed[127] = 'z'; // the first that does not
    std::string script = "expect dialog \"Form\"\ntype \"" + typed + "\"\nkey Enter\n";
    auto r = run(script.c_str());
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen.name_length, 127);
    EXPECT_EQ(seen.name, typed.substr(0, 127));
    EXPECT_TRUE(seen.tail_untouched);
}

TEST_F(Dialogs, GetDlgItemTextAtAndAroundTheMaximum) {
    // A modeless dialog without a procedure is enough here, as the calls are made directly and no
    // script is needed.
    HWND dialog = CreateDialog(instance, "Form", 0, nullptr);
    ASSERT_NE(dialog, 0);
    // Covers an empty text, lengths just below, at and just above the limit of 127, and one far
    // beyond it.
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
        // Everything after the terminator must be untouched. For an empty text that means bytes 1
        // to 255, for the longest result bytes 128 to 255.
        for (std::size_t i = static_cast<std::size_t>(expected) + 1; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << "written at " << i;
    }
    // A maximum of 1 leaves room for the terminator alone, so the length is 0 and the second byte
    // keeps its '#'.
    char one[2] = {'#', '#'};
    EXPECT_EQ(GetDlgItemText(dialog, ID_NAME, one, 1), 0);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(one[1], '#');
    DestroyWindow(dialog);
}

TEST_F(Dialogs, UnknownTemplateGivesMinusOneAndLeavesTheOwnerAlone) {
    HWND host = make_host();
    int calls = 0;
    // A lambda converts to a plain function pointer only if it captures nothing, so it reaches the
    // counter through a static pointer.
    static int* s_calls = nullptr;
    s_calls = &calls;
    DLGPROC counting = [](HWND, UINT, WPARAM, LPARAM) -> BOOL {
        ++*s_calls;
        return FALSE;
    };
    // An unknown name, an unknown number and a missing instance all fail before the procedure is
    // called, and the host stays enabled and active.
    EXPECT_EQ(DialogBox(instance, "Nowhere", host, counting), -1);
    EXPECT_EQ(DialogBox(instance, MAKEINTRESOURCE(5), host, counting), -1);
    EXPECT_EQ(DialogBox(0, "Form", host, counting), -1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(GetActiveWindow(), host);
    DestroyWindow(host);
}

// The owner passed is a button inside the main window. The dialog's parent must still be the main
// window, disabled while the dialog runs and enabled again afterwards.
TEST_F(Dialogs, ChildOwnerMeansItsTopLevelWindowOwnsTheDialog) {
    auto r = run("expect dialog \"Form\"\nkey Enter\n", "Form", form_proc, true);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen.parent_at_ok, g_host);
    EXPECT_FALSE(seen.owner_enabled_at_ok);
    EXPECT_TRUE(owner_enabled_after);
}

TEST_F(Dialogs, SystemModalDialogTakesEveryInputWhileItRuns) {
    auto r = run_script(env.environment().user(), R"(
        expect dialog "Pair"
        in "Other" click "Press"
        key Tab
        key Enter
        in "Other" click "Press"
    )",
                        [&] {
                            g_host = make_host();
                            // This window does not own the dialog. Only the system modal style can
                            // keep its button from being pressed meanwhile.
                            HWND other = CreateWindow("Host", "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                                      400, 160, 200, 100, 0, 0, instance, nullptr);
                            CreateWindow("button", "Press", WS_CHILD | WS_VISIBLE, 8, 16, 80, 16, other,
                                         static_cast<HMENU>(ID_OTHER), instance, nullptr);
                            // Pair opens with the focus on OK; the script's Tab moves it to
                            // CANCEL, which Enter then presses.
                            result = DialogBox(instance, "Pair", g_host, form_proc);
                            // Checked right after DialogBox returns, before the second press on
                            // the other window.
                            EXPECT_EQ(env.environment().user().system_modal(), 0);
                            MSG msg;
                            while (GetMessage(&msg, 0, 0, 0)) {
                                TranslateMessage(&msg);
                                DispatchMessage(&msg);
                            }
                            return 0;
                        });
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(seen.commands, std::vector<int>{IDCANCEL});
    // The press while the dialog was up only beeped; the one after it went through.
    EXPECT_EQ(g_other_clicks, 1);
    EXPECT_EQ(env.driver().beeps(), 1);
}

TEST_F(Dialogs, QuitInsideADialogEndsItAndReachesTheMainLoop) {
    auto r = run(R"(
        expect dialog "Form"
        click "Quit"
        expect exit 3
    )");
    EXPECT_EQ(r.status, 3) << r.report;
    // The dialog ended without EndDialog, so there is no result of its own to return.
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(seen.commands.empty());
}

TEST_F(Dialogs, ArrowsMoveWithinAGroupAndTabBetweenGroups) {
    HWND dialog = CreateDialog(instance, "Groups", 0, nullptr);
    ASSERT_NE(dialog, 0);
    auto item = [&](int id) { return GetDlgItem(dialog, id); };
    // The groups are 1 to 3, 4 to 6 and 7 alone. Stepping forward from 3 wraps to 1, stepping back
    // from 1 wraps to 3, and a group of one gives the same button again.
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(1), FALSE), item(2));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(3), FALSE), item(1));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(1), TRUE), item(3));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(4), FALSE), item(6)); // Five is disabled
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(7), FALSE), item(7));
    // Two and Three have no WS_TABSTOP, so the next stop after One is Four. The search wraps at
    // both ends of the dialog and can also start from a control that is no tab stop itself, as
    // with Two below.
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(1), FALSE), item(4));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(7), FALSE), item(1));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(1), TRUE), item(7));
    EXPECT_EQ(GetNextDlgTabItem(dialog, item(2), FALSE), item(4));
    DestroyWindow(dialog);
}

TEST_F(Dialogs, DialogSitsByItsOwnersClientAreaAndStaysOnScreen) {
    HWND host = CreateWindow("Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 64, 400, 200, 0, 0,
                             instance, nullptr);
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    // Creates the named dialog, measures it and destroys it again, giving the frame and the client
    // area in screen coordinates. The client rectangle starts at 0, 0, so its right and bottom are
    // the width and height to add to the corner.
    auto window_rect = [&](const char* name) {
        HWND dialog = CreateDialog(instance, name, host, nullptr);
        RECT r{};
        GetWindowRect(dialog, &r);
        RECT client{};
        GetClientRect(dialog, &client);
        POINT corner{0, 0};
        ClientToScreen(dialog, &corner);
        DestroyWindow(dialog);
        return std::pair{r, RECT{corner.x, corner.y, corner.x + client.right, corner.y + client.bottom}};
    };
    // 10 dialog units are 20 pixels both ways; the client area is the template's size in
    // whole cells (40 x 24 units: 80 x 48 pixels), the frame lies around it.
    auto [small, small_client] = window_rect("Small");
    // 20 / 8 is 2.5 cells across, taken as 3 cells or 24 pixels. Downward 20 / 16 is 1.25 cells,
    // taken as 1 cell or 16 pixels.
    EXPECT_EQ(small_client.left, origin.x + 24); // 20 pixels, on the nearest cell
    EXPECT_EQ(small_client.top, origin.y + 16);
    EXPECT_EQ(small_client.right - small_client.left, 80);
    EXPECT_EQ(small_client.bottom - small_client.top, 48);
    EXPECT_LT(small.left, small_client.left);
    EXPECT_LT(small.top, small_client.top);
    // Too far right for the screen: moved left until its frame fits.
    auto [right, right_client] = window_rect("FarRight");
    // The client area alone would reach at least 600 + 80 = 680 pixels, beyond the screen's 640.
    // Only the horizontal place changes: the top equals that of Small, which has the same vertical
    // position in its template.
    EXPECT_EQ(right.right, 640);
    EXPECT_EQ(right.top, small.top);
    // Larger than the screen: its top-left corner stays on it.
    auto [huge, huge_client] = window_rect("Huge");
    EXPECT_EQ(huge.left, 0);
    EXPECT_EQ(huge.top, 0);
    DestroyWindow(host);
}

} // namespace
