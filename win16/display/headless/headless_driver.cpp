#include "win16/display/headless/headless_driver.h"

#include <thread>

namespace win16::display {

void HeadlessDriver::wait_input(std::chrono::milliseconds timeout,
                                std::vector<user::InputEvent>& events) {
    // Nothing comes from a headless display; the window system only waits here for a timer,
    // or for a request to end, which hangs the display up.
    if (wait_for_end_) {
        if (end_signal() == 0)
            wait_for_end_(timeout);
        if (end_signal() != 0)
            events.push_back(user::InputEvent{user::HangupEvent{}, 0});
        return;
    }
    if (timeout.count() > 0)
        std::this_thread::sleep_for(timeout);
}

} // namespace win16::display
