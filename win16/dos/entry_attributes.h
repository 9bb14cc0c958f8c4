// The DOS attribute byte of a host file: 0x10 for a directory, archive (0x20) for a regular
// file, system (0x04) for anything else, hidden (0x02) for a name that starts with ".",
// read-only (0x01) when the owner may not write it, whoever asks.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string_view>

#include "win16/dos/alias_map.h"

namespace win16::dos {

std::uint8_t attributes_of(mode_t mode, std::string_view host_name);

// The same without the read-only bit, from the kind alone. Pre: kind is directory,
// regular or other.
std::uint8_t attributes_of_kind(EntryKind kind, std::string_view host_name);

// What a folder entry leads to, following a link as the host does (a link that leads
// nowhere counts as other); asks the host only when the entry's record does not say.
EntryKind resolved_kind(int folder_fd, const FolderEntry& entry);

} // namespace win16::dos
