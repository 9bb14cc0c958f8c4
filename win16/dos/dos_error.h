// The error codes of the disk services, with the numbers MS-DOS gives them, so a caller
// that reports a code shows the one a DOS program would.
#pragma once

#include <cstdint>

namespace win16::dos {

enum class DosError : std::uint16_t {
    none = 0,
    file_not_found = 2,
    path_not_found = 3,
    too_many_open_files = 4,
    access_denied = 5,
    invalid_handle = 6,
    not_enough_memory = 8,
    invalid_access = 12,
    invalid_drive = 15,
    current_directory = 16,
    not_same_device = 17,
    no_more_files = 18,
    drive_not_ready = 21,
    file_exists = 80,
};

constexpr unsigned code(DosError error) { return static_cast<unsigned>(error); }

} // namespace win16::dos
