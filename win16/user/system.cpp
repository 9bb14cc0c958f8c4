// The window system's windows: the tree, its geometry, creation and destruction.
#include "win16/user/system.h"

#include <algorithm>
#include <cassert>

#include "win16/gdi/objects.h"
#include "win16/kernel/handles.h"
#include "win16/user/environment.h"
#include "win16/user/menus/menu.h"
#include "win16/user/system_classes.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

System& system() { return Environment::current().user(); }

System::System(Environment& environment)
    : environment_(environment), driver_(environment.driver()),
      menus_(std::make_unique<MenuRegistry>(*this, environment.handles())) {
    gdi().set_canvas(&driver_.canvas());
    driver_.style().use_colours(&gdi());
    cursor_ = gdi().cursor_handle(gdi::CursorShape::arrow);
    register_system_classes();

    auto desktop = std::make_unique<Window>();
    desktop->handle = environment_.handles().allocate(kernel::HandleKind::window);
    desktop->cls = classes_.find(desktop_class_name, 0);
    desktop->proc = desktop->cls->proc;
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
    Size screen = driver_.screen_size();
    desktop->rect = Rect{0, 0, screen.width, screen.height};
    desktop->client = desktop->rect;
    desktop->created = true;
    desktop->frame_dirty = true;
    desktop->update = Rect{0, 0, screen.width, screen.height};
    desktop->erase_pending = true;
    painter_.note_pending(*desktop);
    tree_.set_desktop(std::move(desktop));
}

void System::shutdown() {
    for (Window* w : tree_.top_level_windows())
        destroy_window(w->handle);
    tree_.free_removed();
}

System::~System() {
    for (HWND handle : tree_.handles())
        environment_.handles().release(handle);
    tree_.clear();
    gdi().set_canvas(nullptr);
    driver_.style().use_colours(nullptr);
}

Style& System::style() { return driver_.style(); }

gdi::Objects& System::gdi() { return environment_.gdi(); }

void System::bring_to_top(Window& w) {
    if (!WindowTree::raise(w))
        return;
    painter_.invalidate(w, nullptr, true);
    painter_.invalidate_frame(w);
}

void System::recalc_frame(Window& w) {
    // The frame's parts depend on the style and the menu bar; WM_NCCALCSIZE gives the client.
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = w.rect.to_RECT();
    send(w.handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params));
    Window* again = tree_.window(w.handle);
    if (again == nullptr)
        return;
    again->client = Rect::from(params.rgrc[0]);
}

void System::set_window_rect(Window& w, const Rect& rect, bool repaint) {
    HWND hwnd = w.handle;
    Rect old_screen = visible_rect(&w);
    Size old_client = w.client.size();
    Point old_origin = w.rect.origin();
    w.rect = rect;
    recalc_frame(w);
    Window* again = tree_.window(hwnd);
    if (again == nullptr)
        return;
    if (repaint) {
        painter_.invalidate_screen(old_screen);
        painter_.invalidate(*again, nullptr, true);
        painter_.invalidate_frame(*again);
        painter_.invalidate_screen(visible_rect(again));
    }
    if (again->rect.origin() != old_origin)
        send(hwnd, WM_MOVE, 0, MAKELPARAM(again->client.left, again->client.top));
    again = tree_.window(hwnd);
    if (again != nullptr && again->client.size() != old_client) {
        WPARAM kind = again->minimized()   ? SIZE_MINIMIZED
                      : again->maximized() ? SIZE_MAXIMIZED
                                           : SIZE_RESTORED;
        send(hwnd, WM_SIZE, kind, MAKELPARAM(again->client.width(), again->client.height()));
    }
}

void System::place_default(Window& w, const CreateParams& p, Rect& rect) {
    Size screen = driver_.screen_size();
    bool default_pos = p.x == CW_USEDEFAULT || p.x == 0x8000;
    bool default_size = p.width == CW_USEDEFAULT || p.width == 0x8000;
    if (w.is_child()) {
        rect = Rect::from_size(default_pos ? 0 : p.x, default_pos ? 0 : p.y,
                               default_size ? 0 : p.width, default_size ? 0 : p.height);
        return;
    }
    // The first overlapped window fills the screen; later ones cascade down from it.
    int others = 0;
    for (Window* top : tree_.desktop().children) {
        if (top != &w && !(top->style & WS_POPUP))
            ++others;
    }
    const Metrics& m = metrics();
    int x = p.x, y = p.y, width = p.width, height = p.height;
    if (default_pos) {
        x = others * m.caption_height;
        y = others * m.caption_height;
    }
    if (default_size) {
        width = screen.width - x;
        height = screen.height - y;
    }
    rect = Rect::from_size(x, y, width, height);
}

