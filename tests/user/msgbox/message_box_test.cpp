// Message boxes as a user answers them, through the scripted user: the buttons of each
// style and what MessageBox returns, the keys, the owner and the rest of the screen while a
// box is up, and a box opened from inside a dialog.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/user/msgbox/message_box_fixture.h"
#include "win16/user/inspection.h"

namespace {

using namespace box_test;
using win16::user::script::run_script;

// Each case runs a two-line script, which checks that the box is up with its text, caption and
// style and then clicks one button. The value that MessageBox returned is read from answers
// afterwards.
TEST_F(MessageBoxes, EachButtonStyleAnsweredWithTheMouse) {
    struct Case {
        UINT style;
        const char* button;
        int answer;
    } cases[] = {
        {MB_OK, "OK", IDOK},
        {MB_OKCANCEL, "OK", IDOK},
        {MB_OKCANCEL, "Cancel", IDCANCEL},
        {MB_YESNO, "Yes", IDYES},
        {MB_YESNO, "No", IDNO},
        {MB_YESNOCANCEL, "Cancel", IDCANCEL},
        {MB_RETRYCANCEL, "Retry", IDRETRY},
        {MB_ABORTRETRYIGNORE, "Abort", IDABORT},
        {MB_ABORTRETRYIGNORE, "Ignore", IDIGNORE},
    };
    for (const Case& c : cases) {
        std::string style = win16::user::script::message_box_style_name(c.style);
        SCOPED_TRACE(style + " " + c.button);
        // Emptied for each case because the check below compares the whole vector: a leftover
        // answer, a second one or none at all fails just as a wrong one does.
        answers.clear();
        // For MB_YESNO and "No" this gives the lines: expect box "Question?" "Title" MB_YESNO,
        // then: answer No.
        std::string script =
            "expect box \"Question?\" \"Title\" " + style + "\nanswer " + c.button + "\n";
        auto r = ask(script, "Question?", "Title", c.style);
        // ASSERT_EQ leaves the whole test and not just this turn of the loop, so the cases after a
        // failed script do not run.
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        EXPECT_TRUE(owner_enabled_after);
        EXPECT_NE(r.transcript.find("box \"Question?\" \"Title\" " + style + " owner=\"Host\""),
                  std::string::npos)
            << r.transcript;
        env.environment().user().shutdown();
    }
}

// No button is named in these scripts, so the answer shows which button the key reached. The cases
// cover the default button, the keys that cancel, the letters of the buttons, and moves by Tab and
// arrow.
TEST_F(MessageBoxes, KeysAnswerTheDefaultButtonCancelAndMnemonics) {
    struct Case {
        UINT style;
        // One or more script lines, parted by a newline. With "key Tab\nkey Enter" on a Yes/No
        // box, Tab moves from Yes to No and Enter then gives IDNO; Left from Abort goes round to
        // the last button, Ignore.
        const char* keys;
        int answer;
    } cases[] = {
        {MB_OKCANCEL, "key Enter", IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, "key Enter", IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, "key Enter", IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, "key Enter", IDYES}, // no third button: the first is the default
        {MB_OKCANCEL, "key Escape", IDCANCEL},
        {MB_OK, "key Escape", IDOK},
        {MB_YESNOCANCEL, "key Escape", IDCANCEL},
        {MB_OKCANCEL, "key Alt+F4", IDCANCEL},
        {MB_YESNO, "key N", IDNO},
        {MB_YESNO, "key Alt+Y", IDYES},
        {MB_YESNO, "key Tab\nkey Enter", IDNO},
        {MB_YESNO, "key Right\nkey Space", IDNO},
        {MB_ABORTRETRYIGNORE, "key Left\nkey Enter", IDIGNORE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        answers.clear();
        // The expected box is given without its style here, so the MB_DEFBUTTON flags of a case
        // need no spelling in the script.
        std::string script = std::string("expect box \"Question?\" \"Title\"\n") + c.keys + "\n";
        auto r = ask(script, "Question?", "Title", c.style);
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        env.environment().user().shutdown();
    }
}

// A Yes/No box has no Cancel for Escape or Alt+F4 to stand for. The second "expect box" proves
// that the box outlived both keys, and the single IDNO that neither of them left an answer behind.
TEST_F(MessageBoxes, EscapeAndCloseLeaveABoxWithoutCancelUp) {
    auto r = ask(R"(
        expect box "Overwrite?" "File" MB_YESNO
        key Escape
        key Alt+F4
        expect box "Overwrite?" "File" MB_YESNO
        answer No
    )",
                 "Overwrite?", "File", MB_YESNO);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(answers, std::vector<int>{IDNO});
}

// Two clicks are made outside the box, one on another window's button and one on the owner's. Each
// click that is refused must beep, so the beeps and the presses add up to two.
TEST_F(MessageBoxes, SystemModalBoxTakesEveryInputAndOtherBoxesOnlyTheOwners) {
    struct Case {
        UINT style;
        int presses; // of the other window's button while the box is up
    } cases[] = {
        {MB_SYSTEMMODAL, 0},
        {MB_OK, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The counters are globals that would carry over from the case before.
        g_presses = g_asks = 0;
        // The driver's count runs on through the cases, so only the difference across this one is
        // compared.
        int beeps = env.driver().beeps();
        auto r = ask(R"(
            expect box "Busy" "Wait"
            in "Other" click "Press"
            in "Host" click "Ask"
            answer OK
        )",
                     "Busy", "Wait", c.style, true);
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(g_presses, c.presses);
        EXPECT_EQ(g_asks, 0) << "the owner took a press while its box was up";
        // Under MB_SYSTEMMODAL both clicks are refused: 2 - 0 = 2 beeps. Under MB_OK only the
        // owner's is: 2 - 1 = 1.
        EXPECT_EQ(env.driver().beeps() - beeps, 2 - c.presses);
        // The answers are not cleared between the cases here, so the last one belongs to this
        // case.
        EXPECT_EQ(answers.back(), IDOK);
        // Once answered, the box must no longer be on record as system modal, or it would go on
        // holding back input.
        EXPECT_EQ(win16::user::system_modal_box(env.environment().user()), 0);
        env.environment().user().shutdown();
    }
}

// The box runs its own message loop inside the dialog's. After each answer the dialog must take
// keys again, which the second question and the final Cancel show.
TEST_F(MessageBoxes, BoxOpenedByADialogProcedureLeavesTheDialogWorking) {
    int ended = 0;
    auto r = run_script(env.environment().user(), R"(
        expect dialog "Asker"
        click "Ask"
        expect box "Sure?" "Ask" MB_ICONQUESTION|MB_YESNO
        answer Yes
        expect dialog "Asker"
        key Enter
        expect box "Sure?" "Ask"
        answer No
        key Tab
        key Tab
        key Enter
    )",
                        [&] {
                            HWND host = make_host();
                            // DialogBox returns only when the dialog has ended, so both boxes come
                            // and go within this call and the main loop starts after it.
                            ended = DialogBox(instance, "Asker", host, asker_proc);
                            run_main_loop();
                            return 0;
                        });
    ASSERT_EQ(r.status, 0) << r.report;
    // Enter on the Ask button (which kept the focus) asked again; Tab, Tab reached Cancel.
    EXPECT_EQ(answers, (std::vector<int>{IDYES, IDNO}));
    // IDCANCEL is 2, so the dialog must give 20: a result that merely passed on the button's id
    // would not match.
    EXPECT_EQ(ended, IDCANCEL * 10);
    EXPECT_NE(r.transcript.find("box \"Sure?\" \"Ask\" MB_ICONQUESTION|MB_YESNO owner=\"Asker\""),
              std::string::npos)
        << r.transcript;
}

