// The environment's window system part, and the display it runs on (see
// win16/dos/environment.h). The display may be missing where only the disk services are
// used.
#pragma once

#include <memory>

#include "win16/gdi/environment.h"

namespace win16::user {

class Driver;
class System;

class Environment : public gdi::Environment {
public:
    Environment(std::unique_ptr<dos::Disk> disk, std::unique_ptr<Driver> driver);
    ~Environment() override;

    static Environment& current() { return static_cast<Environment&>(dos::Environment::current()); }

    bool has_display() const { return driver_ != nullptr; }
    Driver& driver() { return *driver_; }
    System& user() { return *user_; }

protected:
    // Destroys the windows that are left, which runs their window procedures: the parts
    // above call it before they go, since those procedures may still reach them.
    void shut_down_windows();

private:
    std::unique_ptr<Driver> driver_;
    std::unique_ptr<System> user_;
};

} // namespace win16::user
