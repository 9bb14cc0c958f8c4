// The environment's control classes, registered for every instance.
#include "win16/user/controls/controls.h"

#include "win16/user/system_classes.h"
#include "win16/user/window_class.h"

namespace win16::user {

// Ties each class name to its procedure and cursor. CS_DBLCLKS gives edit and listbox their
// double-click messages; a quick second press on a button arrives as another WM_LBUTTONDOWN.
void register_control_classes(ClassRegistry& classes, HCURSOR arrow, HCURSOR ibeam) {
    classes.register_system_class("button", 0, button_proc, 0, arrow);
    classes.register_system_class("static", 0, static_proc, 0, arrow);
    classes.register_system_class("edit", CS_DBLCLKS, edit_proc, 0, ibeam);
    classes.register_system_class("listbox", CS_DBLCLKS, listbox_proc, 0, arrow);
}

} // namespace win16::user
