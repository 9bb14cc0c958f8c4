/*
 * Builds the DOS attribute byte in two strengths: from a kind alone, which is enough to filter a
 * listing, and from a full mode, which can also tell read-only. Both start from the hidden bit of
 * the name and add exactly one type bit.
 */
#include "win16/dos/entry_attributes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <msdos.h>

namespace win16::dos {

namespace {

std::uint8_t hidden_bit(std::string_view host_name) {
    return !host_name.empty() && host_name.front() == '.' ? DOS_A_HIDDEN : 0;
}

} // namespace

std::uint8_t attributes_of(mode_t mode, std::string_view host_name) {
    std::uint8_t attributes = hidden_bit(host_name);
    if (S_ISDIR(mode))
        attributes |= DOS_A_SUBDIR;
    else if (S_ISREG(mode))
        attributes |= DOS_A_ARCH;
    else
        attributes |= DOS_A_SYSTEM;
    // A regular file of mode 0444 named "a" gives 0x20 | 0x01 = 0x21.
    if ((mode & S_IWUSR) == 0)
        attributes |= DOS_A_RDONLY;
    return attributes;
}

std::uint8_t attributes_of_kind(EntryKind kind, std::string_view host_name) {
    std::uint8_t attributes = hidden_bit(host_name);
    if (kind == EntryKind::directory)
        attributes |= DOS_A_SUBDIR;
    else if (kind == EntryKind::regular)
        attributes |= DOS_A_ARCH;
    else
        attributes |= DOS_A_SYSTEM;
    return attributes;
}

EntryKind resolved_kind(int folder_fd, const FolderEntry& entry) {
    if (entry.kind != EntryKind::symlink && entry.kind != EntryKind::unknown)
        return entry.kind;
    struct stat st;
    // With flags of 0 the host follows links, so a symlink gets the kind of its target.
    if (::fstatat(folder_fd, entry.host_name.c_str(), &st, 0) != 0)
        return EntryKind::other;
    if (S_ISDIR(st.st_mode))
        return EntryKind::directory;
    return S_ISREG(st.st_mode) ? EntryKind::regular : EntryKind::other;
}

} // namespace win16::dos
