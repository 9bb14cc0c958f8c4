// Starting a program of the host: no shell, the program's own file run directly, its
// standard streams on /dev/null, in a session of its own, never waited for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace win16::kernel {

struct HostProgram {
    std::string path;                   // the executable file's host path
    std::vector<std::string> arguments; // after the program's own name
    std::string directory;              // the host folder it starts in
};

// Starts the program and returns once it runs (or could not be started): nothing when it
// started, else a WinExec error number. A file the host would not execute (no execute
// permission, not a regular file, no format the host knows) is refused, never handed to
// an interpreter. Nothing is left to reap: the program is not a child of this process.
std::optional<UINT> start_host_program(const HostProgram& program);

} // namespace win16::kernel
