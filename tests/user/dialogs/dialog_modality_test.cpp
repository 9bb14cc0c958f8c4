// What a modal dialog does to the rest of the program: its owner (or every other window)
// takes no input while it runs, and what DialogBox returns when the dialog cannot be made,
// goes with its owner or meets the program's end.
#include <cstring>
#include <string>
#include <vector>

#include "tests/user/dialogs/dialog_fixture.h"
#include "win16/user/inspection.h"

namespace {

using namespace dialog_test;
using win16::user::script::run_script;

TEST_F(Dialogs, DialogThatCannotBeMadeGivesMinusOneAndLeavesTheOwnerAlone) {
    HWND host = make_host();
    int calls = 0;
    static int* s_calls = nullptr;
    s_calls = &calls;
    DLGPROC counting = [](HWND, UINT, WPARAM, LPARAM) -> BOOL {
        ++*s_calls;
        return FALSE;
    };
    EXPECT_EQ(DialogBox(instance, "Nowhere", host, counting), -1);
    EXPECT_EQ(DialogBox(instance, MAKEINTRESOURCE(5), host, counting), -1);
    EXPECT_EQ(DialogBox(0, "Form", host, counting), -1);
    EXPECT_EQ(DialogBox(instance, "Broken", host, counting), -1);
    EXPECT_EQ(FindWindow("#32770", "Broken"), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(GetActiveWindow(), host);
    DestroyWindow(host);
}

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
                            HWND other =
                                CreateWindow("Host", "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                             400, 160, 200, 100, 0, 0, instance, nullptr);
                            CreateWindow("button", "Press", WS_CHILD | WS_VISIBLE, 8, 16, 80, 16,
                                         other, static_cast<HMENU>(ID_OTHER), instance, nullptr);
                            result = DialogBox(instance, "Pair", g_host, form_proc);
                            EXPECT_EQ(win16::user::system_modal_box(env.environment().user()), 0);
                            return run_main_loop();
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
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(seen.commands.empty());
}

TEST_F(Dialogs, DialogDestroyedWithItsOwnerGivesMinusOne) {
    // The script ends while the dialog is up: the user closes the main window.
    auto r = run("expect dialog \"Form\"\n");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(seen.commands.empty());
}

} // namespace
