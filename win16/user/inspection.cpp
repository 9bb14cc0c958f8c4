/*
 * Copies the state of windows, menus, boxes and scroll bars out of the System into plain view
 * structs. Window handles are looked up in the window tree, and an unknown one gives an empty
 * view, an empty list, 0, false or nullopt rather than an error. The window lists all pass through
 * views_of and view_of, so a window is described alike whichever list it comes from. The menu
 * views read the running menu session, while caption and scroll bar views are worked out from
 * frame_parts at the moment of the call.
 */
#include "win16/user/inspection.h"

#include <algorithm>

#include "win16/user/controls/listbox_data.h"
#include "win16/user/dialogs/dialog_data.h"
#include "win16/user/menus/menu.h"
#include "win16/user/menus/menu_bar.h"
#include "win16/user/menus/menu_popup.h"
#include "win16/user/menus/menu_session.h"
#include "win16/user/msgbox/message_box.h"
#include "win16/user/nonclient.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

WindowView view_of(const WindowTree& tree, const Window& w) {
    WindowView view;
    view.handle = w.handle;
    // Without a class the view keeps its defaults, an empty name and program_class false. A class
    // with instance 0 also counts as not the program's own.
    if (w.cls != nullptr) {
        view.class_name = w.cls->name;
        view.program_class = w.cls->instance != 0;
    }
    view.text = w.text;
    view.style = w.style;
    view.id = w.id;
    view.menu = w.menu;
    // A top-level window hangs under the desktop in the tree, so both a null parent and the
    // desktop are reported as 0.
    view.parent = w.parent != nullptr && w.parent != &tree.desktop() ? w.parent->handle : 0;
    view.owner = w.owner != nullptr ? w.owner->handle : 0;
    view.on_screen = WindowTree::really_visible(&w);
    view.rect = screen_rect(&w);
    view.client = client_screen_rect(&w);
    view.visible = visible_rect(&w);
    return view;
}

// Keeps the order of the input, which carries the z-order or paint order for the callers. Each
// pointer is dereferenced, so none may be null.
std::vector<WindowView> views_of(const WindowTree& tree, const std::vector<Window*>& windows) {
    std::vector<WindowView> views;
    views.reserve(windows.size());
    for (const Window* w : windows)
        views.push_back(view_of(tree, *w));
    return views;
}

} // namespace

std::optional<WindowView> window_view(System& system, HWND window) {
    const Window* w = system.tree().window(window);
    if (w == nullptr)
        return std::nullopt;
    return view_of(system.tree(), *w);
}

std::vector<WindowView> top_level_windows(System& system) {
    return views_of(system.tree(), system.tree().top_level_windows());
}

std::vector<WindowView> child_windows(System& system, HWND window) {
    const Window* w = system.tree().window(window);
    if (w == nullptr)
        return {};
    return views_of(system.tree(), w->children);
}

std::vector<WindowView> windows_in_paint_order(System& system) {
    // A local copy of the order, so that taking the desktop out of it leaves the tree as it is.
    std::vector<Window*> order = system.tree().in_paint_order();
    std::erase(order, &system.tree().desktop());
    return views_of(system.tree(), order);
}

HWND top_level_of(System& system, HWND window) {
    const Window* top = system.tree().top_level_of(system.tree().window(window));
    return top != nullptr ? top->handle : 0;
}

HWND window_at(System& system, Point at) {
    const Window* w = window_from_point(system.tree(), at);
    return w != nullptr ? w->handle : 0;
}

HWND input_window(System& system) {
    HWND input = system.modal_loops().input_window();
    // The handle is looked up again, so one whose window is no longer in the tree becomes 0.
    return system.tree().window(input) != nullptr ? input : 0;
}

bool runs_modal_loop(System& system, HWND window) { return system.modal_loops().runs_for(window); }

// A menu that exists but has no items gives an empty vector, which callers can tell from the
// nullopt of an unknown handle.
std::optional<std::vector<MenuItemView>> menu_items(System& system, HMENU handle) {
    const Menu* menu = system.menus().find(handle);
    if (menu == nullptr)
        return std::nullopt;
    std::vector<MenuItemView> items;
    items.reserve(menu->items.size());
    for (const MenuItem& item : menu->items)
        items.push_back(MenuItemView{item.text, item.id, item.popup, item.separator(),
                                     item.grayed(), item.inactive()});
    return items;
}

std::optional<OpenMenus> open_menus(System& system) {
    const MenuSession* session = system.menus().session();
    if (session == nullptr)
        return std::nullopt;
    OpenMenus open;
    open.owner = session->owner;
    open.bar_window = session->bar_window;
    // The selected entry may also be one of the maximized child's boxes. Then bar_title stays
    // unset, since such a box is no title of the menu.
    if (session->bar_selected && session->bar_selected->kind == BarEntry::Kind::item)
        open.bar_title = session->bar_selected->position;
    for (const OpenPopup& popup : session->popups) {
        OpenPopupView view;
        view.menu = popup.menu;
        view.window = popup.window;
        view.title = popup.title;
        view.position = popup.position;
        view.system_of = popup.system_of;
        // A pop-up whose menu cannot be found is still listed, with no items. The rectangles below
        // come from its window instead, so check both sizes before pairing them by index.
        if (auto items = menu_items(system, popup.menu))
            view.items = std::move(*items);
        view.item_rects = popup_item_rects(system, popup.window);
        open.popups.push_back(std::move(view));
    }
    return open;
}

