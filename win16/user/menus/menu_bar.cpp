/*
 * Works out what a window's menu bar holds and where each entry lies, for measuring, painting and
 * finding the entry under a point. These all start from bar_model, which builds the entries and
 * looks afresh on each call, so they agree on the order without stored state. The style turns the
 * looks into rectangles. While an MDI child is maximized, its menu box comes before the menu's
 * items and its restore box after them.
 */
#include "win16/user/menus/menu_bar.h"

#include <strings.h>

#include "win16/user/menus/menu.h"
#include "win16/user/menus/menu_session.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// What the bar holds, without where it lies: the entries and their looks, in step.
struct BarModel {
    // Index i means the same entry in both vectors, and in the rectangles laid out from the looks;
    // whatever adds to one must add to the other.
    std::vector<BarEntry> entries;
    std::vector<MenuItemLook> looks;
};

BarModel bar_model(System& system, const Window& w) {
    BarModel model;
    const Menu* menu = w.is_child() ? nullptr : system.menus().find(w.menu);
    if (menu == nullptr)
        return model;
    HWND child = maximized_mdi_child(system, w);
    if (child != 0) {
        // The index -1 says that this entry is no item of the Menu; the child's handle goes with
        // it instead.
        model.entries.push_back(BarEntry{BarEntry::Kind::child_menu, -1, child, {}});
        MenuItemLook look;
        look.kind = MenuItemLook::Kind::system_box;
        look.has_popup = true;
        model.looks.push_back(look);
    }
    // A right-aligned item takes every item after it to the right end too.
    bool right = false;
    // With the items "File", "\bHelp" and "Info", the flag goes false, true, true, so "Info"
    // follows "Help" to the right.
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        model.entries.push_back(BarEntry{BarEntry::Kind::item, static_cast<int>(i), 0, {}});
        model.looks.push_back(look_of(menu->items[i], false));
        right = right || menu->items[i].right_aligned();
        model.looks.back().right_aligned = right;
    }
    if (child != 0) {
        model.entries.push_back(BarEntry{BarEntry::Kind::child_restore, -1, child, {}});
        MenuItemLook look;
        look.kind = MenuItemLook::Kind::restore_box;
        look.right_aligned = true;
        model.looks.push_back(look);
    }
    // The entry the menu loop has highlighted.
    if (const MenuSession* session = system.menus().session();
        session != nullptr && session->bar_window == w.handle && session->bar_selected) {
        // Compares the entries themselves, not their positions: a maximized child's box shifts the
        // menu's first item from place 0 to 1.
        for (std::size_t i = 0; i < model.entries.size(); ++i) {
            if (model.entries[i].same_as(*session->bar_selected))
                model.looks[i].highlighted = true;
        }
    }
    return model;
}

} // namespace

// Asks each MDI client among the children, its class name compared without regard to case. The
// reply to WM_MDIGETACTIVE holds the active child in its low word and, in its high word, whether
// it is maximized. Returns 0 if no client has a maximized child.
HWND maximized_mdi_child(System& system, const Window& w) {
    for (const Window* child : w.children) {
        if (child->cls == nullptr || strcasecmp(child->cls->name.c_str(), "MDICLIENT") != 0)
            continue;
        LRESULT active = system.send(child->handle, WM_MDIGETACTIVE, 0, 0);
        auto hwnd = static_cast<HWND>(LOWORD(active));
        if (HIWORD(active) != 0 && system.tree().window(hwnd) != nullptr)
            return hwnd;
    }
    return 0;
}

int menu_bar_height(System& system, const Window& w, int width) {
    BarModel model = bar_model(system, w);
    if (w.is_child() || system.menus().find(w.menu) == nullptr)
        return 0;
    // The bar runs between the frame's sides: lay out a frame of that width to find them.
    FrameSpec probe;
    // The trial frame is 16384 high so that its height does not limit the layout. Only the bar's
    // width is read from the result; the style then finds the height the entries need at that
    // width.
    probe.window = Rect{0, 0, width, 1 << 14};
    probe.style = w.style;
    probe.ex_style = w.ex_style;
    probe.has_menu = true;
    probe.menu_height = system.metrics().menu_height;
    probe.maximized = w.maximized();
    FrameParts parts = system.style().layout_frame(probe);
    return system.style().menu_bar_height(parts.menu_bar.width(), model.looks);
}

void paint_menu_bar(System& system, Window& w, const Rect& bar, const Rect& clip) {
    BarModel model = bar_model(system, w);
    std::vector<Rect> rects = system.style().layout_menu_bar(bar, model.looks);
    system.style().paint_menu_bar(system.driver().canvas(), clip, bar, model.looks, rects);
}

// Empty when the window has no menu or its frame leaves no room for a bar. Otherwise the
// rectangles come from the same layout call that paint_menu_bar uses, so a hit falls on what was
// drawn.
std::vector<BarEntry> menu_bar_entries(System& system, const Window& w) {
    BarModel model = bar_model(system, w);
    if (model.entries.empty())
        return {};
    Rect bar = frame_parts(system, w).menu_bar;
    if (bar.empty())
        return {};
    std::vector<Rect> rects = system.style().layout_menu_bar(bar, model.looks);
    for (std::size_t i = 0; i < model.entries.size() && i < rects.size(); ++i)
        model.entries[i].rect = rects[i];
    return model.entries;
}

// The point goes through the style's hit_point before it is compared with the rectangles. A point
// on the bar but between entries gives no entry.
std::optional<BarEntry> bar_entry_at(System& system, const Window& w, Point screen) {
    Point at = system.style().hit_point(screen);
    for (const BarEntry& entry : menu_bar_entries(system, w)) {
        if (entry.rect.contains(at))
            return entry;
    }
    return std::nullopt;
}

} // namespace win16::user
