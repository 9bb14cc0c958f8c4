// A path taken apart the way the C library's split-path does: drive ("C:"), directory
// with its leading and trailing separators ("\DOS\"), name, extension with its dot.
#pragma once

#include <string>
#include <string_view>

namespace win16::dos {

struct PathParts {
    std::string drive;
    std::string dir;
    std::string name;
    std::string ext;
};

PathParts split_path(std::string_view path);

} // namespace win16::dos
