// The error numbers WinExec gives instead of an instance handle, as the platform numbers
// them: every value below 32 is one.
#pragma once

#include <windows.h>

namespace win16::kernel::exec_error {

inline constexpr UINT file_not_found = 2;
inline constexpr UINT path_not_found = 3;
inline constexpr UINT access_denied = 5;
inline constexpr UINT insufficient_memory = 8;
inline constexpr UINT not_executable = 11;

// The first value that is an instance handle rather than an error.
inline constexpr UINT first_instance = 32;

} // namespace win16::kernel::exec_error
