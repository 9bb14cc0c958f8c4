// The accessories of the Windows directory, NOTEPAD.EXE and WRITE.EXE: the environment's
// own programs, started in this process as top-level windows on the message loop that
// runs, the way the platform starts a task. Both show a file's text; neither changes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win16/kernel/built_in_programs.h"

namespace win16::apps {

enum class Accessory { notepad, write };

// The accessory that a file of the Windows directory is, by its canonical DOS name
// ("NOTEPAD.EXE").
std::optional<Accessory> accessory_named(std::string_view canonical_name);

// Starts the accessory with the words of its command line after the program's name: the
// first, if any, names the file to show (a DOS path). Returns at once, with the new task's
// instance handle, or a WinExec error number when no window could be made. A file it
// cannot show is the accessory's own to report, in a message box of its window.
UINT start_accessory(Accessory accessory, const std::vector<std::string>& arguments, UINT show);

// The accessories as the kernel's built-in programs.
class Accessories final : public kernel::BuiltInPrograms {
public:
    bool has(std::string_view canonical_name) const override {
        return accessory_named(canonical_name).has_value();
    }
    UINT start(std::string_view canonical_name, const std::vector<std::string>& arguments,
               UINT show) override;
};

} // namespace win16::apps
