/*
 * Builds an environment over fixture drives and a cell display, then pumps its messages from the
 * test itself. The constructor gives the disk and the driver to the environment and starts one
 * instance. screen drains the queue before it dumps.
 */
#include "tests/support/headless.h"

#include <stdexcept>

#include "win16/dos/disk.h"
#include "win16/dos/drive_map.h"
#include "win16/kernel/kernel.h"
#include "win16/user/system.h"

namespace win16::test {

std::unique_ptr<dos::Disk> test_disk(std::vector<std::string> drives, std::string host_cwd,
                                     const TempDir& folder) {
    if (drives.empty())
        drives.push_back("C:=" + folder.path().string());
    std::vector<dos::DriveSpec> specs;
    for (const std::string& text : drives) {
        auto spec = dos::parse_drive_option(text);
        if (!spec)
            throw std::runtime_error(spec.error());
        specs.push_back(*spec);
    }
    if (host_cwd.empty())
        host_cwd = specs.front().folder;
    auto disk = dos::Disk::create(specs, host_cwd);
    if (!disk)
        throw std::runtime_error(disk.error());
    return std::move(*disk);
}

Headless::Headless(int columns, int rows, std::vector<std::string> drives, std::string host_cwd) {
    auto disk = test_disk(std::move(drives), std::move(host_cwd), folder_);
    auto driver = std::make_unique<display::HeadlessDriver>(columns, rows);
    // The environment takes the driver over on the next line, so its address is kept first.
    driver_ = driver.get();
    environment_ = std::make_unique<Environment>(std::move(disk), std::move(driver));
    instance_ = environment_->kernel().start_instance("TEST", nullptr);
}

// Members go in reverse order, so the environment is gone before folder_.
Headless::~Headless() = default;

void Headless::run_until_idle() {
    auto& system = environment_->user();
    MSG msg;
    // The cap ends the loop even if handling a message keeps posting another.
    for (int guard = 0; guard < 100000; ++guard) {
        if (!system.queue().next_message(msg, 0, 0, 0, true, false))
            break;
        if (msg.message == WM_QUIT) {
            // The quit was just taken off the queue; posting it again lets a later loop see it.
            system.queue().post_quit(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    driver_->present();
}

std::string Headless::screen() {
    run_until_idle();
    return driver_->dump();
}

} // namespace win16::test