// The host's button has the focus before the box opens. Space is sent without naming a target, so
// it presses that button only if closing the box gave the focus back.
TEST_F(MessageBoxes, TheFocusGoesBackWhereItWasBeforeTheBox) {
    auto r = run_script(env.environment().user(), R"(
        expect box "Saved" "Note"
        answer OK
        key Space
    )",
                        [&] {
                            HWND host = make_host();
                            SetFocus(GetDlgItem(host, ID_ASK));
                            answers.push_back(MessageBox(host, "Saved", "Note", MB_OK));
                            // Space comes after the answer, when MessageBox has returned, so this
                            // loop has to run to deliver it.
                            run_main_loop();
                            return 0;
                        });
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(answers, std::vector<int>{IDOK});
    EXPECT_EQ(g_asks, 1) << "Space did not reach the button that had the focus";
}

// The script ends without answering, so the box goes down with its owner. MessageBox then returns
// 0, which is no button's id, and a caller can tell this from a Cancel.
TEST_F(MessageBoxes, BoxDestroyedWithItsOwnerGivesZero) {
    auto r = ask("expect box \"Left\" \"Up\"\n", "Left", "Up", MB_OKCANCEL);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(MessageBoxes, WhatADialogCoveredIsShownAgainBeforeItsCallerGoesOn) {
    // The screen as the caller sees it right after the call, before any message loop runs.
    std::vector<std::string> after;
    auto r = run_script(env.environment().user(), R"(
        expect box "Copy it all?" "Question" MB_OKCANCEL
        answer OK
        expect window "Asker"
        click "OK"
    )",
                        [&] {
                            HWND host = make_host();
                            MessageBox(host, "Copy it all?", "Question", MB_OKCANCEL);
                            // Taken before the caller handles another message, so the host's
                            // button can show here only if it was painted again before MessageBox
                            // returned.
                            after.push_back(env.driver().text_screen()->screen_text());
                            DialogBox(instance, "Asker", host, asker_proc);
                            after.push_back(env.driver().text_screen()->screen_text());
                            // This test runs no main loop, so it takes the host down itself.
                            DestroyWindow(host);
                            return 0;
                        });
    ASSERT_EQ(r.status, 0) << r.report;
    // An ASSERT, since the lines below index both elements.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].find("Copy it all?"), std::string::npos) << after[0];
    EXPECT_NE(after[0].find("Ask"), std::string::npos) << "the host's button shows: " << after[0];
    EXPECT_EQ(after[1].find("Cancel"), std::string::npos) << after[1];
    EXPECT_NE(after[1].find("Ask"), std::string::npos) << after[1];
}

} // namespace
