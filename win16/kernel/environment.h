// The environment's kernel part: the handle space, the kernel's state, and the watchers of
// what happens (see win16/dos/environment.h).
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "win16/dos/environment.h"
#include "win16/kernel/events.h"

namespace win16::kernel {

class HandleTable;
class Kernel;

class Environment : public dos::Environment {
public:
    explicit Environment(std::unique_ptr<dos::Disk> disk);
    ~Environment() override;

    static Environment& current() { return static_cast<Environment&>(dos::Environment::current()); }

    HandleTable& handles() { return *handles_; }
    Kernel& kernel() { return *kernel_; }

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
    std::unique_ptr<HandleTable> handles_;
    std::unique_ptr<Kernel> kernel_;
    std::vector<EventObserver*> observers_;
};

} // namespace win16::kernel
