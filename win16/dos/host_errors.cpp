/*
 * Turns host errno values into DOS errors, with access denied for every value not listed.
 */
#include "win16/dos/host_errors.h"

#include <cerrno>

namespace win16::dos {

DosError from_errno(int error, DosError missing) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    // The same errno serves for a missing file and a missing folder, so the caller chooses.
    case ELOOP: return missing;
    case EMFILE:
    case ENFILE: return DosError::too_many_open_files;
    case ENOMEM: return DosError::not_enough_memory;
    case EXDEV: return DosError::not_same_device;
    case EEXIST: return DosError::file_exists;
    default: return DosError::access_denied;
    }
}

} // namespace win16::dos
