// The one environment instance, assembled: the disk, the handle space, the graphics
// objects, the window system and the display it runs on, the help engine and the
// accessories. This is the only place that knows every layer; each layer reaches the parts
// below it through its own part of the environment (see win16/dos/environment.h).
#pragma once

#include <memory>

#include "win16/apps/accessories.h"
#include "win16/help/environment.h"

namespace win16 {

class Environment final : public help::Environment {
public:
    // Installs itself as the current environment for its lifetime. The display driver may
    // be null where only the disk services are used.
    explicit Environment(std::unique_ptr<dos::Disk> disk,
                         std::unique_ptr<user::Driver> driver = nullptr);
    ~Environment() override;

    static Environment& current() { return static_cast<Environment&>(dos::Environment::current()); }

private:
    apps::Accessories accessories_;
};

} // namespace win16
