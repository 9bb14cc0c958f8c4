// Start-up of the environment: options, the drive map, the display, then the program.
#pragma once

namespace win16::boot {

// Parses the environment's options, builds the environment and runs the program's
// WinMain in it. Returns the process's exit status.
int run(int argc, char** argv);

} // namespace win16::boot
