// How host failures read as DOS errors.
#pragma once

#include "win16/dos/dos_error.h"

namespace win16::dos {

// The DOS error for a host errno; `missing` is what a name that is not there gives, which
// depends on whether the call was about a file or about the path leading to it.
DosError from_errno(int error, DosError missing = DosError::path_not_found);

} // namespace win16::dos
