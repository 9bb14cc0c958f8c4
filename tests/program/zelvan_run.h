// Zelvan itself, run in a headless environment over fixture drives, under a user script.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/headless.h"
#include "win16/script/scripted_user.h"

namespace zelvan_test {

using win16::user::script::ScriptedUser;
using win16::user::script::Step;
using win16::user::script::StepResult;
using Calls = std::map<std::string, win16::user::script::StepHandler>;

// Runs WinMain as the real binary does, playing the script; C++ checks run at `call NAME`.
win16::user::script::ScriptOutcome run_zelvan(win16::Environment& env, const std::string& script,
                                              Calls calls = {});
inline win16::user::script::ScriptOutcome run_zelvan(win16::test::Headless& env,
                                                     const std::string& script, Calls calls = {}) {
    return run_zelvan(env.environment(), script, std::move(calls));
}

// A call that runs a check and goes on.
inline win16::user::script::StepHandler check(std::function<void()> body) {
    return [body = std::move(body)](ScriptedUser&, const Step&) {
        body();
        return StepResult::ok();
    };
}

// The window's rectangle in its parent's client coordinates.
RECT rect_in_parent(HWND hwnd);
// The current directory as the disk gives it.
std::string current_directory();
// The windows of a class, found through the platform's calls in the order they are painted:
// each before its children, siblings from the bottom up.
std::vector<HWND> windows_of_class(const char* class_name);
// The directory window with this title.
HWND directory_window(const std::string& title);
// What the user sees and hears in a transcript, one a line and in order: beeps, message
// boxes, dialogs and launches.
std::string seen(const std::string& transcript);

} // namespace zelvan_test
