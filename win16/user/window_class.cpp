/*
 * Keeps the window classes in one list, where an instance of 0 marks the environment's own.
 * Registration copies the caller's data into a WindowClass, and find picks one by name and
 * instance. Each class has its own allocation, so a pointer from find stays good while the list
 * grows, until unregister removes that class.
 */
#include "win16/user/window_class.h"

#include <algorithm>
#include <strings.h>

namespace win16::user {

namespace {

// The lengths are compared first, since a string_view need not end in a zero and strncasecmp is
// then held to that length. This also keeps "Edit" from matching "EditBox".
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

ATOM ClassRegistry::register_class(const WNDCLASS& wc) {
    // A negative class_extra would turn into a huge size in the cast further down.
    if (wc.lpszClassName == nullptr || wc.lpfnWndProc == nullptr || wc.cbClsExtra < 0 ||
        wc.cbWndExtra < 0)
        return 0;
    std::string_view name = wc.lpszClassName;
    for (const auto& c : classes_) {
        // Only a class of the same nonzero instance counts as a duplicate, so a program may
        // register a name that the environment also uses, and find then prefers the program's.
        if (c->instance == wc.hInstance && c->instance != 0 && same_name(c->name, name))
            return 0;
    }
    auto cls = std::make_unique<WindowClass>();
    cls->name = std::string(name);
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->class_extra = wc.cbClsExtra;
    cls->window_extra = wc.cbWndExtra;
    cls->instance = wc.hInstance;
    cls->icon = wc.hIcon;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    // An integer resource id is not text and cannot be copied as such; menu_name then stays empty.
    if (wc.lpszMenuName != nullptr && !IS_INTRESOURCE(wc.lpszMenuName))
        cls->menu_name = wc.lpszMenuName;
    cls->class_bytes.assign(static_cast<std::size_t>(wc.cbClsExtra), 0);
    cls->atom = next_atom_++;
    // Read before the move, which leaves cls null.
    ATOM atom = cls->atom;
    classes_.push_back(std::move(cls));
    return atom;
}

// The instance stays 0, which is what find and unregister go by. Names are not checked for
// duplicates, and find returns the latest of equal ones.
void ClassRegistry::register_system_class(std::string_view name, UINT style, WNDPROC proc,
                                          int window_extra, HCURSOR cursor, HBRUSH background) {
    auto cls = std::make_unique<WindowClass>();
    cls->name = std::string(name);
    cls->style = style;
    cls->proc = proc;
    cls->window_extra = window_extra;
    cls->cursor = cursor;
    cls->background = background;
    cls->atom = next_atom_++;
    classes_.push_back(std::move(cls));
}

bool ClassRegistry::unregister(std::string_view name, HINSTANCE instance) {
    auto it = std::find_if(classes_.begin(), classes_.end(), [&](const auto& c) {
        // Instance 0 never matches, so the environment's classes cannot be removed here.
        return c->instance == instance && instance != 0 && same_name(c->name, name);
    });
    if (it == classes_.end())
        return false;
    // This destroys the WindowClass, so no window may still point to it through cls.
    classes_.erase(it);
    return true;
}

WindowClass* ClassRegistry::find(std::string_view name, HINSTANCE instance) const {
    // An exact instance match returns at once; the other two are fallbacks held until the scan
    // ends. If "Box" is registered by instance 3 and by the environment, instance 5 gets the one
    // of instance 3.
    WindowClass* other_instance = nullptr;
    WindowClass* system = nullptr;
    for (const auto& c : classes_) {
        if (!same_name(c->name, name))
            continue;
        if (c->instance == 0)
            system = c.get();
        else if (c->instance == instance)
            return c.get();
        else if (other_instance == nullptr)
            other_instance = c.get();
    }
    // A class registered by the first instance serves the later ones, which register none.
    return other_instance != nullptr ? other_instance : system;
}

} // namespace win16::user
