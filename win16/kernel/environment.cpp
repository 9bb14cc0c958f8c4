#include "win16/kernel/environment.h"

#include <cassert>

#include "win16/dos/disk.h"
#include "win16/gdi/objects.h"
#include "win16/help/help_engine.h"
#include "win16/kernel/handles.h"
#include "win16/kernel/kernel.h"
#include "win16/user/driver.h"
#include "win16/user/system.h"

namespace win16 {

namespace {
// The installed environment. Environments nest (a test may build one inside another's
// lifetime); the innermost is current.
Environment* g_current = nullptr;
} // namespace

Environment::Environment(std::unique_ptr<dos::Disk> disk, std::unique_ptr<user::Driver> driver)
    : handles_(std::make_unique<kernel::HandleTable>()), disk_(std::move(disk)),
      driver_(std::move(driver)), previous_(g_current) {
    g_current = this;
    kernel_ = std::make_unique<kernel::Kernel>(*this);
    gdi_ = std::make_unique<gdi::Objects>(*handles_);
    if (driver_)
        user_ = std::make_unique<user::System>(*this);
    help_ = std::make_unique<help::HelpEngine>(*this);
}

Environment::~Environment() {
    // The window system goes first: destroying the windows that are left runs window
    // procedures, which still reach the window system through this environment.
    if (user_)
        user_->shutdown();
    user_.reset();
    help_.reset();
    gdi_.reset();
    kernel_.reset();
    g_current = previous_;
}

Environment& Environment::current() {
    assert(g_current != nullptr && "no environment is installed");
    return *g_current;
}

bool Environment::installed() { return g_current != nullptr; }

} // namespace win16
