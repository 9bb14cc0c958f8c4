// The one message queue: sent messages are direct calls; posted messages, input, paints
// and timers come out of next_message in that order, as on the platform. When nothing is
// left the system shows what was drawn, asks the scripted user for its next step, and
// waits in the display for input or the next timer.
#include <algorithm>

#include "win16/user/message_queue.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

bool in_range(UINT message, UINT first, UINT last) {
    if (first == 0 && last == 0)
        return true;
    return message >= first && message <= last;
}

// Depth of nested sends, kept across a proc that never returns normally.
class SendDepth {
public:
    explicit SendDepth(int& depth) : depth_(depth) { ++depth_; }
    ~SendDepth() { --depth_; }
    SendDepth(const SendDepth&) = delete;
    SendDepth& operator=(const SendDepth&) = delete;

private:
    int& depth_;
};

} // namespace

std::optional<MSG> MessageQueue::take_posted(const std::function<bool(const MSG&)>& accept,
                                             bool remove) {
    auto found = std::find_if(posted_.begin(), posted_.end(), accept);
    if (found == posted_.end())
        return std::nullopt;
    MSG msg = *found;
    if (remove)
        posted_.erase(found);
    return msg;
}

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

const MSG* MessageQueue::first_input() const {
    return input_messages_.empty() ? nullptr : &input_messages_.front();
}

void MessageQueue::drop_first_input() {
    if (!input_messages_.empty())
        input_messages_.pop_front();
}

std::uint32_t System::now() const {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - start_).count());
}

void System::set_clock(Clock clock) {
    std::chrono::milliseconds elapsed(now());
    clock_ = std::move(clock);
    // Timers keep what they had left to wait.
    auto before = start_ + elapsed;
    start_ = clock_() - elapsed;
    timers_.shift(start_ + elapsed - before);
}

LRESULT System::send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = window(hwnd);
    if (w == nullptr || w->proc == nullptr)
        return 0;
    WNDPROC proc = w->proc;
    SendDepth depth(send_depth_);
    return proc(hwnd, message, wParam, lParam);
}

bool System::post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd != 0 && window(hwnd) == nullptr)
        return false;
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = now();
    msg.pt = POINT{cursor_pos().x, cursor_pos().y};
    queue_.post(msg);
    return true;
}

void System::post_quit(int exit_code) { queue_.post_quit(exit_code); }

bool System::next_message(MSG& msg, HWND filter, UINT first, UINT last, bool remove, bool wait) {
    for (;;) {
        if (send_depth_ == 0)
            graveyard_.clear();
        if (queue_.hung_up()) {
            msg = MSG{};
            msg.message = WM_QUIT;
            msg.time = now();
            return true;
        }

        std::optional<MSG> posted = queue_.take_posted(
            [&](const MSG& m) {
                bool window_ok = filter == 0 || m.hwnd == filter ||
                                 (window(m.hwnd) && is_descendant(window(filter), window(m.hwnd)));
                return window_ok && in_range(m.message, first, last);
            },
            remove);
        if (posted) {
            msg = *posted;
            queue_.set_message_time(msg.time);
            return true;
        }
        if (queue_.quitting()) {
            msg = MSG{};
            msg.message = WM_QUIT;
            msg.wParam = static_cast<WPARAM>(queue_.quit_code());
            msg.time = now();
            if (remove)
                queue_.take_quit();
            return true;
        }
        if (pull_input(msg)) {
            bool window_ok = filter == 0 || msg.hwnd == filter ||
                             (window(msg.hwnd) && is_descendant(window(filter), window(msg.hwnd)));
            if (window_ok && in_range(msg.message, first, last)) {
                if (remove)
                    queue_.drop_first_input();
                queue_.set_message_time(msg.time);
                queue_.set_message_pos(Point{msg.pt.x, msg.pt.y});
                return true;
            }
        }
        if (in_range(WM_PAINT, first, last) && pull_paint(msg, filter))
            return true;
        if (in_range(WM_TIMER, first, last) && pull_timer(msg))
            return true;
        if (!wait)
            return false;
        idle_wait();
    }
}

bool System::pull_timer(MSG& msg) {
    std::optional<Timers::Due> due = timers_.take_due(clock_());
    if (!due)
        return false;
    msg = MSG{};
    msg.hwnd = due->hwnd;
    msg.message = WM_TIMER;
    msg.wParam = due->id;
    msg.lParam = reinterpret_cast<LPARAM>(due->proc);
    msg.time = now();
    return true;
}

bool System::pull_paint(MSG& msg, HWND filter) {
    for (;;) {
        Window* w = painter_.next_target();
        if (w == nullptr)
            return false;
        if (w->frame_dirty) {
            paint_frame(*w);
            continue;
        }
        if (filter != 0 && w->handle != filter && !is_descendant(window(filter), w))
            return false;
        msg = MSG{};
        msg.hwnd = w->handle;
        msg.message = WM_PAINT;
        msg.time = now();
        return true;
    }
}

void System::idle_wait() {
    driver_.present();
    // A request to end that came while a scripted user keeps the program busy is acted on
    // here, as a display that hangs up.
    if (driver_.end_signal() != 0 && !queue_.hung_up()) {
        queue_.hang_up();
        return;
    }
    if (automation_ != nullptr && automation_->on_idle())
        return;
    std::chrono::milliseconds timeout(automation_ != nullptr ? 5 : 1000);
    timeout = timers_.wait(clock_(), timeout);
    std::vector<InputEvent> events;
    driver_.wait_input(timeout, events);
    for (const InputEvent& e : events)
        queue_.inject(e);
}

UINT System::set_timer(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc) {
    if (hwnd != 0 && window(hwnd) == nullptr)
        return 0;
    return timers_.set(hwnd, id, elapse_ms, proc, clock_());
}

ModalLoop& System::push_modal(HWND window) {
    modal_.push_back(std::make_unique<ModalLoop>());
    modal_.back()->window = window;
    return *modal_.back();
}

void System::pop_modal() {
    if (!modal_.empty())
        modal_.pop_back();
}

HWND System::input_window() const {
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
        if (window((*it)->window) != nullptr)
            return (*it)->window;
    }
    return active();
}

} // namespace win16::user
