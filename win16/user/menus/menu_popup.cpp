/*
 * Shows an open pop-up menu in a window of its own and tells callers where its items lie on the
 * screen. The window keeps only the menu's handle and the highlighted index; painting and hit
 * testing look the menu up again each time, so a menu that is gone gives an empty result. Items
 * are first turned into looks, and the display's style then measures, lays out and draws from
 * them. A caller works out the size and the place first, since the window is opened with a
 * finished rectangle, and the class must be registered before that.
 */
#include "win16/user/menus/menu_popup.h"

#include <algorithm>

#include "win16/user/menus/menu.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/system_classes.h"
#include "win16/user/window_class.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// Gives one look per item, in menu order, so an index into the result is also the item's position.
// A selection of -1 equals no index and leaves every item unhighlighted.
std::vector<MenuItemLook> looks_of(const Menu& menu, int selected) {
    std::vector<MenuItemLook> looks;
    looks.reserve(menu.items.size());
    for (std::size_t i = 0; i < menu.items.size(); ++i)
        looks.push_back(look_of(menu.items[i], static_cast<int>(i) == selected));
    return looks;
}

LRESULT popup_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_PAINT: {
        PaintScope paint(hwnd);
        // The data is attached only after the window has been created, so a message that arrives
        // during creation finds none; it is then treated like a missing menu and nothing is drawn.
        auto* data = w->data_as<PopupWindowData>();
        const Menu* menu = data != nullptr ? s.menus().find(data->menu) : nullptr;
        if (paint.clip().empty() || menu == nullptr)
            return 0;
        std::vector<MenuItemLook> looks = looks_of(*menu, data->selected);
        std::vector<Rect> rects = paint.style().layout_popup(paint.client(), looks);
        paint.style().paint_popup(paint.canvas(), paint.clip(), paint.client(), looks, rects);
        return 0;
    }
    case WM_ERASEBKGND: return 1; // the style paints the whole pop-up
    // Keeps the activation where it was while the click itself is still delivered.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Places one axis. With at 620, size 100 and screen 640 the end would be 720: a flip of 560 gives
// 460, no flip gives 540. A flip that would start below 0 is passed over in favour of moving back.
int place_along(int at, int size, int screen, std::optional<int> flip) {
    if (at + size > screen) {
        if (flip && *flip - size >= 0)
            at = *flip - size;
        else
            at = screen - size;
    }
    // A pop-up larger than the screen comes out negative above (size 700 on 640 gives -60); its
    // start is kept visible and the far end is cut off.
    return std::max(0, at);
}

} // namespace

void register_menu_classes(ClassRegistry& classes) {
    classes.register_system_class(menu_popup_class_name, CS_SAVEBITS, popup_proc, 0);
}

Rect place_popup(Size size, Size screen, Point at, std::optional<int> flip_x,
                 std::optional<int> flip_y) {
    int x = place_along(at.x, size.width, screen.width, flip_x);
    int y = place_along(at.y, size.height, screen.height, flip_y);
    return Rect::from_size(x, y, size.width, size.height);
}

// Measures with nothing highlighted, as no window exists yet. An unknown menu gives an empty size.
Size popup_window_size(System& system, HMENU handle) {
    const Menu* menu = system.menus().find(handle);
    if (menu == nullptr)
        return {};
    std::vector<MenuItemLook> looks = looks_of(*menu, -1);
    return system.style().popup_size(looks);
}

HWND open_popup_window(System& system, HMENU menu, HWND owner, const Rect& where) {
    CreateParams p;
    p.ex_style = WS_EX_TOPMOST;
    p.class_name = menu_popup_class_name;
    p.style = WS_POPUP;
    p.x = where.left;
    p.y = where.top;
    p.width = where.width();
    p.height = where.height();
    p.parent = owner;
    HWND hwnd = system.create_window(p);
    Window* w = system.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    // The menu is attached before the window is shown, so that the first paint can find it.
    auto data = std::make_unique<PopupWindowData>();
    data->menu = menu;
    w->data = std::move(data);
    system.show_window(*w, SW_SHOWNOACTIVATE);
    // Looked up again because the window may be destroyed while it is being shown; the caller then
    // gets 0 and not a dead handle.
    return system.tree().window(hwnd) != nullptr ? hwnd : 0;
}

std::vector<Rect> popup_item_rects(System& system, HWND popup) {
    Window* w = system.tree().window(popup);
    auto* data = w != nullptr ? w->data_as<PopupWindowData>() : nullptr;
    const Menu* menu = data != nullptr ? system.menus().find(data->menu) : nullptr;
    if (menu == nullptr)
        return {};
    // Uses the same looks and the same layout call as WM_PAINT, but starts from the screen
    // rectangle and not the client one. The two must stay alike, or clicks would land on other
    // items than those drawn.
    std::vector<MenuItemLook> looks = looks_of(*menu, data->selected);
    return system.style().layout_popup(screen_rect(w), looks);
}

int popup_item_at(System& system, HWND popup, Point screen) {
    std::vector<Rect> rects = popup_item_rects(system, popup);
    // The style converts the point before it is compared with the rectangles; the first one that
    // contains it wins.
    Point at = system.style().hit_point(screen);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(at))
            return static_cast<int>(i);
    }
    return -1;
}

void set_popup_selection(System& system, HWND popup, int index) {
    Window* w = system.tree().window(popup);
    auto* data = w != nullptr ? w->data_as<PopupWindowData>() : nullptr;
    // Setting the same index again stops here, so repeated calls for one item cause no repainting.
    if (data == nullptr || data->selected == index)
        return;
    data->selected = index;
    system.painter().invalidate(*w, nullptr, false);
}

// Returns -1 both when no item is highlighted and when the window is gone or has no pop-up data.
int popup_selection(System& system, HWND popup) {
    Window* w = system.tree().window(popup);
    auto* data = w != nullptr ? w->data_as<PopupWindowData>() : nullptr;
    return data != nullptr ? data->selected : -1;
}

} // namespace win16::user
