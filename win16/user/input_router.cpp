// Input from the display (or the scripted user) turned into messages: the mouse goes to
// the window under it (or the one holding the capture) after hit testing, activation and
// WM_PARENTNOTIFY up the parent chain; double clicks are made here from the events'
// timing; keys go to the focus.
#include <cstdlib>

#include "win16/user/icon_arrange.h"
#include "win16/user/input_router.h"
#include "win16/user/screen_follow.h"
#include "win16/user/style.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// The buttons come in as MK_ button bits, the form route_mouse keeps them in, so they need no
// translation.
WPARAM key_flags(const Modifiers& mods, unsigned buttons) {
    WPARAM flags = static_cast<WPARAM>(buttons);
    if (mods.shift)
        flags |= MK_SHIFT;
    if (mods.ctrl)
        flags |= MK_CONTROL;
    return flags;
}

UINT down_message(MouseButton b) {
    switch (b) {
    case MouseButton::left: return WM_LBUTTONDOWN;
    case MouseButton::right: return WM_RBUTTONDOWN;
    case MouseButton::middle: return WM_MBUTTONDOWN;
    }
    return WM_LBUTTONDOWN;
}

unsigned button_flag(MouseButton b) {
    switch (b) {
    case MouseButton::left: return MK_LBUTTON;
    case MouseButton::right: return MK_RBUTTON;
    case MouseButton::middle: return MK_MBUTTON;
    }
    return 0;
}

// Client-area button messages run DOWN, UP, DBLCLK per button; the non-client ones are the
// same offsets from WM_NCMOUSEMOVE.
UINT nonclient(UINT client_message) {
    // For example WM_LBUTTONDOWN, 0x201, is 1 past WM_MOUSEMOVE and becomes 0xA1,
    // WM_NCLBUTTONDOWN.
    return static_cast<UINT>(client_message - WM_MOUSEMOVE + WM_NCMOUSEMOVE);
}

} // namespace

void InputRouter::queue_input(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                              std::uint32_t time) {
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = time;
    // The point is the last mouse position routed, for key messages too. This is why route_mouse
    // stores the position before it queues anything.
    msg.pt = POINT{cursor_pos_.x, cursor_pos_.y};
    system_.queue().queue_input(msg);
}

void InputRouter::route(const InputEvent& event) {
    // Hooks see every event before it is routed, including those that routing then drops, such as
    // a click on a disabled window.
    for (const InputHook& hook : input_hooks_)
        hook(event);
    if (const auto* mouse = std::get_if<MouseEvent>(&event.what))
        route_mouse(*mouse, event.time);
    else if (const auto* key = std::get_if<KeyEvent>(&event.what))
        route_key(*key, event.time);
    else if (const auto* resize = std::get_if<ResizeEvent>(&event.what))
        route_resize(*resize);
    else if (std::holds_alternative<HangupEvent>(event.what)) {
        system_.queue().hang_up();
    }
}

// Finds the window a mouse event belongs to and sets the hit-test code. A window holding the
// capture gets the event as HTCLIENT without being asked, wherever the pointer is. Otherwise the
// window under the pointer answers WM_NCHITTEST. The result is null when there is no window there
// or it was destroyed while answering.
Window* InputRouter::mouse_target(const MouseEvent& e, int& hit) {
    hit = HTCLIENT;
    if (system_.focus_state().capture() != nullptr)
        return system_.focus_state().capture();
    Window* target = window_from_point(system_.tree(), e.at);
    if (target == nullptr)
        return nullptr;
    for (;;) {
        HWND handle = target->handle;
        // The answer is read as a signed 16-bit value, so that 0xFFFF in the low word compares
        // equal to HTTRANSPARENT, which is -1.
        hit = static_cast<std::int16_t>(
            system_.send(handle, WM_NCHITTEST, 0, MAKELPARAM(e.at.x, e.at.y)));
        target = system_.tree().window(handle);
        if (target == nullptr)
            return nullptr;
        // A transparent child hands the question to its parent, which may pass it on in turn. A
        // top-level window that answers so keeps the event, as the walk stops there.
        if (hit == HTTRANSPARENT && target->is_child() && target->parent != nullptr) {
            target = target->parent;
            continue;
        }
        return target;
    }
}

// Decides whether a press completes a double click and records it for the next one. The time limit
// is inclusive and the distances are not: with 500 ms and 8 pixels, a press 500 ms later and 7
// pixels away counts, one 8 pixels away does not.
bool InputRouter::second_press(const Window& target, int hit, const MouseEvent& e,
                               std::uint32_t time) {
    const Metrics& m = system_.metrics();
    bool double_click = last_press_.valid && last_press_.window == target.handle &&
                        last_press_.button == e.button &&
                        time - last_press_.time <= m.double_click_ms &&
                        std::abs(e.at.x - last_press_.at.x) < m.double_click_dx &&
                        std::abs(e.at.y - last_press_.at.y) < m.double_click_dy;
    // Only the client area depends on CS_DBLCLKS. A caption or frame gets its double clicks
    // whatever the class style.
    if (double_click && hit == HTCLIENT && !(target.cls->style & CS_DBLCLKS))
        double_click = false;
    if (double_click)
        last_press_.valid = false;
    else
        last_press_ = LastPress{target.handle, e.button, time, e.at, true};
    return double_click;
}

