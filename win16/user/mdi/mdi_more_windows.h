// The window menu's "More Windows..." item and its dialog, which lists every child.
#pragma once

#include <windows.h>

namespace win16::user {

class System;
struct MdiClientData;

// Whether a frame command is the "More Windows..." item: it ends the window menu while the
// client has more children than the menu lists.
bool mdi_is_more_windows(const MdiClientData& data, WPARAM id);
// The dialog: the user picks a child by its title, and it comes up.
void mdi_choose_more_windows(System& system, HWND client);

} // namespace win16::user
