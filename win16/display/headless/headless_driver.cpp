#include "win16/display/headless/headless_driver.h"

#include <thread>

namespace win16::display {

void HeadlessDriver::wait_input(std::chrono::milliseconds timeout, std::vector<user::InputEvent>&) {
    // Nothing comes from a headless display; the window system only waits here for a timer.
    if (timeout.count() > 0)
        std::this_thread::sleep_for(timeout);
}

} // namespace win16::display
