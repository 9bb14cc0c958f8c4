/*
 * Bundles references to parts the System's accessors hand out, copying none, so the bundle must
 * not outlive them.
 */
#include "win16/user/automation_parts.h"

#include "win16/user/system.h"

namespace win16::user {

AutomationParts automation_parts(System& system) {
    return AutomationParts{system.queue(),  system.clock(), system.timers(),
                           system.driver(), system.style(), system.environment()};
}

} // namespace win16::user
