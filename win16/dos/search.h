// The state of one find-first search, kept by the disk between find-next calls.
#pragma once

#include <string>
#include <vector>

#include "win16/dos/disk.h"
#include "win16/dos/names83.h"
#include "win16/dos/unique_fd.h"

namespace win16::dos {

struct Disk::Search {
    std::string folder;
    UniqueFd folder_fd;
    FolderNames names; // as the search found the folder, whatever changes after
    NamePattern pattern;
    std::uint16_t mask = 0;
    std::vector<std::string> dots; // ".", ".." still to come, in that order
    std::size_t next = 0;
};

} // namespace win16::dos
