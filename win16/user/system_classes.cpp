/*
 * Fills the class registry while System is being constructed, beginning with the desktop class,
 * whose entry the constructor looks up right afterwards. On the way it hooks the tips and the MDI
 * code into the input router.
 */
#include "win16/user/system_classes.h"

#include "win16/gdi/objects.h"
#include "win16/user/controls/tip.h"
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

LRESULT desktop_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void register_desktop_class(ClassRegistry& classes) {
    // A class background may be a system colour index plus one in place of a brush handle; the one
    // keeps index 0 apart from a null brush.
    classes.register_system_class(desktop_class_name, 0, desktop_proc, 0, 0,
                                  static_cast<HBRUSH>(COLOR_BACKGROUND + 1));
}

void System::register_system_classes() {
    register_desktop_class(classes_);
    register_control_classes(classes_, gdi().cursor_handle(gdi::CursorShape::arrow),
                             gdi().cursor_handle(gdi::CursorShape::ibeam));
    register_tip_class(classes_);
    // The hook captures this, which holds because input_ is a member of the same System.
    input_.add_input_hook([this](const InputEvent& event) { hide_tips_on_input(*this, event); });
    register_menu_classes(classes_);
    register_mdi_classes(classes_);
    input_.add_press_hook(
        [this](Window& target, const MouseEvent&) { mdi_activate_on_press(*this, target); });
    register_dialog_classes(classes_);
}

} // namespace win16::user
