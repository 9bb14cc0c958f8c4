// The program's dialog templates on an 80 x 25 screen of cells: each comes out whole on the
// screen, its controls inside it and never sharing a cell, and every text shows whole, with
// the longest texts the program puts into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/kernel/kernel.h"
#include "win16/script/scripted_user.h"
#include "win16/user/style.h"
#include "win16/user/system.h"
#include "zelvan/resources/resources.h"

namespace {

using win16::user::script::run_script;

// The longest texts the program's dialog procedures put into the controls.
struct Filled {
    int id;
    const char* text;
};
// The names compared here come from the resource table the test walks. A dialog without an entry
// gets an empty list and is measured with the text its template already holds. The size entry,
// 4294967295, is the largest value 32 unsigned bits can hold, so no 32-bit size prints more
// digits.
std::vector<Filled> filling_of(std::string_view dialog) {
    if (dialog == DIALOG_COPYFILE)
        return {{113, "C:\\WORK\\PROJECTS"}};
    if (dialog == DIALOG_MOVEFILE)
        return {{118, "C:\\WORK\\PROJECTS"}};
    if (dialog == DLG_RENAMEFILE)
        return {{IDD_NEWNAME, "longname.txt"}, {IDD_OLDNAME, "longname.txt"}};
    if (dialog == DLG_FILEINFO)
        return {{ID_FILEINFO_ATTRIBUTES, "archive hidden read-only system"},
                {ID_FILEINFO_TIMEDATE, "23:59:58 time 12-31-103 date"},
                {ID_FILEINFO_SIZE, "4294967295 bytes"},
                {ID_FILEINFO_NAME, "longname.txt"}};
    if (dialog == DLG_MKDIR)
        return {{ID_MKDIR_NAME, "newdir"}};
    if (dialog == DLG_RENAMEDIR)
        return {{ID_RENAMEDIR_NEW, "subdir12.ext"}, {ID_RENAMEDIR_OLD, "subdir12.ext"}};
    return {};
}

struct Control {
    std::string class_name;
    std::string text;
    DWORD style = 0;
    win16::gdi::Rect cells; // on the screen
};

// What filling_proc measures while the dialog still exists, kept so that the test can check it
// after DialogBox has returned and the windows are gone. All rectangles are in screen cells, so
// they compare directly with each other.
struct Shown {
    win16::gdi::Rect window; // cells
    win16::gdi::Rect client;
    std::vector<Control> controls;
};

// A dialog procedure is called with no argument of the test's own, so the two sides meet through
// these pointers. They point at locals of one pass of the test's loop and must be set before
// DialogBox runs.
const std::vector<Filled>* g_filling = nullptr;
Shown* g_shown = nullptr;

// The display's cells, in pixels.
win16::gdi::Size g_cell;

// Rounds up for either sign, given a positive divisor. Integer division truncates toward zero,
// which is already upward for negative values: with d = 8, 17 gives 24 / 8 = 3 and -9 gives -1.
int ceil_div(int v, int d) { return v > 0 ? (v + d - 1) / d : v / d; }

// Both edges round the same way, so rectangles that touch in pixels touch in cells without
// overlapping. With cells 8 pixels wide, 1 to 9 becomes the single cell 1 to 2, while 1 to 7
// becomes 1 to 1, an empty rectangle that the test reports.
win16::gdi::Rect cells_of(const RECT& r) {
    return {ceil_div(r.left, g_cell.width), ceil_div(r.top, g_cell.height),
            ceil_div(r.right, g_cell.width), ceil_div(r.bottom, g_cell.height)};
}

BOOL filling_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        for (const Filled& f : *g_filling)
            SetDlgItemText(dialog, f.id, f.text);
        return TRUE;
    }
    // Escape arrives here as IDCANCEL. Everything is measured before EndDialog, while the dialog
    // and its controls still have their places and texts.
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        RECT r;
        GetWindowRect(dialog, &r);
        g_shown->window = cells_of(r);
        GetClientRect(dialog, &r);
        // GetClientRect answers relative to the client area itself, starting at 0, 0. Moving it by
        // the corner's screen position makes it comparable with the rectangles from GetWindowRect.
        POINT corner{0, 0};
        ClientToScreen(dialog, &corner);
        OffsetRect(&r, corner.x, corner.y);
        g_shown->client = cells_of(r);
        // The test pairs the controls found here with the template's items by index, so this walk
        // has to meet them in template order.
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
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

LRESULT frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // PostQuitMessage makes GetMessage return 0, which ends the message loop in the test.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(DialogLayout, ProgramDialogsShowWholeOnAnEightyByTwentyFiveScreen) {
    win16::test::Headless env(80, 25);
    HINSTANCE instance = env.environment().kernel().start_instance("LAYOUT", &ModuleResources);
    WNDCLASS wc{};
    wc.lpfnWndProc = frame_proc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "Frame";
    ASSERT_NE(RegisterClass(&wc), 0);
    win16::user::Style& style = env.environment().user().style();
    g_cell = style.grid();

    ASSERT_FALSE(ModuleResources.dialogs.empty());
    for (const DLGRESOURCE& resource : ModuleResources.dialogs) {
        SCOPED_TRACE(resource.name);
        Shown shown;
        g_shown = &shown;
        const std::vector<Filled> filling = filling_of(resource.name);
        g_filling = &filling;
        // The dump puts the displayed text into the transcript that the test searches later; it
        // has to come before Escape, which measures and closes the dialog.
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
        // Has to stop the test on a mismatch, because the loop below indexes the resource's items
        // with the positions of the controls.
        ASSERT_EQ(shown.controls.size(), resource.items.size());

        EXPECT_TRUE((win16::gdi::Rect{0, 0, 80, 25}.contains(shown.window))) << "off the screen";
        for (std::size_t i = 0; i < shown.controls.size(); ++i) {
            const Control& c = shown.controls[i];
            SCOPED_TRACE(resource.items[i].id);
            EXPECT_FALSE(c.cells.empty());
            EXPECT_TRUE(shown.client.contains(c.cells)) << "outside the dialog";
            // Comparing only with earlier controls covers each pair once and never a control with
            // itself.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(c.cells.intersects(shown.controls[j].cells))
                    << "shares cells with control " << resource.items[j].id;

            // The low four bits of a static's style select its kind; those up to SS_RIGHT are the
            // left, centred and right-aligned texts, which wrap. A button's text counts as one
            // line. Other controls leave the list empty, so only their rectangles are checked.
            DWORD kind = c.style & 0x0F;
            std::vector<std::string> lines;
            if (c.class_name == "static" && kind <= SS_RIGHT)
                lines = style.wrap_text(c.text, c.cells.width() * g_cell.width);
            else if (c.class_name == "button")
                lines = {c.text};
            EXPECT_LE(static_cast<int>(lines.size()), c.cells.height()) << "text cut: " << c.text;
            for (const std::string& line : lines) {
                EXPECT_LE(static_cast<int>(line.size()), c.cells.width()) << "text cut: " << c.text;
                EXPECT_NE(r.transcript.find(line), std::string::npos) << line << " not shown:\n"
                                                                      << r.transcript;
            }
        }
        env.environment().user().shutdown();
    }
    g_shown = nullptr;
    g_filling = nullptr;
}

} // namespace
