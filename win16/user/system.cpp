// The window system's making and ending: its classes, the desktop, and its parts.
#include "win16/user/system.h"

#include "win16/gdi/objects.h"
#include "win16/kernel/handles.h"
#include "win16/user/environment.h"
#include "win16/user/menus/menu.h"
#include "win16/user/system_classes.h"

namespace win16::user {

System& system() { return Environment::current().user(); }

// Members are built in the order of their declaration, so the menu registry receives this System
// before the tree, queue, focus and painter exist; its constructor may keep the reference but must
// not reach those parts.
System::System(Environment& environment)
    : environment_(environment), driver_(environment.driver()),
      menus_(std::make_unique<MenuRegistry>(*this, environment.handles())) {
    gdi().set_canvas(&driver_.canvas());
    driver_.style().use_colours(&gdi());
    register_system_classes();

    auto desktop = std::make_unique<Window>();
    desktop->handle = environment_.handles().allocate(kernel::HandleKind::window);
    // The desktop class has to be registered by now, because the result is dereferenced at once
    // for its window procedure.
    desktop->cls = classes_.find(desktop_class_name, 0);
    desktop->proc = desktop->cls->proc;
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
    Size screen = driver_.screen_size();
    desktop->rect = Rect{0, 0, screen.width, screen.height};
    desktop->client = desktop->rect;
    // The desktop is filled in by hand, not through create_window, so the flag is set here
    // directly.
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

// The handles are released while the tree can still list them. The environment's handle table, GDI
// objects and driver must still be alive here.
System::~System() {
    for (HWND handle : tree_.handles())
        environment_.handles().release(handle);
    tree_.clear();
    gdi().set_canvas(nullptr);
    driver_.style().use_colours(nullptr);
}

Style& System::style() { return driver_.style(); }

gdi::Objects& System::gdi() { return environment_.gdi(); }

} // namespace win16::user
