/*
 * Makes the kernel last, so handles() already works when Kernel's constructor receives this
 * object.
 */
#include "win16/kernel/environment.h"

#include "win16/dos/disk.h"
#include "win16/kernel/handles.h"
#include "win16/kernel/kernel.h"

namespace win16::kernel {

Environment::Environment(std::unique_ptr<dos::Disk> disk)
    : dos::Environment(std::move(disk)), handles_(std::make_unique<HandleTable>()) {
    kernel_ = std::make_unique<Kernel>(*this);
}

// Defined here because unique_ptr needs complete types to delete.
Environment::~Environment() = default;

} // namespace win16::kernel