bool InputRouter::tell_of_press(HWND hwnd, int hit, UINT down, const MouseEvent& e) {
    bool eat = false;
    Window* top = system_.tree().top_level_of(system_.tree().window(hwnd));
    if (top != nullptr && top != system_.focus_state().active()) {
        LRESULT r = system_.send(hwnd, WM_MOUSEACTIVATE, top->handle, MAKELONG(hit, down));
        if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT) {
            if (system_.tree().window(top->handle) != nullptr)
                system_.focus_state().set_active(top->handle, true);
        }
        eat = (r == MA_ACTIVATEANDEAT || r == 4 /* MA_NOACTIVATEANDEAT */);
    }
    // The activation messages may have destroyed the window; the hooks run only if it is still
    // there.
    if (Window* again = system_.tree().window(hwnd)) {
        for (const PressHook& hook : press_hooks_)
            hook(*again, e);
    }
    // Every parent up the chain hears of a press in a child, in its own coordinates.
    for (Window* c = system_.tree().window(hwnd); c != nullptr && c->is_child() &&
                                                  c->parent != nullptr &&
                                                  !(c->ex_style & WS_EX_NOPARENTNOTIFY);) {
        // The walk ends at the first window with WS_EX_NOPARENTNOTIFY, so the parents above it
        // hear nothing either. The parent is found by handle again after each message, and the
        // walk also ends if the handler destroyed it.
        Window* parent = c->parent;
        HWND parent_handle = parent->handle;
        Point at = e.at - client_origin(parent);
        system_.send(parent_handle, WM_PARENTNOTIFY, down, MAKELPARAM(at.x, at.y));
        c = system_.tree().window(parent_handle);
    }
    return eat;
}

void InputRouter::route_mouse(const MouseEvent& e, std::uint32_t time) {
    // Position, modifiers and buttons are stored before any early return, so key_state and later
    // messages stay right even when this event reaches no window. The button flags sent therefore
    // include the button of a press and leave out that of a release.
    cursor_pos_ = e.at;
    modifiers_ = e.mods;
    if (e.action == MouseEvent::Action::press)
        buttons_ |= button_flag(e.button);
    else if (e.action == MouseEvent::Action::release)
        buttons_ &= ~button_flag(e.button);

    int hit = HTCLIENT;
    Window* target = mouse_target(e, hit);
    if (target == nullptr)
        return;
    HWND hwnd = target->handle;
    bool pressed = e.action == MouseEvent::Action::press;

    // While a system-modal window is up, and over a disabled window, the mouse does nothing.
    Window* modal = system_.tree().window(system_.focus_state().system_modal());
    // The capturing window is held to the same test as the one under the pointer. Only a press
    // beeps; moves, releases and the wheel are dropped silently.
    if ((modal != nullptr && !system_.tree().is_descendant(modal, target)) ||
        !system_.tree().really_enabled(target)) {
        if (pressed)
            system_.driver().beep();
        return;
    }

    Point client = e.at - client_origin(target);
    LPARAM client_pos = MAKELPARAM(client.x, client.y);
    LPARAM screen_pos = MAKELPARAM(e.at.x, e.at.y);

    switch (e.action) {
    case MouseEvent::Action::move:
        if (system_.focus_state().capture() == nullptr)
            system_.send(hwnd, WM_SETCURSOR, hwnd, MAKELONG(hit, WM_MOUSEMOVE));
        // The WM_SETCURSOR handler may have destroyed the window.
        if (system_.tree().window(hwnd) == nullptr)
            return;
        // Client messages carry button and key flags with client coordinates; non-client ones
        // carry the hit code with screen coordinates. Under capture the client form is used even
        // outside the window, so its coordinates may be negative.
        if (hit == HTCLIENT)
            queue_input(hwnd, WM_MOUSEMOVE, key_flags(modifiers_, buttons_), client_pos, time);
        else
            queue_input(hwnd, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), screen_pos, time);
        return;
    case MouseEvent::Action::wheel: {
        // The wheel scrolls what is under the pointer, not what has the focus.
        Window* under = window_from_point(system_.tree(), e.at);
        if (under == nullptr)
            return;
        // One notch counts 120, so two notches toward the user give -240. The distance takes the
        // whole of wParam, and no key flags go with it.
        WPARAM distance = static_cast<WPARAM>(static_cast<std::int16_t>(e.wheel * 120));
        queue_input(under->handle, WM_MOUSEWHEEL, distance, MAKELPARAM(e.at.x, e.at.y), time);
        return;
    }
    case MouseEvent::Action::release: {
        UINT up = static_cast<UINT>(down_message(e.button) + 1);
        if (hit == HTCLIENT)
            queue_input(hwnd, up, key_flags(modifiers_, buttons_), client_pos, time);
        else
            queue_input(hwnd, nonclient(up), static_cast<WPARAM>(hit), screen_pos, time);
        return;
    }
    case MouseEvent::Action::press: break;
    }

    UINT down = down_message(e.button);
    // Must come before tell_of_press, whose messages may destroy the target. It also means that a
    // press eaten by activation still counts as the first of a double click.
    bool double_click = second_press(*target, hit, e, time);
    // With the capture held, the press skips activation, the press hooks and WM_PARENTNOTIFY
    // altogether.
    bool eat = system_.focus_state().capture() == nullptr && tell_of_press(hwnd, hit, down, e);
    if (eat || system_.tree().window(hwnd) == nullptr)
        return;
    // The handlers run by tell_of_press may have moved the window, so the client position is
    // worked out afresh.
    target = system_.tree().window(hwnd);
    client = e.at - client_origin(target);
    client_pos = MAKELPARAM(client.x, client.y);
    UINT message = double_click ? static_cast<UINT>(down + 2) : down;
    if (hit == HTCLIENT)
        queue_input(hwnd, message, key_flags(modifiers_, buttons_), client_pos, time);
    else
        queue_input(hwnd, nonclient(message), static_cast<WPARAM>(hit), screen_pos, time);
}

