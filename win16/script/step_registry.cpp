/*
 * Builds one shared registry on first use and hands out the same one afterwards.
 */
#include "win16/script/step_registry.h"

namespace win16::user::script {

const StepRegistry& all_steps() {
    static const StepRegistry registry = [] {
        StepRegistry r;
        register_input_steps(r);
        register_menu_steps(r);
        register_dialog_steps(r);
        register_expect_steps(r);
        // A key added twice keeps the later entry, so order matters here.
        r.add("call", {"call NAME", {Arg::call}},
              [](ScriptedUser& user, const Step& step) { return user.play_call(step); });
        return r;
    }();
    return registry;
}

} // namespace win16::user::script
