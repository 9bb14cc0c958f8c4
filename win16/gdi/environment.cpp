/*
 * Gives the graphics objects the handle table of the kernel environment, which is constructed
 * before them.
 */
#include "win16/gdi/environment.h"

#include "win16/dos/disk.h"
#include "win16/gdi/objects.h"

namespace win16::gdi {

Environment::Environment(std::unique_ptr<dos::Disk> disk)
    : kernel::Environment(std::move(disk)), gdi_(std::make_unique<Objects>(handles())) {}

// Defined here because deleting Objects through unique_ptr needs its full type, which the header
// only declares.
Environment::~Environment() = default;

} // namespace win16::gdi
