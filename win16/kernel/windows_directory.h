// The Windows directory: the DOS directory where the platform's own programs live. It is
// a path of the environment's choosing (--windows), not necessarily a folder on the host:
// while no host folder stands at that path the directory holds the environment's
// accessories and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win16/dos/expected.h"

namespace win16::dos {
class Disk;
}

namespace win16::kernel {

// The absolute canonical form of a DOS path, from its text alone: the current drive when
// none is written, the drive's current directory before a relative path, "." and ".."
// taken as written, each name in its canonical upper-case form ("C:\WINDOWS\NOTEPAD.EXE",
// "C:\" for a root). Nothing when the text is no DOS path, names a drive that is not
// mapped, or climbs above its root.
std::optional<std::string> absolute_dos_path(const dos::Disk& disk, std::string_view text);

// The Windows directory that an option names, in canonical form; the error, for the user,
// when it is not an absolute DOS path on a mapped drive of at most 64 characters.
dos::Expected<std::string, std::string> windows_directory_from(const dos::Disk& disk,
                                                               std::string_view text);

// C:\WINDOWS, or WINDOWS at the root of the first drive when there is no C:.
std::string default_windows_directory(const dos::Disk& disk);

} // namespace win16::kernel
