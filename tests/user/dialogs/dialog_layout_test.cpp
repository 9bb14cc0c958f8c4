// The program's dialog templates on an 80 x 25 screen of 8 x 16 pixel cells: each comes out
// whole on the screen, its controls inside it and never sharing a cell, and every text
// shows whole, with the longest texts the program puts into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/kernel/kernel.h"
#include "win16/user/script/scripted_user.h"
#include "win16/user/style.h"
#include "win16/user/system.h"

namespace {

using win16::user::script::run_script;

constexpr DWORD dialog_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD visible = WS_CHILD | WS_VISIBLE;
constexpr DWORD edit_style = visible | WS_BORDER | WS_TABSTOP;
constexpr DWORD push = visible | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD list_style = visible | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT;

const DLGITEMRESOURCE about_items[] = {
    {"static", "Zelvan", -1, 38, 4, 60, 9, visible | SS_CENTER | WS_GROUP},
    {"static", "Version 1.1", -1, 33, 14, 73, 8, visible | SS_CENTER | WS_GROUP},
    {"button", "OK", IDOK, 53, 59, 32, 14, visible | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {"static", "Kestal Software, 14 Harbour Row, Portmere", 112, 38, 29, 65, 27,
     visible | SS_CENTER},
    {"static", "idZelvan", 123, 113, 26, 16, 16, visible | SS_ICON},
    {"static", "idKestal", 124, 13, 27, 16, 16, visible | SS_ICON},
};

const DLGITEMRESOURCE copy_items[] = {
    {"static", "Copy Destination?", 112, 23, 2, 64, 11, visible | SS_LEFT},
    {"edit", "", 113, 2, 15, 100, 14, edit_style | ES_AUTOHSCROLL},
    {"button", "OK", IDOK, 11, 94, 24, 14, push},
    {"button", "CANCEL", IDCANCEL, 59, 94, 35, 14, push},
    {"listbox", nullptr, 114, 12, 35, 81, 49, list_style},
};

const DLGITEMRESOURCE move_items[] = {
    {"static", "Move Destination?", 112, 23, 2, 64, 11, visible | SS_LEFT},
    {"edit", "", 118, 2, 14, 100, 13, edit_style | ES_AUTOHSCROLL},
    {"button", "OK", IDOK, 10, 98, 24, 14, push},
    {"button", "CANCEL", IDCANCEL, 61, 98, 35, 14, push},
    {"listbox", nullptr, 122, 10, 32, 85, 57, list_style},
};

const DLGITEMRESOURCE rename_file_items[] = {
    {"static", "New name for this file.", 112, 16, 0, 83, 12, visible | SS_LEFT},
    {"button", "OK", IDOK, 11, 45, 24, 14, push},
    {"button", "CANCEL", IDCANCEL, 67, 45, 34, 14, push},
    {"edit", "", 115, 16, 27, 76, 11, edit_style},
    {"static", "", 116, 15, 12, 73, 11, visible | SS_LEFT},
};

const DLGITEMRESOURCE file_info_items[] = {
    {"button", "CONTINUE", IDOK, 48, 61, 102, 14, push},
    {"static", "File Name :", 600, 12, 5, 39, 10, visible | SS_LEFT},
    {"static", "File Size in bytes :", 601, 12, 18, 63, 10, visible | SS_LEFT},
    {"static", "Last time saved :", 602, 12, 32, 61, 10, visible | SS_LEFT},
    {"static", "File Attributes :", 603, 12, 47, 55, 9, visible | SS_LEFT},
    {"static", "", 605, 72, 46, 118, 10, visible | SS_RIGHT},
    {"static", "", 606, 72, 32, 117, 10, visible | SS_RIGHT},
    {"static", "", 607, 77, 19, 112, 9, visible | SS_RIGHT},
    {"static", "", 608, 52, 6, 137, 9, visible | SS_RIGHT},
};

const DLGITEMRESOURCE mkdir_items[] = {
    {"static", "New name for a Sub-Directory.", 112, 4, 4, 103, 11, visible | SS_LEFT},
    {"button", "OK", IDOK, 11, 45, 24, 14, push},
    {"button", "CANCEL", IDCANCEL, 67, 45, 34, 14, push},
    {"edit", "", 119, 15, 19, 76, 11, edit_style},
};

const DLGITEMRESOURCE rename_dir_items[] = {
    {"static", "New name for this Sub-Directory.", 112, 5, 1, 111, 13, visible | SS_LEFT},
    {"button", "OK", IDOK, 11, 45, 24, 14, push},
    {"button", "CANCEL", IDCANCEL, 67, 45, 34, 14, push},
    {"edit", "", 120, 18, 27, 76, 13, edit_style},
    {"static", "", 121, 20, 12, 73, 11, visible | SS_LEFT},
};

// Position and size are in dialog units, which come to 2 pixels each way with 8 x 16 pixel cells.
// CopyFile's 105 x 114 units are therefore 210 x 228 pixels, a little over 26 x 14 cells before
// rounding. The test walks this table by index together with fillings, so the two must keep the
// same order.
const DLGRESOURCE templates[] = {
    {"AboutBox", 0x80C80080, 25, 18, 144, 75, "About Zelvan", nullptr, nullptr, nullptr, 0,
     about_items},
    {"CopyFile", dialog_style, 10, 28, 105, 114, "Copy files", nullptr, nullptr, nullptr, 0,
     copy_items},
    {"MoveFile", dialog_style, 11, 28, 106, 117, "Move File", nullptr, nullptr, nullptr, 0,
     move_items},
    {"RenameFile", dialog_style | DS_SYSMODAL, 11, 28, 107, 64, "Rename File", nullptr, nullptr,
     nullptr, 0, rename_file_items},
    {"FileInfo", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 11, 18, 198, 84, "File Information",
     nullptr, nullptr, nullptr, 0, file_info_items},
    {"MkDirdlg", dialog_style | DS_SYSMODAL, 11, 28, 107, 64, "New Sub-Directory", nullptr, nullptr,
     nullptr, 0, mkdir_items},
    {"RenameDir", dialog_style | DS_SYSMODAL, 11, 28, 117, 64, "Rename Sub-Directory", nullptr,
     nullptr, nullptr, 0, rename_dir_items},
};

const RESOURCETABLE resources = {{}, templates, {}};

// The longest texts the program's dialog procedures put into the controls.
struct Filled {
    // Must be the id of a control in the template at the same index, because filling_proc hands it
    // to SetDlgItemText.
    int id;
    const char* text;
};
// Entry t belongs to templates[t]. The about box gets no text from its procedure, so an empty
// entry holds its place. A template added above needs an entry here too, or the loop would index
// past the end.
const std::vector<Filled> fillings[] = {
    {},
    {{113, "C:\\WORK\\PROJECTS"}},
    {{118, "C:\\WORK\\PROJECTS"}},
    {{115, "longname.txt"}, {116, "longname.txt"}},
    {{605, "archive hidden read-only system"},
     {606, "23:59:58 time 12-31-103 date"},
     {607, "4294967295 bytes"},
     {608, "longname.txt"}},
    {{119, "newdir"}},
    {{120, "subdir12.ext"}, {121, "subdir12.ext"}},
};

// A copy of what one control looked like while the dialog was still up. The checks run after the
// dialog has been destroyed, when its window handles can no longer be asked.
struct Control {
    std::string class_name;
    std::string text;
    DWORD style = 0;
    win16::gdi::Rect cells; // on the screen
};

// Filled by filling_proc and read by the test once the script has run. The whole window is held
// against the screen, the client area against the controls.
struct Shown {
    win16::gdi::Rect window; // cells
    win16::gdi::Rect client;
    std::vector<Control> controls;
};

// A dialog procedure receives no pointer of the test's own, so the test passes the current texts
// and the place for the results through these two. Both must be set before DialogBox runs.
const std::vector<Filled>* g_filling = nullptr;
Shown* g_shown = nullptr;

// Rounds up for a positive divisor. 17 / 8 gives (17 + 7) / 8 = 3 and 16 / 8 stays 2. Integer
// division drops the fraction toward zero, which is already upward for negative values: -17 / 8
// gives -2.
int ceil_div(int v, int d) {
    return v > 0 ? (v + d - 1) / d : v / d;
}

// Turns pixels into cells by rounding all four edges up. Pixels 10 to 30 across become cells 2 to
// 4, that is cells 2 and 3. Two rectangles that meet at a pixel edge get the same rounded edge and
// so do not overlap, while one narrower than a cell can come out empty.
win16::gdi::Rect cells_of(const RECT& r) {
    return {ceil_div(r.left, 8), ceil_div(r.top, 16), ceil_div(r.right, 8), ceil_div(r.bottom, 16)};
}

// Fills the controls when the dialog starts and measures everything when it is told to close. The
// script's Escape arrives here as WM_COMMAND with IDCANCEL.
BOOL filling_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        for (const Filled& f : *g_filling)
            SetDlgItemText(dialog, f.id, f.text);
        return TRUE;
    }
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        RECT r;
        GetWindowRect(dialog, &r);
        g_shown->window = cells_of(r);
        // GetClientRect answers relative to the client area itself, with its corner at 0, 0. It is
        // moved by that corner's screen position so that it can be compared with the controls,
        // which GetWindowRect gives in screen coordinates.
        GetClientRect(dialog, &r);
        POINT corner{0, 0};
        ClientToScreen(dialog, &corner);
        OffsetRect(&r, corner.x, corner.y);
        g_shown->client = cells_of(r);
        // The test compares the controls by index with the template's items, so it relies on this
        // walk yielding them in template order.
        for (HWND c = GetWindow(dialog, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) {
            Control control;
            char text[256];
            GetClassName(c, text, sizeof text);
            control.class_name = text;
            GetWindowText(c, text, sizeof text);
            control.text = text;
            control.style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
            GetWindowRect(c, &r);
            control.cells = cells_of(r);
            g_shown->controls.push_back(control);
        }
        // Comes last, since the windows have to exist while they are measured.
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

// Destroying the frame posts WM_QUIT, which ends the message loop in the test. Without it the
// program under the script would not return.
LRESULT frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(DialogLayout, ProgramDialogsShowWholeOnAnEightyByTwentyFiveScreen) {
    win16::test::Headless env(80, 25);
    HINSTANCE instance = env.environment().kernel().start_instance("LAYOUT", &resources);
    WNDCLASS wc{};
    wc.lpfnWndProc = frame_proc;
    wc.hInstance = instance;
    // A class background may be a system colour number plus one; the one is added because a brush
    // of 0 means no background.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "Frame";
    ASSERT_NE(RegisterClass(&wc), 0);
    win16::user::Style& style = env.environment().user().style();

    // Runs the program once for each template. The instance and the window class are made once,
    // before the loop, and serve all passes.
    for (std::size_t t = 0; t < std::size(templates); ++t) {
        const DLGRESOURCE& resource = templates[t];
        SCOPED_TRACE(resource.name);
        // New in each pass, so that controls do not pile up from one dialog to the next.
        Shown shown;
        g_shown = &shown;
        g_filling = &fillings[t];
        // Waits for the dialog by its caption, dumps the screen into the transcript and presses
        // Escape. The dump has to come before Escape, because the texts are looked up in the
        // transcript below.
        std::string script =
            std::string("expect dialog \"") + resource.caption + "\"\ndump\nkey Escape\n";
        auto r = run_script(env.environment().user(), script, [&] {
            HWND frame =
                CreateWindow("Frame", "Zelvan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, instance, nullptr);
            DialogBox(instance, resource.name, frame, filling_proc);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            return 0;
        });
        ASSERT_EQ(r.status, 0) << r.report;
        // Guards the loop below, which uses one index for both the measured controls and the
        // template's items.
        ASSERT_EQ(shown.controls.size(), resource.items.size());

        EXPECT_TRUE((win16::gdi::Rect{0, 0, 80, 25}.contains(shown.window))) << "off the screen";
        for (std::size_t i = 0; i < shown.controls.size(); ++i) {
            const Control& c = shown.controls[i];
            SCOPED_TRACE(resource.items[i].id);
            EXPECT_FALSE(c.cells.empty());
            EXPECT_TRUE(shown.client.contains(c.cells)) << "outside the dialog";
            // Looking only at earlier controls tests each pair once: five controls make ten pairs.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(c.cells.intersects(shown.controls[j].cells))
                    << "shares cells with control " << resource.items[j].id;

            // The low four bits of a static control's style hold its kind. SS_LEFT, SS_CENTER and
            // SS_RIGHT are 0 to 2 and show text. SS_ICON is 3, and its text names a resource, so
            // it must not be looked for on the screen.
            DWORD kind = c.style & 0x0F;
            std::vector<std::string> lines;
            // Static text is wrapped at the control's width in pixels, so 8 cells allow 64 pixels.
            // A button keeps its text on one line. Edit fields, lists and icons leave lines empty,
            // and for them the text checks below have nothing to test.
            if (c.class_name == "static" && kind <= SS_RIGHT)
                lines = style.wrap_text(c.text, c.cells.width() * 8);
            else if (c.class_name == "button")
                lines = {c.text};
            EXPECT_LE(static_cast<int>(lines.size()), c.cells.height()) << "text cut: " << c.text;
            for (const std::string& line : lines) {
                // One character takes one cell, so the length of a line can be compared directly
                // with the width.
                EXPECT_LE(static_cast<int>(line.size()), c.cells.width()) << "text cut: " << c.text;
                EXPECT_NE(r.transcript.find(line), std::string::npos) << line << " not shown:\n"
                                                                      << r.transcript;
            }
        }
        env.environment().user().shutdown();
    }
    // The last Shown was local to the loop and is gone, so the pointer must not outlive it.
    g_shown = nullptr;
    g_filling = nullptr;
}

} // namespace
