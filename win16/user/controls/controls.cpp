// The environment's control classes, registered for every instance.
#include "win16/user/controls/controls.h"

#include "win16/user/system_classes.h"
#include "win16/user/window_class.h"

namespace win16::user {

void register_control_classes(ClassRegistry& classes) {
    (void)classes;
}

} // namespace win16::user
