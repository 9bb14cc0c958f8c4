// The one message queue: the posted messages, the quit that ends a loop, the input that has
// come in (raw, and routed into messages waiting to be handed out), and the time and place
// of the last message handed out. next_message serves them out together with paints and
// timers, and idles in the display when nothing is left.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include <windows.h>

#include "win16/gdi/geometry.h"
#include "win16/user/driver.h"

namespace win16::user {

using gdi::Point;

class System;

// Something that acts for the user while the queue is idle: the scripted user. It is asked
// for its next step each time the window system has nothing left to do, in the main loop
// and in every nested modal loop.
class Automation {
public:
    virtual ~Automation() = default;
    // Returns true when it did something (injected input, say), false when it has nothing
    // to do until more time passes.
    virtual bool on_idle() = 0;
};

class MessageQueue {
public:
    explicit MessageQueue(System& system) : system_(system) {}
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // PostMessage: posted messages come out first in first out. False when the window is
    // not there.
    bool post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // GetMessage and PeekMessage. With wait false it returns false at once when there is
    // nothing; with wait true it idles until something comes (or WM_QUIT).
    bool next_message(MSG& msg, HWND filter, UINT first, UINT last, bool remove, bool wait);

    // WM_QUIT comes when no posted message is left; the quit stays when it is only looked at.
    void post_quit(int exit_code);
    bool quitting() const { return quit_pending_; }

    // The display went away: every message loop ends, the innermost first.
    void hang_up() {
        hung_up_ = true;
        post_quit(0);
    }
    bool hung_up() const { return hung_up_; }

    // Input as it came from the display or the scripted user, not yet routed.
    void inject(const InputEvent& event) { raw_input_.push_back(event); }
    // Input routed to a window, waiting to be handed out.
    void queue_input(const MSG& msg) { input_messages_.push_back(msg); }

    bool input_pending() const { return !raw_input_.empty() || !input_messages_.empty(); }
    bool posted_pending() const { return !posted_.empty() || quit_pending_; }

    // A scripted user, asked for its next step whenever the queue is idle; none when null.
    void set_automation(Automation* automation) { automation_ = automation; }
    Automation* automation() const { return automation_; }

    // GetMessageTime and GetMessagePos: of the last message handed out.
    DWORD message_time() const { return message_time_; }
    Point message_pos() const { return message_pos_; }

private:
    // The first posted message that passes the test, taken out of the queue when remove.
    std::optional<MSG> take_posted(const std::function<bool(const MSG&)>& accept, bool remove);
    std::optional<InputEvent> take_raw_input();
    const MSG* first_input() const;
    void drop_first_input();
    // The first routed input message, routing raw input until one waits.
    bool pull_input(MSG& msg);
    bool pull_timer(MSG& msg);
    bool pull_paint(MSG& msg, HWND filter);
    // Nothing is left: shows what was drawn, asks the scripted user for its next step, and
    // waits in the display for input or the next timer.
    void idle_wait();

    System& system_;
    std::deque<MSG> posted_;
    std::deque<InputEvent> raw_input_;
    std::deque<MSG> input_messages_;
    bool quit_pending_ = false;
    bool hung_up_ = false;
    int quit_code_ = 0;
    DWORD message_time_ = 0;
    Point message_pos_;
    Automation* automation_ = nullptr;
};

} // namespace win16::user
