// The one message queue: posted messages, input, paints and timers come out of
// next_message in that order, as on the platform. When nothing is left the queue shows what
// was drawn, asks the scripted user for its next step, and waits in the display for input
// or the next timer. (Sent messages are direct calls: send.cpp.)
#include <algorithm>

#include "win16/user/message_queue.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// A pair of zeros means no filter; otherwise both ends are included.
bool in_range(UINT message, UINT first, UINT last) {
    if (first == 0 && last == 0)
        return true;
    return message >= first && message <= last;
}

} // namespace

std::optional<MSG> MessageQueue::take_posted(const std::function<bool(const MSG&)>& accept,
                                             bool remove) {
    auto found = std::find_if(posted_.begin(), posted_.end(), accept);
    if (found == posted_.end())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    MSG msg = *found;
    if (remove)
        posted_.erase(found);
    return msg;
}

// Only notes the request; next_message makes the WM_QUIT itself. A second call before that one is
// taken replaces the exit code.
void MessageQueue::post_quit(int exit_code) {
    quit_pending_ = true;
    quit_code_ = exit_code;
}

std::optional<InputEvent> MessageQueue::take_raw_input() {
    if (raw_input_.empty())
        return std::nullopt;
    InputEvent event = raw_input_.front();
    raw_input_.pop_front();
    return event;
}

// The pointer leads into the deque and holds until drop_first_input removes that message.
const MSG* MessageQueue::first_input() const {
    return input_messages_.empty() ? nullptr : &input_messages_.front();
}

void MessageQueue::drop_first_input() {
    if (!input_messages_.empty())
        input_messages_.pop_front();
}

bool MessageQueue::post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero hwnd is accepted as a message for no window; any other must be in the tree.
    if (hwnd != 0 && system_.tree().window(hwnd) == nullptr)
        return false;
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Time and cursor place are those of the posting, not of the later retrieval.
    msg.time = system_.clock().now();
    Point cursor = system_.input().cursor_pos();
    msg.pt = POINT{cursor.x, cursor.y};
    posted_.push_back(msg);
    return true;
}

bool MessageQueue::next_message(MSG& msg, HWND filter, UINT first, UINT last, bool remove,
                                bool wait) {
    auto window_ok = [&](HWND hwnd) {
        return filter == 0 || hwnd == filter ||
               (system_.tree().window(hwnd) &&
                system_.tree().is_descendant(system_.tree().window(filter),
                                             system_.tree().window(hwnd)));
    };
    // Each pass starts again from the top, so whatever arrives during idle_wait is still served in
    // order of priority.
    for (;;) {
        system_.free_destroyed_windows();
        // Answered before anything else, whatever the filter, the range and remove say. The flag
        // is not cleared here, so nested loops each get their own WM_QUIT.
        if (hung_up_) {
            msg = MSG{};
            msg.message = WM_QUIT;
            msg.time = system_.clock().now();
            return true;
        }

        std::optional<MSG> posted = take_posted(
            [&](const MSG& m) { return window_ok(m.hwnd) && in_range(m.message, first, last); },
            remove);
        if (posted) {
            msg = *posted;
            message_time_ = msg.time;
            return true;
        }
        // The quit passes over the filter and the range too, and posted messages that the filter
        // leaves out do not hold it back.
        if (quit_pending_) {
            msg = MSG{};
            msg.message = WM_QUIT;
            msg.wParam = static_cast<WPARAM>(quit_code_);
            msg.time = system_.clock().now();
            if (remove)
                quit_pending_ = false;
            return true;
        }
        // pull_input copies the message without removing it, so one that the filter rejects, or
        // that is only looked at, stays in front for a later call.
        if (pull_input(msg)) {
            if (window_ok(msg.hwnd) && in_range(msg.message, first, last)) {
                if (remove)
                    drop_first_input();
                message_time_ = msg.time;
                message_pos_ = Point{msg.pt.x, msg.pt.y};
                return true;
            }
        }
        // The range is tested before pulling because pull_paint has effects of its own: it draws
        // dirty frames.
        if (in_range(WM_PAINT, first, last) && pull_paint(msg, filter))
            return true;
        if (in_range(WM_TIMER, first, last) && pull_timer(msg))
            return true;
        if (!wait)
            return false;
        idle_wait();
    }
}

bool MessageQueue::pull_input(MSG& msg) {
    // Raw events are routed only when no routed message waits, so an event meets the state left by
    // the messages taken before it. An event may yield no message, hence the loop.
    while (first_input() == nullptr) {
        std::optional<InputEvent> event = take_raw_input();
        if (!event)
            return false;
        system_.input().route(*event);
    }
    msg = *first_input();
    return true;
}

bool MessageQueue::pull_timer(MSG& msg) {
    std::optional<Timers::Due> due = system_.timers().take_due();
    if (!due)
        return false;
    msg = MSG{};
    msg.hwnd = due->hwnd;
    msg.message = WM_TIMER;
    msg.wParam = due->id;
    msg.lParam = reinterpret_cast<LPARAM>(due->proc);
    msg.time = system_.clock().now();
    return true;
}

bool MessageQueue::pull_paint(MSG& msg, HWND filter) {
    for (;;) {
        Window* w = system_.painter().next_target();
        if (w == nullptr)
            return false;
        // Frames are drawn here without a message and whatever the filter; then the painter is
        // asked again. The loop relies on paint_frame clearing frame_dirty.
        if (w->frame_dirty) {
            system_.painter().paint_frame(*w);
            continue;
        }
        if (filter != 0 && w->handle != filter &&
            !system_.tree().is_descendant(system_.tree().window(filter), w))
            return false;
        msg = MSG{};
        msg.hwnd = w->handle;
        msg.message = WM_PAINT;
        msg.time = system_.clock().now();
        return true;
    }
}

void MessageQueue::idle_wait() {
    Driver& driver = system_.driver();
    driver.present();
    // A request to end that came while a scripted user keeps the program busy is acted on
    // here, as a display that hangs up.
    if (driver.end_signal() != 0 && !hung_up_) {
        // Returning lets next_message start another pass, which finds hung_up_ set and hands out
        // WM_QUIT.
        hang_up();
        return;
    }
    // After a step the queue is looked at again at once, without waiting in the display.
    if (automation_ != nullptr && automation_->on_idle())
        return;
    // A scripted user is asked again after a short wait, as time passing may be what it needs.
    std::chrono::milliseconds timeout(automation_ != nullptr ? 5 : 1000);
    timeout = system_.timers().wait(timeout);
    std::vector<InputEvent> events;
    driver.wait_input(timeout, events);
    // The events are only stored here; pull_input routes them on the next pass.
    for (const InputEvent& e : events)
        inject(e);
}

} // namespace win16::user
