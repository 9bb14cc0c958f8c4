#include "win16/boot/environment.h"

#include "win16/dos/disk.h"
#include "win16/kernel/kernel.h"
#include "win16/user/driver.h"

namespace win16 {

Environment::Environment(std::unique_ptr<dos::Disk> disk, std::unique_ptr<user::Driver> driver)
    : help::Environment(std::move(disk), std::move(driver)) {
    kernel().set_built_in_programs(&accessories_);
}

Environment::~Environment() {
    // The accessories' windows go while the accessories are still there.
    shut_down_windows();
    kernel().set_built_in_programs(nullptr);
}

} // namespace win16
