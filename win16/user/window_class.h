// Window classes: the program's, registered per instance, and the environment's own
// (controls, dialogs, menus, the MDI client), available to every instance.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace win16::user {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int class_extra = 0;
    int window_extra = 0;
    HINSTANCE instance = 0; // 0 for the environment's own classes
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0; // a brush, or a system colour plus one
    std::string menu_name;
    std::vector<std::uint8_t> class_bytes;
    ATOM atom = 0;
};

class ClassRegistry {
public:
    // Fails (0) when the instance already has a class of that name.
    ATOM register_class(const WNDCLASS& wc);
    // The environment's own classes are registered once, for every instance.
    void register_system_class(std::string_view name, UINT style, WNDPROC proc, int window_extra,
                               HCURSOR cursor = 0, HBRUSH background = 0);
    bool unregister(std::string_view name, HINSTANCE instance);
    // The class a window of this instance gets for the name: the instance's own first,
    // then one of the environment's. Names compare without case.
    WindowClass* find(std::string_view name, HINSTANCE instance) const;

private:
    std::vector<std::unique_ptr<WindowClass>> classes_;
    ATOM next_atom_ = 0xC000;
};

} // namespace win16::user
