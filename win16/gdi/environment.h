// The environment's graphics part: brushes, pens, fonts, icons, cursors and the system
// colours (see win16/dos/environment.h).
#pragma once

#include <memory>

#include "win16/kernel/environment.h"

namespace win16::gdi {

class Objects;

class Environment : public kernel::Environment {
public:
    explicit Environment(std::unique_ptr<dos::Disk> disk);
    ~Environment() override;

    static Environment& current() { return static_cast<Environment&>(dos::Environment::current()); }

    Objects& gdi() { return *gdi_; }

private:
    std::unique_ptr<Objects> gdi_;
};

} // namespace win16::gdi
