/*
 * Hands out 16-bit handles by searching a table of kinds in a ring, starting just after the last
 * handle given out.
 */
#include "win16/kernel/handles.h"

namespace win16::kernel {

HandleTable::HandleTable() : kinds_(0x10000, HandleKind::free) {}

HANDLE HandleTable::allocate(HandleKind kind) {
    for (unsigned tries = 0; tries <= 0xFFFFu - first_handle; ++tries) {
        HANDLE candidate = next_;
        // After 0xFFFF the search wraps to first_handle, so 0 is never a candidate.
        next_ = static_cast<HANDLE>(next_ == 0xFFFF ? first_handle : next_ + 1);
        if (kinds_[candidate] == HandleKind::free) {
            kinds_[candidate] = kind;
            return candidate;
        }
    }
    return 0;
}

void HandleTable::release(HANDLE handle) {
    if (handle != 0)
        kinds_[handle] = HandleKind::free;
}

} // namespace win16::kernel
