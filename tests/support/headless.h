// An environment on the headless display for tests: drives from fixture folders, a
// screen of cells, and helpers to run the message loop until it is idle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/temp_dir.h"
#include "win16/boot/environment.h"
#include "win16/display/headless/headless_driver.h"

namespace win16::test {

// The disk of a test's environment: drives from "C:=DIR" texts, or with none, C: as the
// given folder; the host's working directory is the first drive's folder unless given.
std::unique_ptr<dos::Disk> test_disk(std::vector<std::string> drives, std::string host_cwd,
                                     const TempDir& folder);

class Headless {
public:
    // Drives are "C:=DIR" texts; with none, C: is a fresh empty folder of the test's own.
    explicit Headless(int columns = 80, int rows = 25, std::vector<std::string> drives = {},
                      std::string host_cwd = {});
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Environment& environment() { return *environment_; }
    display::HeadlessDriver& driver() { return *driver_; }
    HINSTANCE instance() const { return instance_; }
    // The folder of drive C: when the test gave no drives.
    const TempDir& folder() const { return folder_; }

    // Handles every message that is waiting, paints, and returns when nothing is left.
    void run_until_idle();
    std::string screen();

private:
    TempDir folder_;
    display::HeadlessDriver* driver_ = nullptr;
    std::unique_ptr<Environment> environment_;
    HINSTANCE instance_ = 0;
};

} // namespace win16::test
