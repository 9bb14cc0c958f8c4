// The one environment instance, as the disk services see it. The environment is built in
// parts, one per layer, each deriving from the part of the layer below, so a layer sees
// only the parts of the layers below it; the whole is assembled at start-up. It installs
// itself as the current environment for its lifetime; nothing else is global.
#pragma once

#include <memory>

namespace win16::dos {

class Disk;

class Environment {
public:
    explicit Environment(std::unique_ptr<Disk> disk);
    virtual ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Environments nest (a test may build one inside another's lifetime); the innermost is
    // current.
    static Environment& current();
    static bool installed();

    Disk& disk() { return *disk_; }

private:
    std::unique_ptr<Disk> disk_;
    Environment* previous_;
};

} // namespace win16::dos
