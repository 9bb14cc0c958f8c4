// The window menu of an MDI frame: the pop-up in which the MDI client lists its children,
// one item per child, the active one checked.
#pragma once

#include <span>
#include <string>

#include <windows.h>

namespace win16::user {

class System;

struct WindowMenuEntry {
    UINT id = 0;      // the child's identifier
    std::string text; // "&1 Title"
    bool checked = false;
};

// Makes the end of the pop-up list exactly these entries, after a separator: the items
// with identifiers from first_id upward that an earlier call appended are taken out
// first. With no entries the separator goes too.
void set_window_menu_entries(System& system, HMENU menu, UINT first_id,
                             std::span<const WindowMenuEntry> entries);

} // namespace win16::user
