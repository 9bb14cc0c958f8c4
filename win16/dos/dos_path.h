// The text of a DOS path taken apart: drive, whether it starts at the root, its
// components. "/" counts as "\". Nothing is looked up here.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace win16::dos {

struct DosPathText {
    std::optional<int> drive; // 0 for A; none for the current drive
    bool rooted = false;      // starts with "\": from the drive's root
    std::vector<std::string_view> components;
    bool trailing_separator = false; // ends in "\": names a directory
};

// Fails on text that no DOS path has: empty, a colon that does not follow a letter, two
// separators in a row.
std::optional<DosPathText> split_dos_path(std::string_view text);

} // namespace win16::dos
