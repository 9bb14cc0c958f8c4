/*
 * Cuts a path from the left into drive, directory, name and extension without checking any of
 * them, so the four parts joined in order give the path back.
 */
#include "win16/dos/split_path.h"

namespace win16::dos {

PathParts split_path(std::string_view path) {
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    std::size_t last_separator = path.find_last_of("\\/");
    if (last_separator != std::string_view::npos) {
        parts.dir = std::string(path.substr(0, last_separator + 1));
        path.remove_prefix(last_separator + 1);
    }
    // "." and ".." are names of their own, with no extension.
    std::size_t dot = path.find_first_not_of('.') == std::string_view::npos ? std::string_view::npos
                                                                            : path.rfind('.');
    // The last dot counts: "A.B.TXT" gives "A.B" and ".TXT". With no dot, npos takes the whole
    // rest.
    parts.name = std::string(path.substr(0, dot));
    if (dot != std::string_view::npos)
        parts.ext = std::string(path.substr(dot));
    return parts;
}

} // namespace win16::dos
