// Which host folder each drive letter stands for. The environment's options give them as
// "C:=DIR" (any letter A to Z); with none given, C: is the home folder and Z: is "/".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/dos/expected.h"

namespace win16::dos {

inline constexpr int drive_count_max = 26;

struct DriveSpec {
    char letter = 'C'; // upper case
    std::string folder;
};

// Parses the text of one --drive option, "C:=DIR"; the letter may be in either case.
// The error is a message for the user that quotes the text.
Expected<DriveSpec, std::string> parse_drive_option(std::string_view text);

class DriveMap {
public:
    // Checks every folder: one that does not exist, or is not a folder, is an error whose
    // message names the drive and the folder. No drives at all gives the default map.
    static Expected<DriveMap, std::string> make(const std::vector<DriveSpec>& drives);

    // The host folder of a drive (0 for A), in the canonical form the host resolves it to:
    // absolute, without links or a trailing "/" (but "/" itself).
    const std::optional<std::string>& folder(int drive) const { return folders_[drive]; }
    bool mapped(int drive) const {
        return drive >= 0 && drive < drive_count_max && folders_[drive];
    }
    int count() const;
    int first() const;

private:
    std::array<std::optional<std::string>, drive_count_max> folders_;
};

} // namespace win16::dos
