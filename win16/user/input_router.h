// Input from the display or the scripted user turned into messages for the windows: where
// the pointer is, which keys and buttons are held, and the last press, which a second one
// soon after and close by makes a double click.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <windows.h>

#include "win16/user/driver.h"
#include "win16/user/window.h"

namespace win16::user {

class System;

class InputRouter {
public:
    explicit InputRouter(System& system) : system_(system) {}
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // Turns one event into the messages it makes, queued for the window it goes to.
    void route(const InputEvent& event);

    Point cursor_pos() const { return cursor_pos_; }
    void set_cursor_pos(Point p) { cursor_pos_ = p; }
    // GetKeyState: the high bit is set while the key or button is held.
    int key_state(int virtual_key) const;

    // Observers that other parts of the window system hang on the input path: menus track
    // the mouse and keys while open, the MDI client activates its children on a click.
    using PressHook = std::function<void(Window& target, const MouseEvent& event)>;
    void add_press_hook(PressHook hook) { press_hooks_.push_back(std::move(hook)); }
    // Observers told of every input before it is routed (a tip goes at the next input).
    using InputHook = std::function<void(const InputEvent& event)>;
    void add_input_hook(InputHook hook) { input_hooks_.push_back(std::move(hook)); }

private:
    void route_mouse(const MouseEvent& event, std::uint32_t time);
    // The window a mouse event goes to (the capture, else the one the hit test names, past
    // transparent children), and the hit test's answer; null when none.
    Window* mouse_target(const MouseEvent& event, int& hit);
    // Whether a press makes a double click with the one before; remembers it otherwise.
    bool second_press(const Window& target, int hit, const MouseEvent& event, std::uint32_t time);
    // What a press tells before it is queued: activation (true when it is to be eaten),
    // the press hooks, and WM_PARENTNOTIFY up the chain.
    bool tell_of_press(HWND hwnd, int hit, UINT down, const MouseEvent& event);
    void route_key(const KeyEvent& event, std::uint32_t time);
    void route_resize(const ResizeEvent& event);
    void queue_input(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::uint32_t time);

    System& system_;
    Point cursor_pos_;
    Modifiers modifiers_;
    unsigned buttons_ = 0; // MK_LBUTTON, MK_RBUTTON, MK_MBUTTON held

    struct LastPress {
        HWND window = 0;
        MouseButton button = MouseButton::left;
        std::uint32_t time = 0;
        Point at;
        bool valid = false;
    } last_press_;

    std::vector<PressHook> press_hooks_;
    std::vector<InputHook> input_hooks_;
};

} // namespace win16::user
