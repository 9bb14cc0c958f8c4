// A window's creation: its class, its place (the default places of overlapped windows),
// its links, and the messages that tell it it exists.
#include "win16/user/system.h"

#include "win16/kernel/handles.h"
#include "win16/user/environment.h"

namespace win16::user {

// Works out the rectangle for a window not yet placed. Position and size are decided separately: a
// default marker in x alone makes both x and y default, and one in width makes both width and
// height default, so p.y or p.height is then ignored.
void System::place_default(Window& w, const CreateParams& p, Rect& rect) {
    Size screen = driver_.screen_size();
    bool default_pos = p.x == CW_USEDEFAULT || p.x == 0x8000;
    bool default_size = p.width == CW_USEDEFAULT || p.width == 0x8000;
    // A child has no cascade; each default simply becomes 0, so a child made with a default size
    // starts empty until someone sizes it.
    if (w.is_child()) {
        rect = Rect::from_size(default_pos ? 0 : p.x, default_pos ? 0 : p.y,
                               default_size ? 0 : p.width, default_size ? 0 : p.height);
        return;
    }
    // The first overlapped window fills the screen; later ones cascade down from it.
    int others = 0;
    // Only windows on the desktop without WS_POPUP count, hidden ones included. With two of them
    // and a caption height of 20, the next window starts at 40, 40.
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
    // The default size reaches from the position, given or default, to the right and bottom screen
    // edges: from 40, 40 on a 640 by 480 screen it is 600 by 440.
    if (default_size) {
        width = screen.width - x;
        height = screen.height - y;
    }
    rect = Rect::from_size(x, y, width, height);
}

// Returns the new handle, or 0 if the class or parent is unknown, no handle is left, or the window
// refuses creation or goes away during it. The window enters the tree before the first message, so
// its procedure can already use the handle.
HWND System::create_window(const CreateParams& p) {
    WindowClass* cls = classes_.find(p.class_name, p.instance);
    if (cls == nullptr)
        return 0;
    Window* parent = nullptr;
    Window* owner = nullptr;
    // For a child p.parent must exist. For other windows it names the owner instead, raised to its
    // top-level window, and the desktop becomes the parent.
    if (p.style & WS_CHILD) {
        parent = tree_.window(p.parent);
        if (parent == nullptr)
            return 0;
    } else {
        parent = &tree_.desktop();
        owner = tree_.top_level_of(tree_.window(p.parent));
    }
    // Allocated after the checks above, so their early returns have no handle to give back.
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
    // One parameter serves two purposes: the identifier of a child, the menu of another window.
    if (w.is_child())
        w.id = p.menu;
    else
        w.menu = p.menu;
    Rect rect;
    place_default(w, p, rect);
    w.rect = rect;
    // Until recalc_frame runs after WM_NCCREATE, the client area is taken to be the whole window.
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
    // The procedure sees the style as requested, with WS_VISIBLE and the other bits held back from
    // w.style above.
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
    // WM_CREATE refuses with -1, whereas WM_NCCREATE refuses with 0. The tree is checked first
    // because WM_NCCREATE may already have destroyed the window.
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
    // Maximized wins over minimized, and either shows the window even without WS_VISIBLE.
    if (p.style & WS_MAXIMIZE)
        show_window(*created, SW_SHOWMAXIMIZED);
    else if (p.style & WS_MINIMIZE)
        show_window(*created, SW_SHOWMINIMIZED);
    else if (p.style & WS_VISIBLE)
        show_window(*created, SW_SHOW);
    return tree_.window(handle) ? handle : 0;
}

} // namespace win16::user