HWND System::create_window(const CreateParams& p) {
    WindowClass* cls = classes_.find(p.class_name, p.instance);
    if (cls == nullptr)
        return 0;
    Window* parent = nullptr;
    Window* owner = nullptr;
    if (p.style & WS_CHILD) {
        parent = tree_.window(p.parent);
        if (parent == nullptr)
            return 0;
    } else {
        parent = &tree_.desktop();
        owner = tree_.top_level_of(tree_.window(p.parent));
    }
    HWND handle = environment_.handles().allocate(kernel::HandleKind::window);
    if (handle == 0)
        return 0;

    auto owned = std::make_unique<Window>();
    Window& w = *owned;
    w.handle = handle;
    w.cls = cls;
    w.proc = cls->proc;
    w.parent = parent;
    w.owner = owner;
    // The window starts hidden; WS_VISIBLE is acted on once it exists.
    w.style = p.style & ~static_cast<DWORD>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    if (!w.is_child() && !(w.style & WS_POPUP))
        w.style |= WS_CLIPSIBLINGS | WS_CAPTION;
    w.ex_style = p.ex_style;
    w.text = p.window_name;
    w.instance = p.instance;
    w.extra.assign(static_cast<std::size_t>(cls->window_extra), 0);
    if (w.is_child())
        w.id = p.menu;
    else
        w.menu = p.menu;
    Rect rect;
    place_default(w, p, rect);
    w.rect = rect;
    w.client = rect;
    tree_.insert(std::move(owned));

    CREATESTRUCT cs{};
    cs.lpCreateParams = p.param;
    cs.hInstance = p.instance;
    cs.hMenu = p.menu;
    cs.hwndParent = p.parent;
    cs.cy = rect.height();
    cs.cx = rect.width();
    cs.y = rect.top;
    cs.x = rect.left;
    cs.style = static_cast<LONG>(p.style);
    cs.lpszName = p.window_name.c_str();
    cs.lpszClass = p.class_name.c_str();
    cs.dwExStyle = p.ex_style;

    if (!send(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        destroy_window(handle);
        return 0;
    }
    if (Window* again = tree_.window(handle))
        recalc_frame(*again);
    if (tree_.window(handle) == nullptr ||
        send(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        destroy_window(handle);
        return 0;
    }
    Window* created = tree_.window(handle);
    if (created == nullptr)
        return 0;
    created->created = true;
    send(handle, WM_SIZE, SIZE_RESTORED,
         MAKELPARAM(created->client.width(), created->client.height()));
    send(handle, WM_MOVE, 0, MAKELPARAM(created->client.left, created->client.top));
    created = tree_.window(handle);
    if (created == nullptr)
        return 0;
    if (created->is_child() && !(created->ex_style & WS_EX_NOPARENTNOTIFY) && created->parent)
        send(created->parent->handle, WM_PARENTNOTIFY, WM_CREATE, MAKELPARAM(handle, created->id));
    created = tree_.window(handle);
    if (created == nullptr)
        return 0;
    if (p.style & WS_MAXIMIZE)
        show_window(*created, SW_SHOWMAXIMIZED);
    else if (p.style & WS_MINIMIZE)
        show_window(*created, SW_SHOWMINIMIZED);
    else if (p.style & WS_VISIBLE)
        show_window(*created, SW_SHOW);
    return tree_.window(handle) ? handle : 0;
}

void System::destroy_tree(Window& w) {
    HWND hwnd = w.handle;
    send(hwnd, WM_DESTROY, 0, 0);
    Window* self = tree_.window(hwnd);
    if (self == nullptr)
        return;
    // Children go after their parent's WM_DESTROY, so the parent can still use them there.
    while (!self->children.empty()) {
        Window* child = self->children.front();
        destroy_tree(*child);
        self = tree_.window(hwnd);
        if (self == nullptr)
            return;
        // A child that refused to go would loop forever; take it out regardless.
        if (!self->children.empty() && self->children.front() == child)
            forget_window(*child);
    }
    send(hwnd, WM_NCDESTROY, 0, 0);
    if (Window* last = tree_.window(hwnd))
        forget_window(*last);
}

void System::forget_window(Window& w) {
    if (w.destroyed)
        return;
    w.destroyed = true;
    timers_.forget(w.handle);
    focus_.forget(w);
    menus_->window_gone(w.handle, w.is_child() ? 0 : w.menu);
    environment_.handles().release(w.handle);
    tree_.remove(w);
}

bool System::destroy_window(HWND hwnd) {
    Window* w = tree_.window(hwnd);
    if (w == nullptr || w == &tree_.desktop())
        return false;
    // Owned windows go first.
    if (!w->is_child()) {
        std::vector<HWND> owned;
        for (Window* other : w->owned)
            owned.push_back(other->handle);
        for (HWND o : owned)
            destroy_window(o);
        w = tree_.window(hwnd);
        if (w == nullptr)
            return true;
    }
    bool was_active = (focus_.active() == w);
    bool had_focus = focus_.focus() != nullptr && tree_.is_descendant(w, focus_.focus());
    Window* parent = w->parent;
    HWND parent_handle = parent ? parent->handle : 0;
    if (w->visible()) {
        // What shows once it has gone: the window itself no longer among what is shown.
        Rect area = visible_rect(w);
        w->style &= ~static_cast<DWORD>(WS_VISIBLE);
        painter_.invalidate_screen(area);
    }
    if (w->is_child() && !(w->ex_style & WS_EX_NOPARENTNOTIFY) && parent != nullptr)
        send(parent_handle, WM_PARENTNOTIFY, WM_DESTROY, MAKELPARAM(hwnd, w->id));
    if (Window* again = tree_.window(hwnd)) {
        if (focus_.capture() != nullptr && tree_.is_descendant(again, focus_.capture()))
            focus_.release_capture();
        destroy_tree(*again);
    }
    if (had_focus) {
        Window* p = tree_.window(parent_handle);
        focus_.forget_focus();
        if (p != nullptr && p != &tree_.desktop() && focus_.active() != nullptr &&
            tree_.is_descendant(focus_.active(), p))
            focus_.set_focus(p->handle);
    }
    if (was_active)
        focus_.activate_another(nullptr);
    return true;
}

} // namespace win16::user
