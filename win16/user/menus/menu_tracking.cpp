// Provisional: menus are not there yet.
#include "win16/user/menus/menu_tracking.h"

namespace win16::user {

void track_frame_menu(System&, HWND, WPARAM, LPARAM) {}

} // namespace win16::user
