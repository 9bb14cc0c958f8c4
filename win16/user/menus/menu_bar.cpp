// Provisional: menus are not there yet, so no window has a menu bar to show.
#include "win16/user/menus/menu_bar.h"

namespace win16::user {

int menu_bar_height(System&, const Window&, int) { return 0; }

void paint_menu_bar(System&, Window&, const Rect&, const Rect&) {}

} // namespace win16::user
