// Where the accessories' and the help engine's windows open over a program that fills the
// screen, and where they are after the screen changes size: always inside it, borders and
// scroll bars shown, at any size a terminal can have.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/script/scripted_user.h"

namespace {

using win16::test::Headless;
using win16::test::TempDir;
using win16::user::script::ScriptedUser;
using win16::user::script::Step;
using win16::user::script::StepResult;

// Destroying the frame posts the quit message that makes GetMessage return 0 in program(); without
// it the loop there would go on waiting after the frame is gone.
LRESULT frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

struct Size {
    int columns, rows;
};

class ViewerPlace : public ::testing::TestWithParam<Size> {
protected:
    // This uses c to build the drive mapping, so c must stay declared before env: members are
    // constructed in declaration order, and the directory has to exist by then.
    ViewerPlace() : env(GetParam().columns, GetParam().rows, {"C:=" + c.path().string()}) {}

    // A frame that fills the screen, then the viewer and the help window over it.
    int program() {
        WNDCLASS wc{};
        wc.lpfnWndProc = frame_proc;
        wc.hInstance = env.instance();
        wc.lpszClassName = "Frame";
        RegisterClass(&wc);
        frame = CreateWindow("Frame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, env.instance(),
                             nullptr);
        // WinExec signals failure with a value below 32. The program then returns without entering
        // its message loop.
        if (WinExec("C:\\WINDOWS\\NOTEPAD.EXE C:\\notes.txt", SW_SHOW) < 32)
            return 100;
        WinHelp(frame, "help.vaz", HELP_INDEX, 0);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    // Every window of the given titles lies inside the screen.
    StepResult inside(ScriptedUser&, const Step&) {
        // The desktop's rectangle is read again on each call, so after a resize step the windows
        // are measured against the new size.
        RECT screen;
        GetWindowRect(GetDesktopWindow(), &screen);
        // The first title comes from the name of the file given to Notepad, in capitals; the
        // second is the @title line of help.vaz. Changing either file in the test means changing
        // these too.
        for (const char* title : {"Notepad - NOTES.TXT", "Helpful"}) {
            HWND hwnd = FindWindow(nullptr, title);
            if (hwnd == 0)
                return StepResult::fail(std::string("no window ") + title);
            RECT r;
            GetWindowRect(hwnd, &r);
            // The place is recorded before it is checked, so places.back() can serve as the
            // failure message and the test can count how many windows were measured.
            places.push_back(std::string(title) + " " + std::to_string(r.left) + "," +
                             std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
                             std::to_string(r.bottom) + " in " + std::to_string(screen.right) +
                             "," + std::to_string(screen.bottom));
            // Right and bottom are one past the last position, so a window that ends exactly at
            // the screen's edge passes. The last two comparisons refuse an empty or inverted
            // rectangle, which would otherwise count as inside.
            if (r.left < screen.left || r.top < screen.top || r.right > screen.right ||
                r.bottom > screen.bottom || r.right <= r.left || r.bottom <= r.top)
                return StepResult::fail(places.back());
        }
        return StepResult::ok();
    }

    win16::user::script::ScriptOutcome run(const std::string& script) {
        std::map<std::string, win16::user::script::StepHandler> calls{
            {"inside", [this](ScriptedUser& u, const Step& s) { return inside(u, s); }},
        };
        return win16::user::script::run_script(
            env.environment().user(), script, [&] { return program(); },
            std::chrono::milliseconds(5000), std::move(calls));
    }

    TempDir c;
    Headless env;
    HWND frame = 0;
    std::vector<std::string> places;
};

// The same script covers growing, shrinking and no change: from 200x50 the first resize shrinks
// the screen, while from 80x25 it keeps the size and the second one grows it.
TEST_P(ViewerPlace, OpensInsideTheScreenAndStaysInsideWhenItChanges) {
    c.file("notes.txt", "hello\n");
    c.file("help.vaz", "@title Helpful\n@topic Contents\nSome help.\n");
    auto r = run(R"(
        expect window "Notepad - NOTES.TXT"
        expect window "Helpful"
        call inside
        resize 80 25
        call inside
        resize 200 50
        call inside
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    // Three calls of inside, each recording two windows, give six places. A smaller count would
    // mean that a check was skipped.
    EXPECT_EQ(places.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewerPlace,
                         ::testing::Values(Size{80, 25}, Size{120, 40}, Size{200, 50}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                             // Builds names such as "80x25"; GoogleTest accepts only letters,
                             // digits and underscores here, and each name must be unique.
                             return std::to_string(size.param.columns) + "x" +
                                    std::to_string(size.param.rows);
                         });

} // namespace
