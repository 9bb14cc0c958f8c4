// The menu bar of a top-level window, as the frame drawing, hit testing and the menu loop
// need it. A frame whose MDI client has a maximized child also shows that child's
// system-menu box at the bar's left end and its restore box at the right end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

// One thing the menu loop can highlight along a window's bar.
struct BarEntry {
    enum class Kind : std::uint8_t {
        item,       // an item of the menu bar
        child_menu, // the maximized child's system-menu box
        child_restore,
        system_menu, // the window's own system menu, behind its caption box
    };
    Kind kind = Kind::item;
    int position = -1; // the item's place in the bar menu
    HWND window = 0;   // the window whose system menu it opens, or the child it restores
    Rect rect;         // where it shows, on the screen
    bool same_as(const BarEntry& o) const {
        return kind == o.kind && position == o.position && window == o.window;
    }
};

// The height of the window's menu bar at a width; 0 when it has none.
int menu_bar_height(System& system, const Window& w, int width);
// Draws the menu bar into its rectangle (screen coordinates), within the clip.
void paint_menu_bar(System& system, Window& w, const Rect& bar, const Rect& clip);

// The maximized child of the window's MDI client, or 0.
HWND maximized_mdi_child(System& system, const Window& w);
// The entries shown on the window's bar, from the left, with their screen rectangles; empty
// when it shows no bar.
std::vector<BarEntry> menu_bar_entries(System& system, const Window& w);
// The bar entry under a screen point.
std::optional<BarEntry> bar_entry_at(System& system, const Window& w, Point screen);

} // namespace win16::user
