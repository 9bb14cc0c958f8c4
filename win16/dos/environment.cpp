/*
 * Keeps the current environment in one global pointer, which each instance saves on construction
 * and puts back on destruction.
 */
#include "win16/dos/environment.h"

#include <cassert>

#include "win16/dos/disk.h"

namespace win16::dos {

namespace {
Environment* g_current = nullptr;
} // namespace

Environment::Environment(std::unique_ptr<Disk> disk)
    : disk_(std::move(disk)), previous_(g_current) {
    g_current = this;
}

// Nested environments must therefore end in reverse order of construction.
Environment::~Environment() { g_current = previous_; }

Environment& Environment::current() {
    assert(g_current != nullptr && "no environment is installed");
    return *g_current;
}

bool Environment::installed() { return g_current != nullptr; }

} // namespace win16::dos
