// Modal dialogs from templates as a user works them, through the scripted user: the tab
// order and the first focus, the keys of the dialog manager, the mouse and the default
// button.
#include <cstring>
#include <string>
#include <vector>

#include "tests/user/dialogs/dialog_fixture.h"

namespace {

using namespace dialog_test;

TEST_F(Dialogs, TabVisitsTheTabStopsInTemplateOrderSkippingDisabledAndHiddenOnes) {
    // Edit, OK, Cancel, Ask and round again; the list has no tab stop, Off is disabled and
    // Hidden is not shown. Reached by Tab, the edit field has its whole text selected.
    auto r = run(R"(
        expect dialog "Form"
        key End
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
        {"key Escape", IDCANCEL, 20},      {"key Alt+F4", IDCANCEL, 20},
        {"click \"Close\"", IDCANCEL, 20}, // WM_SYSCOMMAND SC_CLOSE, as from the system menu
        {"click \"OK\"", IDOK, 10},        {"click \"Cancel\"", IDCANCEL, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        seen = Seen{};
        std::string script = std::string("expect dialog \"Form\"\n") + c.steps + "\n";
        auto r = run(script.c_str());
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(seen.commands, std::vector<int>{c.command});
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(seen.name, "start");
        EXPECT_TRUE(owner_enabled_after);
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
        seen.init_focus_rule = c.rule;
        std::string script = std::string("expect dialog \"") + c.name + "\"\nkey Enter\n";
        auto r = run(script.c_str(), c.name);
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(seen.commands, std::vector<int>{c.command});
        env.environment().user().shutdown();
    }
}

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
    std::size_t second = r.transcript.find("dialog \"Form\"");
    std::size_t first_dump = r.transcript.find("<   OK   >");
    std::size_t cancel_marked = r.transcript.find("< Cancel >");
    EXPECT_NE(first_dump, std::string::npos) << r.transcript;
    EXPECT_NE(cancel_marked, std::string::npos) << r.transcript;
    EXPECT_LT(second, first_dump);
    EXPECT_EQ(r.transcript.find("<   OK   >", cancel_marked), std::string::npos)
        << "OK still marked while Cancel has the focus\n"
        << r.transcript;
}

TEST_F(Dialogs, BrowsingDialogWorksWithTheMouseAloneAndTheKeyboardAlone) {
    struct Case {
        const char* steps;
        int command;
        const char* destination;
    } cases[] = {
        {"dblclick #114 \"[sub]\"\nexpect text #113 \"C:\\WORK\\SUB\"\nclick \"OK\"", IDOK,
         "C:\\WORK\\SUB"},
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

} // namespace
