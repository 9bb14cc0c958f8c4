// The scene of the subdirectory command tests: drive C: with C:\WORK holding an empty
// subdirectory, one that holds a file, and a file; the program starts in C:\WORK.
#pragma once

#include <string>
#include <vector>

#include "tests/program/zelvan_run.h"

namespace subdirectory_test {

using win16::test::Headless;
using win16::test::TempDir;

// The opening steps: a directory window on C:\WORK.
inline const char* const open_work = R"(
    menu "&File" "&Window"
    expect active "C:\WORK"
)";

struct Scene {
    // With d_on_c, drive D: is C:'s own folder seen under a second letter.
    explicit Scene(bool d_on_c = false);

    // What a folder of drive C: holds, sorted; a folder's name ends in a slash.
    std::vector<std::string> holds(const std::string& relative = "WORK") const;
    // The folder as the scene made it.
    static std::vector<std::string> as_made() { return {"a.txt", "full/", "old/"}; }
    // Makes a file and a folder in C:\WORK behind the program's back: they show in the
    // lists only when these are refreshed.
    zelvan_test::Calls::value_type late() const;

    TempDir c, d;
    bool made;
    Headless env;
};

// The transcript's message box lines, in order.
std::vector<std::string> boxes(const std::string& transcript);
// The procedure instances that are still alive.
int live_proc_instances(Headless& env);
// The dialog with this caption, or 0.
HWND dialog(const std::string& caption);

} // namespace subdirectory_test
