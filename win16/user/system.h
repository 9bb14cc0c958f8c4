// The window system. Beside its parts it keeps the window classes, a window's life (creating,
// placing, showing, enabling, destroying), sending and the beep. It holds the parts, which
// reach one another through it: the window tree, the message queue, input, focus (with
// activation and capture), the clock and its timers, the cursor, painting and the modal
// loops. One per environment; the platform functions of user/ are thin calls onto it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <windows.h>

#include "win16/gdi/geometry.h"
#include "win16/gdi/icon.h"
#include "win16/user/clock.h"
#include "win16/user/cursor.h"
#include "win16/user/driver.h"
#include "win16/user/focus.h"
#include "win16/user/input_router.h"
#include "win16/user/message_queue.h"
#include "win16/user/modal_loops.h"
#include "win16/user/painter.h"
#include "win16/user/timers.h"
#include "win16/user/window.h"
#include "win16/user/window_class.h"
#include "win16/user/window_tree.h"

namespace win16::gdi {
class Objects;
}

namespace win16::user {

class Environment;
class Style;
class MenuRegistry;

// Everything CreateWindow needs.
struct CreateParams {
    DWORD ex_style = 0;
    std::string class_name;
    std::string window_name;
    DWORD style = 0;
    int x = 0, y = 0, width = 0, height = 0;
    HWND parent = 0;
    HMENU menu = 0; // a child's identifier, else a menu bar
    HINSTANCE instance = 0;
    LPVOID param = nullptr;
};

class System {
public:
    explicit System(Environment& environment);
    ~System();
    // Destroys every window that is left; the environment calls it before it goes.
    void shutdown();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    Environment& environment() { return environment_; }
    Driver& driver() { return driver_; }
    Style& style();
    const Metrics& metrics() const { return driver_.metrics(); }
    gdi::Objects& gdi();
    ClassRegistry& classes() { return classes_; }
    MenuRegistry& menus() { return *menus_; }

    // A window's life (the windows and the links between them are tree()'s).
    HWND create_window(const CreateParams& params);
    bool destroy_window(HWND handle);

    // Placing (where a window is on the screen is window_geometry.h's).
    // Moves and sizes a window (parent coordinates); WM_MOVE and WM_SIZE follow.
    void set_window_rect(Window& w, const Rect& rect, bool repaint);
    // Recomputes the client rectangle from the frame (menu bar or style changed).
    void recalc_frame(Window& w);
    void bring_to_top(Window& w);

    // Showing.
    bool show_window(Window& w, int command);

    // Messages: posting, GetMessage and PeekMessage are the queue's (queue()).
    LRESULT send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Frees the windows destroyed while a send was running, once none is.
    void free_destroyed_windows();

    bool enable_window(Window& w, bool enable);

    // MessageBeep.
    void beep(UINT type);

    // The parts the window system is made of, for one another.
    MessageQueue& queue() { return queue_; }
    Focus& focus_state() { return focus_; }
    const Focus& focus_state() const { return focus_; }
    Clock& clock() { return clock_; }
    Cursor& cursor() { return cursor_; }
    Timers& timers() { return timers_; }
    const Timers& timers() const { return timers_; }
    InputRouter& input() { return input_; }
    const InputRouter& input() const { return input_; }
    Painter& painter() { return painter_; }
    WindowTree& tree() { return tree_; }
    const WindowTree& tree() const { return tree_; }
    ModalLoops& modal_loops() { return modal_loops_; }

private:
    void register_system_classes();
    void forget_window(Window& w);
    void destroy_tree(Window& w);
    void place_default(Window& w, const CreateParams& params, Rect& rect);

    Environment& environment_;
    Driver& driver_;
    ClassRegistry classes_;
    std::unique_ptr<MenuRegistry> menus_;
    WindowTree tree_;
    int send_depth_ = 0;

    MessageQueue queue_{*this};

    Focus focus_{*this};
    Painter painter_{*this};
    Cursor cursor_{*this};
    InputRouter input_{*this};
    Clock clock_;
    Timers timers_{tree_, clock_};

    ModalLoops modal_loops_{tree_, focus_};
};

// The window system of the current environment.
System& system();

// Where a maximized window goes: its client fills the parent's client area.
Rect maximized_rect(System& system, const Window& w);

} // namespace win16::user
