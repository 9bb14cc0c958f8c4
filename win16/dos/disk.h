// Placeholder until the disk services land: the drives and their host folders.
#pragma once

namespace win16::dos {

class Disk {
public:
    virtual ~Disk() = default;
};

} // namespace win16::dos
