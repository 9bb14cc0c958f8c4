/*
 * Ties the window system's life to the display: it exists only when a driver was given.
 */
#include "win16/user/environment.h"

#include "win16/dos/disk.h"
#include "win16/user/driver.h"
#include "win16/user/system.h"

namespace win16::user {

Environment::Environment(std::unique_ptr<dos::Disk> disk, std::unique_ptr<Driver> driver)
    : gdi::Environment(std::move(disk)), driver_(std::move(driver)) {
    if (driver_)
        user_ = std::make_unique<System>(*this);
}

Environment::~Environment() { shut_down_windows(); }

void Environment::shut_down_windows() {
    // The pointer stays set during shutdown and is then cleared, so a repeated call does nothing.
    if (user_)
        user_->shutdown();
    user_.reset();
}

} // namespace win16::user
