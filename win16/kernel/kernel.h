// The kernel's state: loaded modules and their instances, procedure instances, and the
// programs started through WinExec.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

namespace win16::kernel {

class BuiltInPrograms;
class Environment;

struct Module {
    std::string name;
    HINSTANCE instance = 0;
    const RESOURCETABLE* resources = nullptr;
};

class Kernel {
public:
    explicit Kernel(Environment& environment);
    ~Kernel();
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    // Starts an instance of a module: a fresh instance handle whose resources are the
    // table given. The previous instance is the newest live instance of the same name, or 0.
    HINSTANCE start_instance(std::string_view module_name, const RESOURCETABLE* resources);
    HINSTANCE previous_instance(HINSTANCE instance) const;
    void end_instance(HINSTANCE instance);
    const Module* module(HINSTANCE instance) const;

    // Resources of an instance's module, found by name without regard to case.
    const MENURESOURCE* find_menu(HINSTANCE instance, LPCSTR name) const;
    const DLGRESOURCE* find_dialog(HINSTANCE instance, LPCSTR name) const;
    const ICONRESOURCE* find_icon(HINSTANCE instance, LPCSTR name) const;

    // Procedure instances: the platform's thunks. Here the thunk is the procedure itself;
    // what is kept is the count of live ones, so a leak shows.
    FARPROC make_proc_instance(FARPROC proc, HINSTANCE instance);
    void free_proc_instance(FARPROC proc);
    int live_proc_instances() const { return live_proc_instances_; }

    // The programs of the environment's own that the Windows directory holds; null until
    // they are handed over.
    void set_built_in_programs(BuiltInPrograms* programs) { built_in_programs_ = programs; }
    BuiltInPrograms* built_in_programs() const { return built_in_programs_; }

    // The Windows directory, in canonical form ("C:\WINDOWS").
    const std::string& windows_directory() const { return windows_directory_; }
    // Chooses another; the error, for the user, when the path cannot be one (see
    // windows_directory_from), and then the directory stays as it was.
    std::optional<std::string> set_windows_directory(std::string_view dos_path);

private:
    Environment& environment_;
    std::vector<Module> modules_;
    BuiltInPrograms* built_in_programs_ = nullptr;
    int live_proc_instances_ = 0;
    std::string windows_directory_;
};

} // namespace win16::kernel