std::vector<BarTitleView> bar_titles(System& system, HWND window) {
    std::vector<BarTitleView> titles;
    const Window* w = system.tree().window(window);
    if (w == nullptr)
        return titles;
    // The position is the entry's own, not its index in the result, because entries that are not
    // items are skipped.
    for (const BarEntry& entry : menu_bar_entries(system, *w)) {
        if (entry.kind == BarEntry::Kind::item)
            titles.push_back(BarTitleView{entry.position, entry.rect});
    }
    return titles;
}

BarBoxesView bar_boxes(System& system, HWND window) {
    BarBoxesView boxes;
    const Window* w = system.tree().window(window);
    if (w == nullptr)
        return boxes;
    // Either box sets the child, so it is known even when the bar has just one of the two.
    for (const BarEntry& entry : menu_bar_entries(system, *w)) {
        if (entry.kind == BarEntry::Kind::child_menu) {
            boxes.child = entry.window;
            boxes.system_box = entry.rect;
        } else if (entry.kind == BarEntry::Kind::child_restore) {
            boxes.child = entry.window;
            boxes.restore_box = entry.rect;
        }
    }
    return boxes;
}

std::optional<MessageBoxView> message_box_view(System& system, HWND window) {
    const Window* w = system.tree().window(window);
    const auto* box = w != nullptr ? w->data_as<MessageBoxData>() : nullptr;
    if (box == nullptr)
        return std::nullopt;
    return MessageBoxView{window, box->text, box->caption, box->style};
}

std::optional<MessageBoxView> message_box_up(System& system) {
    // The innermost loop may belong to something other than a message box; message_box_view then
    // finds no MessageBoxData and gives nullopt.
    HWND window = system.modal_loops().innermost_window();
    if (window == 0)
        return std::nullopt;
    return message_box_view(system, window);
}

HWND system_modal_box(const System& system) { return system.focus_state().system_modal(); }

bool is_dialog_box(System& system, HWND window) {
    const Window* w = system.tree().window(window);
    // Both kinds of data are tested, so a window that has MessageBoxData is ruled out whatever
    // else it holds.
    return w != nullptr && w->data_as<DialogData>() != nullptr &&
           w->data_as<MessageBoxData>() == nullptr;
}

std::optional<int> list_item_index(System& system, HWND list, std::string_view text) {
    const Window* w = system.tree().window(list);
    const auto* d = w != nullptr ? w->data_as<ListData>() : nullptr;
    if (d == nullptr)
        return std::nullopt;
    // Searches from the front, so with items "a", "b", "b" the text "b" gives 1. An empty list
    // gives -1, not nullopt.
    auto found = std::find_if(d->items.begin(), d->items.end(),
                              [&](const ListItem& item) { return item.text == text; });
    return found == d->items.end() ? -1 : static_cast<int>(found - d->items.begin());
}

CaptionView caption_view(System& system, HWND window) {
    CaptionView view;
    const Window* w = system.tree().window(window);
    if (w == nullptr)
        return view;
    view.active = w->frame_active;
    FrameParts parts = frame_parts(system, *w);
    const Rect visible = visible_rect(w);
    // Boxes and caption are cut to the visible part, so a box that is wholly clipped away comes
    // out empty.
    view.system_box = parts.sysmenu_box.intersect(visible);
    view.minimize_box = parts.minimize_box.intersect(visible);
    view.maximize_box = parts.maximize_box.intersect(visible);
    view.caption = parts.caption.intersect(visible);
    if (view.caption.empty())
        return view;
    // The title is trimmed by the uncut boxes. With a caption from 10 to 210, a system box ending
    // at 30 and a minimize box starting at 170, it spans 30 to 170; if only 50 onwards is visible,
    // it spans 50 to 170.
    view.title = view.caption;
    if (!parts.sysmenu_box.empty())
        view.title.left = std::max(view.title.left, parts.sysmenu_box.right);
    // The minimize box is taken as the left one of the pair, so the maximize box bounds the title
    // only when there is no minimize box.
    if (!parts.minimize_box.empty())
        view.title.right = std::min(view.title.right, parts.minimize_box.left);
    else if (!parts.maximize_box.empty())
        view.title.right = std::min(view.title.right, parts.maximize_box.left);
    // When just the part under a box shows, say 10 to 25 with the system box ending at 30,
    // trimming leaves nothing and the whole visible caption stands in.
    if (view.title.empty())
        view.title = view.caption;
    return view;
}

ScrollBarView scroll_bar_view(System& system, HWND window, int bar) {
    ScrollBarView view;
    const Window* w = system.tree().window(window);
    if (w == nullptr)
        return view;
    const FrameParts parts = frame_parts(system, *w);
    // Any value other than SB_VERT selects the horizontal bar.
    const Rect& rect = bar == SB_VERT ? parts.vscroll : parts.hscroll;
    if (rect.empty())
        return view;
    // Laid out from the full bar rectangle and the bar's current look. Unlike the caption, the
    // parts are not cut here to the visible area.
    const ScrollParts shown = system.style().layout_scroll_bar(rect, scroll_bar_look(*w, bar));
    view.back_arrow = shown.arrow_back_rect;
    view.forward_arrow = shown.arrow_forward_rect;
    view.track = shown.track;
    view.thumb = shown.thumb_rect;
    return view;
}

} // namespace win16::user
