// The waiting step about starting programs: expect launch.
#include "win16/user/script/step_registry.h"

namespace win16::user::script {

namespace {

// The last call of WinExec, whatever became of it, had this command line.
StepResult expect_launch(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("expect which command line?");
    const std::string& wanted = step.tokens[2].text;
    const std::optional<std::string>& last = user.last_launch();
    std::string found =
        last ? "the last launch was " + quote(*last) : std::string("nothing was launched");
    return StepResult::check(last && *last == wanted, found);
}

} // namespace

void register_launch_steps(StepRegistry& registry) { registry.add("expect launch", expect_launch); }

} // namespace win16::user::script
