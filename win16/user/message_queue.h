// The one message queue's own contents: the posted messages, the quit that ends a loop,
// the input that has come in (raw, and routed into messages waiting to be handed out),
// and the time and place of the last message handed out. System serves it out through
// next_message, together with paints and timers.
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

class MessageQueue {
public:
    // Posted messages, first in first out.
    void post(const MSG& msg) { posted_.push_back(msg); }
    // The first posted message that passes the test, taken out of the queue when remove.
    std::optional<MSG> take_posted(const std::function<bool(const MSG&)>& accept, bool remove);

    // WM_QUIT comes when no posted message is left; the quit stays when it is only looked at.
    void post_quit(int exit_code);
    bool quitting() const { return quit_pending_; }
    int quit_code() const { return quit_code_; }
    void take_quit() { quit_pending_ = false; }

    // The display went away: every message loop ends, the innermost first.
    void hang_up() {
        hung_up_ = true;
        post_quit(0);
    }
    bool hung_up() const { return hung_up_; }

    // Input as it came from the display or the scripted user, not yet routed.
    void inject(const InputEvent& event) { raw_input_.push_back(event); }
    std::optional<InputEvent> take_raw_input();
    // Input routed to a window, waiting to be handed out.
    void queue_input(const MSG& msg) { input_messages_.push_back(msg); }
    const MSG* first_input() const;
    void drop_first_input();

    bool input_pending() const { return !raw_input_.empty() || !input_messages_.empty(); }
    bool posted_pending() const { return !posted_.empty() || quit_pending_; }

    // GetMessageTime and GetMessagePos: of the last message handed out.
    DWORD message_time() const { return message_time_; }
    Point message_pos() const { return message_pos_; }
    void set_message_time(DWORD time) { message_time_ = time; }
    void set_message_pos(Point pos) { message_pos_ = pos; }

private:
    std::deque<MSG> posted_;
    std::deque<InputEvent> raw_input_;
    std::deque<MSG> input_messages_;
    bool quit_pending_ = false;
    bool hung_up_ = false;
    int quit_code_ = 0;
    DWORD message_time_ = 0;
    Point message_pos_;
};

} // namespace win16::user
