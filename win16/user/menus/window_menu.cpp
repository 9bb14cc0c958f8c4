// Provisional: menus are not there yet, so a window menu lists nothing.
#include "win16/user/menus/window_menu.h"

namespace win16::user {

void set_window_menu_entries(System&, HMENU, UINT, std::span<const WindowMenuEntry>) {}

} // namespace win16::user
