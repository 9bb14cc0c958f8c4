// Provisional: windows are not moved or sized by the user yet.
#include "win16/user/move_size.h"

namespace win16::user {

void move_size_loop(System&, HWND, WPARAM, Point) {}

} // namespace win16::user
