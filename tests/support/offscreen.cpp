/*
 * Sets up an environment that draws pixels with the system font, taking its disk from the same
 * helper as the headless one.
 */
#include "tests/support/offscreen.h"

#include <stdexcept>

#include "win16/dos/disk.h"
#include "win16/kernel/kernel.h"

namespace win16::test {

std::unique_ptr<display::SystemFont> system_font() {
    std::string error;
    auto font = display::SystemFont::open(display::SystemFont::default_path, error);
    if (!font)
        throw std::runtime_error(error);
    return font;
}

Offscreen::Offscreen(gdi::Size size, std::vector<std::string> drives, std::string host_cwd) {
    auto disk = test_disk(std::move(drives), std::move(host_cwd), folder_);
    auto driver = std::make_unique<display::OffscreenDriver>(system_font(), size);
    // The raw pointer is kept because the next line gives the driver away to the environment.
    driver_ = driver.get();
    environment_ = std::make_unique<Environment>(std::move(disk), std::move(driver));
}

Offscreen::~Offscreen() = default;

} // namespace win16::test
