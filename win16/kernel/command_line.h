// A command line as WinExec takes it apart: no shell ever sees it, so nothing in it is
// expanded or interpreted beyond the words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win16::kernel {

// The words of a command line: runs of characters between blanks (spaces and tabs). A
// stretch in double quotes belongs to its word whole, blanks included, without the quotes;
// a quote left open runs to the end of the line.
std::vector<std::string> split_command_line(std::string_view text);

} // namespace win16::kernel
