/*
 * Plays a user script against the program's WinMain and helps tests read the outcome. run_zelvan
 * starts the instance and hands WinMain to the script runner as a callback. The window helpers
 * query live windows, with directory_window picking from the bottom-up walk that gather makes,
 * while seen filters the text of a transcript.
 */
#include "tests/program/zelvan_run.h"

#include <sstream>
#include <string_view>

#include <msdos.h>

#include "win16/kernel/kernel.h"

namespace zelvan_test {

win16::user::script::ScriptOutcome run_zelvan(win16::Environment& env, const std::string& script,
                                              Calls calls) {
    auto& kernel = env.kernel();
    HINSTANCE instance = kernel.start_instance("ZELVAN", &ModuleResources);
    HINSTANCE previous = kernel.previous_instance(instance);
    return win16::user::script::run_script(
        env.user(), script,
        [&] {
            // WinMain takes a writable string, so the empty command line is an array and not a
            // literal.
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

namespace {

void gather(HWND parent, const char* class_name, std::vector<HWND>& out) {
    // GW_HWNDLAST jumps from the first child to the bottom sibling and GW_HWNDPREV climbs from
    // there, which gives painting order.
    for (HWND w = GetWindow(GetWindow(parent, GW_CHILD), GW_HWNDLAST); w != 0;
         w = GetWindow(w, GW_HWNDPREV)) {
        char name[64] = "";
        GetClassName(w, name, sizeof name);
        if (std::string_view(name) == class_name)
            out.push_back(w);
        gather(w, class_name, out);
    }
}

} // namespace

std::vector<HWND> windows_of_class(const char* class_name) {
    std::vector<HWND> out;
    gather(GetDesktopWindow(), class_name, out);
    return out;
}

HWND directory_window(const std::string& title) {
    // When titles repeat, the first in painting order wins.
    for (HWND w : windows_of_class("MdiChild")) {
        char text[128] = "";
        GetWindowText(w, text, sizeof text);
        if (text == title)
            return w;
    }
    return 0;
}

std::string seen(const std::string& transcript) {
    std::istringstream in(transcript);
    std::string line, out;
    while (std::getline(in, line)) {
        for (const char* kind : {"beep ", "box ", "dialog ", "launch "}) {
            // Matches only at position 0, so a line such as "exit 0" is dropped.
            if (line.rfind(kind, 0) == 0)
                out += line + "\n";
        }
    }
    return out;
}

} // namespace zelvan_test
