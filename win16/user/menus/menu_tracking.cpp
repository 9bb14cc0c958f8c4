// Where menus open: from a window's frame (its bar or its system menu, by mouse or keyboard)
// and from TrackPopupMenu.
#include "win16/user/menus/menu_tracking.h"

#include <algorithm>
#include <strings.h>

#include "win16/user/menus/menu.h"
#include "win16/user/menus/menu_bar.h"
#include "win16/user/menus/menu_loop.h"
#include "win16/user/menus/menu_popup.h"
#include "win16/user/menus/system_menu.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// The active child of the window's MDI client, maximized or not.
HWND active_mdi_child(System& system, const Window& w) {
    for (const Window* child : w.children) {
        if (child->cls == nullptr || strcasecmp(child->cls->name.c_str(), "MDICLIENT") != 0)
            continue;
        auto hwnd = static_cast<HWND>(LOWORD(system.send(child->handle, WM_MDIGETACTIVE, 0, 0)));
        if (system.tree().window(hwnd) != nullptr)
            return hwnd;
    }
    return 0;
}

std::optional<BarEntry> own_system_menu(System& system, const Window& w) {
    if (!(w.style & WS_SYSMENU))
        return std::nullopt;
    Rect box = frame_parts(system, w).sysmenu_box;
    if (w.minimized()) // an icon's menu opens from the icon, which a press there closes
        box = screen_rect(&w);
    else if (box.empty()) // no caption: the menu drops from the window's corner
        box = Rect::from_size(screen_rect(&w).left, screen_rect(&w).top, 0, 0);
    return BarEntry{BarEntry::Kind::system_menu, -1, w.handle, box};
}

bool has_bar(System& system, const Window& w) {
    return !w.is_child() && system.menus().find(w.menu) != nullptr;
}

void run_from_entry(System& system, Window& w, const BarEntry& entry, bool open, bool by_keyboard) {
    MenuLoop loop(system, w.handle, has_bar(system, w) ? w.handle : 0);
    if (loop.start_at_bar_entry(entry, open, by_keyboard))
        loop.run();
}

void mouse_menu(System& system, Window& w, int hit, Point at) {
    if (hit == HTSYSMENU) {
        if (auto entry = own_system_menu(system, w))
            run_from_entry(system, w, *entry, true, false);
        return;
    }
    std::optional<BarEntry> entry = bar_entry_at(system, w, at);
    if (!entry)
        return;
    if (entry->kind == BarEntry::Kind::child_restore) {
        system.queue().post(entry->window, WM_SYSCOMMAND, SC_RESTORE, 0);
        return;
    }
    run_from_entry(system, w, *entry, true, false);
}

void key_menu(System& system, Window& w, char key) {
    if (key == ' ') {
        if (auto entry = own_system_menu(system, w))
            run_from_entry(system, w, *entry, true, true);
        return;
    }
    if (key == '-') {
        // The active document window's system menu: on the bar while it is maximized,
        // else under its own caption box.
        std::vector<BarEntry> entries = menu_bar_entries(system, w);
        for (const BarEntry& e : entries) {
            if (e.kind == BarEntry::Kind::child_menu) {
                run_from_entry(system, w, e, true, true);
                return;
            }
        }
        if (HWND child = active_mdi_child(system, w))
            system.send(child, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return;
    }
    if (!has_bar(system, w)) {
        // Without a bar, F10 and Alt open the system menu.
        if (key == 0) {
            if (auto entry = own_system_menu(system, w))
                run_from_entry(system, w, *entry, true, true);
        }
        return;
    }
    std::vector<BarEntry> entries = menu_bar_entries(system, w);
    const BarEntry* first = nullptr;
    for (const BarEntry& e : entries) {
        if (e.kind == BarEntry::Kind::item) {
            first = &e;
            break;
        }
    }
    if (first == nullptr) {
        if (auto entry = own_system_menu(system, w); entry && key == 0)
            run_from_entry(system, w, *entry, true, true);
        return;
    }
    if (key == 0) {
        run_from_entry(system, w, *first, false, true);
        return;
    }
    // Alt with a letter: the bar item with that mnemonic, looked for after the owner has had
    // its WM_INITMENU (which may change the bar). No such item: no menu.
    MenuLoop loop(system, w.handle, w.handle);
    if (loop.start_at_bar_entry(*first, false, true) && loop.open_by_mnemonic(key))
        loop.run();
}

} // namespace

void track_frame_menu(System& system, HWND hwnd, WPARAM command, LPARAM lParam) {
    Window* w = system.tree().window(hwnd);
    if (w == nullptr || system.menus().session() != nullptr)
        return;
    if ((command & 0xFFF0) == SC_MOUSEMENU) {
        POINT p = MAKEPOINT(lParam);
        mouse_menu(system, *w, static_cast<int>(command & 0x000F), Point{p.x, p.y});
    } else if ((command & 0xFFF0) == SC_KEYMENU) {
        key_menu(system, *w, static_cast<char>(lParam & 0xFF));
    }
}

} // namespace win16::user

using namespace win16::user;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    System& s = system();
    if (s.menus().find(menu) == nullptr || s.tree().window(owner) == nullptr ||
        s.menus().session() != nullptr)
        return FALSE;
    Size screen = s.driver().screen_size();
    auto place = [flags, x, y, screen](Size size) {
        int left = x;
        if (flags & TPM_CENTERALIGN)
            left = x - size.width / 2;
        else if (flags & TPM_RIGHTALIGN)
            left = x - size.width;
        // Kept on the screen; where there is no room below the point, it opens above it.
        return place_popup(size, screen, Point{std::max(0, left), y}, std::nullopt, y);
    };
    MenuLoop loop(s, owner, 0);
    if (loop.start_popup(menu, place, (flags & TPM_RIGHTBUTTON) != 0))
        loop.run();
    return TRUE;
}
