// Reaching host folders by descriptor, one name at a time, so that the folder a check
// looked at is the folder a service then changes, whatever other processes rename or link
// meanwhile. Every call here that opens something gives an O_PATH descriptor, or an
// invalid one with errno set.
#pragma once

#include <sys/types.h>

#include <optional>
#include <span>
#include <string>

#include "win16/dos/unique_fd.h"

namespace win16::dos {

// What a host object is, whatever path leads to it.
struct HostId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const HostId&) const = default;
};

std::optional<HostId> host_id(int fd);

// A drive's folder, given by its canonical host path: no link is followed on the way,
// so a link that stands at that path now does not lead the drive elsewhere.
UniqueFd open_drive_folder(const std::string& path);

// The directory `name` of `folder`, only where it is one: a link there is not followed
// (ELOOP or ENOTDIR), nor a name that would climb out of the folder.
UniqueFd open_subfolder(int folder, const std::string& name);

// What a link leads to, with every link on the way followed: the folder that holds it and
// its name there, or, for a directory, the directory itself (and an empty name).
struct LinkTarget {
    UniqueFd folder;
    std::string name;
    bool is_folder() const { return name.empty(); }
};

// Follows the link `name` of `folder` to its end; nothing where it leads nowhere or round
// in a loop.
std::optional<LinkTarget> follow_link(int folder, const std::string& name);

// Whether what a link leads to lies in one of the folders: a directory when it or a
// folder above it is one of them, anything else when the folder that holds it does.
bool lies_within(const LinkTarget& target, std::span<const HostId> folders);

} // namespace win16::dos
