// The programs of the Windows directory that are the environment's own (NOTEPAD.EXE): the
// layer that holds them hands them to the kernel, which starts them through WinExec.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace win16::kernel {

class BuiltInPrograms {
public:
    virtual ~BuiltInPrograms() = default;
    // Whether a file of the Windows directory, by its canonical DOS name ("NOTEPAD.EXE"),
    // is one of them.
    virtual bool has(std::string_view canonical_name) const = 0;
    // Starts one with the words of its command line after the program's name; returns the
    // new task's instance handle, or a WinExec error number.
    virtual UINT start(std::string_view canonical_name, const std::vector<std::string>& arguments,
                       UINT show) = 0;
};

} // namespace win16::kernel
