// The one environment instance: the disk, the handle space, the graphics objects, the
// window system and the display it runs on, and the help engine. Everything behind the
// platform interface reaches its state through Environment::current(); nothing else is
// global.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "win16/kernel/events.h"

namespace win16 {

namespace dos {
class Disk;
}
namespace kernel {
class HandleTable;
class Kernel;
} // namespace kernel
namespace gdi {
class Objects;
}
namespace help {
class HelpEngine;
}
namespace user {
class Driver;
class System;
} // namespace user

class Environment {
public:
    // Installs itself as the current environment for its lifetime. The display driver may
    // be null where only the disk services are used.
    explicit Environment(std::unique_ptr<dos::Disk> disk,
                         std::unique_ptr<user::Driver> driver = nullptr);
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static Environment& current();
    static bool installed();

    dos::Disk& disk() { return *disk_; }
    kernel::HandleTable& handles() { return *handles_; }
    kernel::Kernel& kernel() { return *kernel_; }
    gdi::Objects& gdi() { return *gdi_; }
    bool has_display() const { return driver_ != nullptr; }
    user::Driver& driver() { return *driver_; }
    user::System& user() { return *user_; }
    help::HelpEngine& help() { return *help_; }

    // Watchers of what happens; they must stay alive until removed.
    void add_observer(EventObserver* observer) { observers_.push_back(observer); }
    void remove_observer(EventObserver* observer) {
        observers_.erase(std::remove(observers_.begin(), observers_.end(), observer),
                         observers_.end());
    }
    template <class F> void notify(F&& tell) {
        for (EventObserver* o : std::vector<EventObserver*>(observers_))
            tell(*o);
    }

private:
    std::unique_ptr<kernel::HandleTable> handles_;
    std::unique_ptr<dos::Disk> disk_;
    std::unique_ptr<kernel::Kernel> kernel_;
    std::unique_ptr<gdi::Objects> gdi_;
    std::unique_ptr<user::Driver> driver_;
    std::unique_ptr<user::System> user_;
    std::unique_ptr<help::HelpEngine> help_;
    std::vector<EventObserver*> observers_;
    Environment* previous_;
};

} // namespace win16
