// Which host name a file that a program creates through a stream gets, and what it takes
// from the file it is copied from.
//
// A program copies a file by opening the source for reading and then a new target for
// writing under the same DOS name. The target then takes the source's host name (its case,
// its long name) when that name is free in the target's folder and can show there under that
// very DOS name; otherwise it is made under the DOS name as the program wrote it. (A case
// twin that shows under an alias keeps that alias in its new folder for the session; read
// afresh, alone there, it shows under its own name.) Either way
// it takes the source's execute permission, which DOS has no bit for; its time of last write
// is its own and no DOS attribute is carried. A name that stands for no source is made as
// written, never as some other file's long name.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "win16/dos/alias_map.h"

namespace win16::dos {

// A file open for reading, by the DOS name the program opened it by.
struct OpenSource {
    int handle = 0;
    std::string dos_name; // canonical
    std::string host_name;
    mode_t mode = 0;
};

struct NewFileName {
    std::string host_name;
    mode_t execute = 0; // the execute bits it takes
};

// The source a new file of this DOS name is copied from: the one last opened by that name
// that is still open, or none.
const OpenSource* source_of(const std::vector<OpenSource>& sources, std::string_view dos_name);

// The host name for a new file of canonical DOS name `dos_name`, written `written`, in a
// folder of these names.
NewFileName new_file_name(const AliasMap& folder, std::string_view dos_name,
                          std::string_view written, const OpenSource* source);

} // namespace win16::dos
