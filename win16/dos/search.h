// The state of one find-first search, kept by the disk between find-next calls.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

#include "win16/dos/disk.h"
#include "win16/dos/names83.h"
#include "win16/dos/unique_fd.h"

namespace win16::dos {

// What the host says of an entry, asked ahead for large folders.
struct EntryDetails {
    bool known = false;
    mode_t mode = 0;
    off_t size = 0;
    std::time_t modified = 0;
};

struct Disk::Search {
    std::string folder;
    UniqueFd folder_fd;
    FolderNames names; // as the search found the folder, whatever changes after
    NamePattern pattern;
    std::uint16_t mask = 0;
    std::vector<std::string> dots; // ".", ".." still to come, in that order
    std::size_t next = 0;

    std::vector<EntryDetails> details; // by entry index; empty when none were asked ahead
};

} // namespace win16::dos
