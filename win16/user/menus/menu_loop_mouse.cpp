// The menu loop's mouse: presses, releases and moves over the bar and the open pop-ups.
#include <cstdint>

#include "win16/user/menus/menu.h"
#include "win16/user/menus/menu_loop.h"
#include "win16/user/menus/menu_popup.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// The client-area message for a non-client one: the menu loop reads the screen point only.
UINT client_message(UINT m) {
    // Both ranges list the mouse messages in the same order, so a fixed offset converts them:
    // WM_NCLBUTTONDOWN, one past WM_NCMOUSEMOVE, becomes WM_LBUTTONDOWN, one past WM_MOUSEMOVE.
    if (m >= WM_NCMOUSEMOVE && m <= WM_NCMOUSEMOVE + 9)
        return static_cast<UINT>(m - WM_NCMOUSEMOVE + WM_MOUSEMOVE);
    return m;
}

} // namespace

MenuLoop::Hit MenuLoop::hit_at(Point screen) const {
    Hit hit;
    Point at = system_.style().hit_point(screen);
    for (std::size_t level = session_.popups.size(); level-- > 0;) {
        Window* w = system_.tree().window(session_.popups[level].window);
        if (w != nullptr && screen_rect(w).contains(at)) {
            hit.kind = Hit::Kind::popup;
            hit.level = level;
            hit.item = popup_item_at(system_, w->handle, screen);
            return hit;
        }
    }
    if (Window* bar = system_.tree().window(session_.bar_window)) {
        std::optional<BarEntry> entry = bar_entry_at(system_, *bar, screen);
        if (!entry) {
            if (auto own = system_menu_entry(); own && own->rect.contains(at))
                entry = own;
        }
        if (entry) {
            hit.kind = Hit::Kind::bar;
            hit.entry = *entry;
        }
    }
    // A system menu that opened from a window without a bar (a document window's box, an
    // icon) stands for its place as a bar title would.
    const std::optional<BarEntry>& own = session_.bar_selected;
    if (hit.kind == Hit::Kind::none && own && own->kind == BarEntry::Kind::system_menu &&
        own->rect.contains(at)) {
        hit.kind = Hit::Kind::bar;
        hit.entry = *own;
    }
    return hit;
}

void MenuLoop::on_mouse(UINT message, Point at, DWORD time) {
    message = client_message(message);
    bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
                 message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK ||
                 message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK;
    bool release = message == WM_LBUTTONUP || message == WM_RBUTTONUP;
    bool left = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP;
    bool right =
        message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK || message == WM_RBUTTONUP;
    bool choosing = left || (right && right_button_);
    if (message != WM_MOUSEMOVE && !press && !release)
        return;
    Hit hit = hit_at(at);

    if (press && hit.kind == Hit::Kind::none) {
        end(); // a press outside closes the menu; the press itself goes nowhere
        return;
    }
    if ((press || release) && !choosing)
        return;
    if (press)
        button_down_ = true;
    if (release)
        button_down_ = false;

    if (hit.kind == Hit::Kind::popup) {
        if (hit.item < 0)
            return;
        const MenuItem* item = item_at(hit.level, hit.item);
        bool holds_open_cascade = hit.level + 1 < session_.popups.size() &&
                                  session_.popups[hit.level + 1].position == hit.item;
        if (!holds_open_cascade)
            close_popups_from(hit.level + 1);
        select(hit.level, hit.item, true);
        if (item != nullptr && item->popup != 0)
            open_cascade(hit.level, hit.item, false);
        else if (release)
            choose(hit.level, hit.item, false);
        return;
    }
    if (hit.kind == Hit::Kind::bar) {
        bool current = session_.bar_selected && hit.entry.same_as(*session_.bar_selected);
        if (press) {
            if (hit.entry.kind == BarEntry::Kind::child_restore) {
                choose_bar_command(hit.entry);
            } else if (current && !session_.popups.empty()) {
                end(); // a second press on an open title closes it
                // The second press of a double click on an icon, whose first click opened
                // its menu: the window comes out of its icon.
                Window* icon = system_.tree().window(hit.entry.window);
                bool quick = static_cast<std::int32_t>(time - opened_at_) <=
                             static_cast<std::int32_t>(system_.metrics().double_click_ms);
                if (left && quick && hit.entry.kind == BarEntry::Kind::system_menu &&
                    icon != nullptr && icon->minimized())
                    system_.queue().post(icon->handle, WM_SYSCOMMAND, SC_RESTORE, 0);
            } else {
                open_bar_entry(hit.entry, false);
            }
            return;
        }
        if (release) {
            if (current && bar_item(hit.entry) != nullptr && bar_item(hit.entry)->popup == 0)
                choose_bar_command(hit.entry);
            return;
        }
        // Moving along the bar switches pop-ups while one is open or the button is held.
        if (!current && hit.entry.kind != BarEntry::Kind::child_restore &&
            (button_down_ || !session_.popups.empty()))
            open_bar_entry(hit.entry, false);
    }
}

} // namespace win16::user
