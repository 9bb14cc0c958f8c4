#include "win16/help/environment.h"

#include "win16/dos/disk.h"
#include "win16/help/help_engine.h"
#include "win16/user/driver.h"

namespace win16::help {

Environment::Environment(std::unique_ptr<dos::Disk> disk, std::unique_ptr<user::Driver> driver)
    : user::Environment(std::move(disk), std::move(driver)) {
    help_ = std::make_unique<HelpEngine>(*this);
}

// Help windows are windows: they go before the engine they show.
Environment::~Environment() { shut_down_windows(); }

} // namespace win16::help
