// What the benchmarks of the program share: Zelvan's WinMain run with an automation that
// steps through a measurement each time the window system is idle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/boot/environment.h"
#include "win16/kernel/kernel.h"
#include "win16/user/system.h"

namespace bench {

// Each idle, the next step runs; once they are all done the frame window is closed.
class Steps final : public win16::user::Automation {
public:
    explicit Steps(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {}
    bool on_idle() override {
        if (next_ < steps_.size()) {
            steps_[next_++]();
            return true;
        }
        if (!closed_) {
            closed_ = true;
            PostMessage(frame(), WM_CLOSE, 0, 0);
            return true;
        }
        return false;
    }
    static HWND frame() { return FindWindow("MdiFrame", nullptr); }

private:
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    bool closed_ = false;
};

// Runs the program in the environment with the steps; returns its exit code.
inline int run_zelvan(win16::Environment& environment, std::vector<std::function<void()>> steps) {
    Steps automation(std::move(steps));
    environment.user().queue().set_automation(&automation);
    HINSTANCE instance = environment.kernel().start_instance("ZELVAN", &ModuleResources);
    char command_line[] = "";
    int code = WinMain(instance, 0, command_line, SW_SHOWNORMAL);
    environment.user().queue().set_automation(nullptr);
    return code;
}

// The MDI client's active child: the directory window that is open.
inline HWND active_directory_window() {
    HWND client = GetWindow(Steps::frame(), GW_CHILD);
    return static_cast<HWND>(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)));
}

// The steps that open a directory window from the File menu's "&Window" and maximize it.
inline void open_directory_window() { PostMessage(Steps::frame(), WM_COMMAND, 101, 0); }
inline void maximize_directory_window() {
    HWND window = active_directory_window();
    SendMessage(GetParent(window), WM_MDIMAXIMIZE, window, 0);
}

} // namespace bench
