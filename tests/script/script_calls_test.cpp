// A C++ check run by `call` may open a modal loop of its own (a message box): the steps
// after it then act inside that loop, and the script goes on after the check returns.
#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "win16/script/scripted_user.h"

namespace {

using namespace win16::user::script;

TEST(ScriptCalls, StepsAfterACallActInsideTheLoopItOpens) {
    win16::test::Headless env;
    int answer = 0;
    bool after = false;
    auto program = [&] {
        HWND top = CreateWindow("static", "Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 160,
                                0, 0, env.instance(), nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
        (void)top;
        return static_cast<int>(msg.wParam);
    };
    std::map<std::string, StepHandler> calls = {
        {"ask",
         [&](ScriptedUser&, const Step&) {
             answer = MessageBox(0, "Go on?", "Question", MB_YESNO | MB_ICONQUESTION);
             return StepResult::ok();
         }},
        {"after",
         [&](ScriptedUser&, const Step&) {
             after = true;
             return StepResult::ok();
         }},
    };
    auto r = run_script(env.environment().user(), R"(
        call ask
        expect box "Go on?" "Question" MB_ICONQUESTION|MB_YESNO
        answer No
        call after
        key Alt+F4
        expect exit 0
    )",
                        program, std::chrono::milliseconds(5000), calls);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(after);
}

} // namespace