void InputRouter::route_key(const KeyEvent& k, std::uint32_t time) {
    modifiers_ = k.mods;
    Window* target = system_.focus_state().focus() != nullptr ? system_.focus_state().focus()
                                                              : system_.focus_state().active();
    Window* modal = system_.tree().window(system_.focus_state().system_modal());
    // Keys meant for a window outside the system-modal one go to the system-modal window itself,
    // where the mouse would be ignored.
    if (modal != nullptr && (target == nullptr || !system_.tree().is_descendant(modal, target)))
        target = modal;
    if (target == nullptr)
        return;
    // F10 and Alt combinations are system keys; so is any key while nothing has the focus.
    bool system_key = k.mods.alt || k.vk == VK_F10 || system_.focus_state().focus() == nullptr;
    // The scan-code byte carries the character the key types, for TranslateMessage.
    LPARAM lParam = 1 | (static_cast<LPARAM>(static_cast<unsigned char>(k.ch)) << 16);
    // Bit 29 tells the receiver that Alt was down.
    if (k.mods.alt)
        lParam |= 1L << 29;
    UINT down = system_key ? WM_SYSKEYDOWN : WM_KEYDOWN;
    queue_input(target->handle, down, k.vk, lParam, time);
    // A KeyEvent has no release of its own, so the key-up message is queued right behind the
    // key-down. Bits 30 and 31 mark the key as previously down and now going up.
    queue_input(target->handle, static_cast<UINT>(down + 1), k.vk, lParam | (3L << 30), time);
}

void InputRouter::route_resize(const ResizeEvent& r) {
    Rect old_screen = system_.tree().desktop().rect;
    Rect screen{0, 0, r.size.width, r.size.height};
    if (screen == old_screen)
        return;
    // The desktop takes its new size before any window is moved, while old_screen keeps the former
    // one for the comparisons below.
    system_.tree().desktop().rect = screen;
    system_.tree().desktop().client = screen;
    system_.painter().invalidate_screen(screen);
    // A window that filled the screen follows it; each gets WM_SIZE as its client changes,
    // and passes the change on to its own children.
    std::vector<HWND> tops;
    // Handles are gathered first, because resizing one window runs procedures that may destroy
    // others.
    for (Window* top : system_.tree().top_level_windows())
        tops.push_back(top->handle);
    for (HWND handle : tops) {
        Window* top = system_.tree().window(handle);
        if (top == nullptr)
            continue;
        // The first case that fits decides. A window that was partly off the old screen keeps its
        // rectangle, and so does an icon, which is left to the last step.
        if (top->maximized())
            system_.set_window_rect(*top, maximized_rect(system_, *top), true);
        else if (top->rect == old_screen)
            system_.set_window_rect(*top, screen, true);
        else if (!top->minimized() && old_screen.contains(top->rect))
            system_.set_window_rect(*top,
                                    follow_screen(top->rect, old_screen, screen,
                                                  Size{system_.metrics().min_track_width,
                                                       system_.metrics().min_track_height},
                                                  system_.style().grid()),
                                    true);
    }
    keep_icons_in_view(system_, system_.tree().desktop());
}

// Answers from the modifiers of the last mouse or key event routed and the buttons tracked by
// route_mouse, not from the messages the program has taken off the queue. A key not listed here
// reads as up.
int InputRouter::key_state(int virtual_key) const {
    // The high bit tells that the key is down.
    auto down = [](bool is_down) { return is_down ? static_cast<int>(0x8000) : 0; };
    switch (virtual_key) {
    case VK_SHIFT: return down(modifiers_.shift);
    case VK_CONTROL: return down(modifiers_.ctrl);
    case VK_MENU: return down(modifiers_.alt);
    case VK_LBUTTON: return down(buttons_ & MK_LBUTTON);
    case VK_RBUTTON: return down(buttons_ & MK_RBUTTON);
    case VK_MBUTTON: return down(buttons_ & MK_MBUTTON);
    default: return 0;
    }
}

} // namespace win16::user
