// A click on a document window's icon opens the icon's system menu; a double click opens
// the window, and a drag moves the icon without a menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless.h"
#include "tests/user/mdi/mdi_program.h"
#include "win16/script/scripted_user.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"

namespace {

using mdi_test::MdiProgram;
using win16::user::Point;
using win16::user::Rect;
using win16::user::script::run_script;
using win16::user::script::ScriptedUser;
using win16::user::script::Step;
using win16::user::script::StepHandler;
using win16::user::script::StepResult;

// Plays a script of named steps against a running MDI program and checks what a click, a double
// click and a drag do to a child's icon. This wrapper turns a plain function into a step handler
// that reports success in every case, so a failed expectation inside it is recorded by the test
// framework and the script goes on. The program function opens the windows and runs the message
// loop, and the steps run from that loop while it is idle. The handlers and the program function
// share the local variables by reference.
StepHandler check(std::function<void(ScriptedUser&)> body) {
    return [body = std::move(body)](ScriptedUser& user, const Step&) {
        body(user);
        return StepResult::ok();
    };
}

TEST(MdiIconMenu, AClickOnAnIconOpensItsSystemMenu) {
    win16::test::Headless env;
    MdiProgram program{env};
    // Filled in by the program function below; the steps read it only once the loop runs, after
    // both children are open.
    HWND b = 0;
    auto icon_point = [&](ScriptedUser& user) {
        // The rectangle is asked for at each call, so the point follows the icon wherever it is
        // now.
        RECT icon;
        GetWindowRect(b, &icon);
        return user.press_point(Rect::from(icon));
    };
    RECT before_drag{};
    // The order of the steps matters. After Escape the window is still an icon, so the double
    // click needs no new minimize, while the drag needs one because the double click has opened
    // the window.
    auto outcome = run_script(
        env.environment().user(),
        "call minimize\ncall click\nchoose \"&Restore\"\ncall restored\n"
        "call minimize\ncall click\nkey Escape\ncall still\n"
        "call double\ncall restored\n"
        "call minimize\ncall drag\ncall dragged\n",
        [&] {
            program.start();
            program.open("A");
            b = program.open("B");
            return program.loop();
        },
        std::chrono::milliseconds(5000),
        {{"minimize", check([&](ScriptedUser&) { SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0); })},
         {"click", check([&](ScriptedUser& user) { user.press(icon_point(user)); })},
         {"double", check([&](ScriptedUser& user) {
              user.press(icon_point(user), win16::user::MouseButton::left, 2);
          })},
         {"restored", check([&](ScriptedUser&) {
              EXPECT_FALSE(IsIconic(b));
              EXPECT_EQ(program.active(), b);
          })},
         {"still", check([&](ScriptedUser&) {
              EXPECT_TRUE(IsIconic(b)) << "Escape closes the menu and leaves the icon";
              EXPECT_EQ(program.active(), b) << "the click made it active";
          })},
         {"drag", check([&](ScriptedUser& user) {
              // Kept for the "dragged" step, which compares the new place with it.
              GetWindowRect(b, &before_drag);
              Point from = icon_point(user);
              user.drag(from, Point{from.x + 80, from.y - 64});
          })},
         {"dragged", check([&](ScriptedUser&) {
              RECT after;
              GetWindowRect(b, &after);
              // The drag went ten 8-pixel columns right and four 16-pixel rows up, both whole
              // cells, so the icon moves by exactly that distance.
              EXPECT_EQ(after.left - before_drag.left, 80) << "a drag moves the icon";
              EXPECT_EQ(after.top - before_drag.top, -64);
              EXPECT_FALSE(win16::user::open_menus(win16::user::system())) << "and opens no menu";
          })}});
    EXPECT_EQ(outcome.status, 0) << outcome.report;
    EXPECT_NE(outcome.transcript.find("menu \"\""), std::string::npos) << outcome.transcript;
}

} // namespace
