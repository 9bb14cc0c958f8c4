#include "tests/program/zelvan_run.h"

#include <sstream>

#include <msdos.h>

#include "win16/kernel/kernel.h"
#include "win16/user/system.h"

namespace zelvan_test {

win16::user::script::ScriptOutcome run_zelvan(win16::Environment& env, const std::string& script,
                                              Calls calls) {
    auto& kernel = env.kernel();
    HINSTANCE instance = kernel.start_instance("ZELVAN", &ModuleResources);
    HINSTANCE previous = kernel.previous_instance(instance);
    return win16::user::script::run_script(
        env.user(), script,
        [&] {
            char command_line[] = "";
            return WinMain(instance, previous, command_line, SW_SHOWNORMAL);
        },
        std::chrono::milliseconds(5000), std::move(calls));
}

RECT rect_in_parent(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    HWND parent = GetParent(hwnd);
    ScreenToClient(parent, &a);
    ScreenToClient(parent, &b);
    return RECT{a.x, a.y, b.x, b.y};
}

std::string current_directory() {
    char buffer[128] = "";
    dos_getcwd(buffer, sizeof buffer);
    return buffer;
}

HWND directory_window(const std::string& title) {
    for (auto* w : win16::user::system().tree().in_paint_order()) {
        if (w->text == title && w->cls != nullptr && w->cls->name == "MdiChild")
            return w->handle;
    }
    return 0;
}

std::string seen(const std::string& transcript) {
    std::istringstream in(transcript);
    std::string line, out;
    while (std::getline(in, line)) {
        for (const char* kind : {"beep ", "box ", "dialog ", "launch "}) {
            if (line.rfind(kind, 0) == 0)
                out += line + "\n";
        }
    }
    return out;
}

} // namespace zelvan_test
