// WinExec: the command line taken apart (never by a shell), its program found through the
// disk, then started as a program of the environment's own in the Windows directory (an
// accessory) or as a host program.
#include <windows.h>

#include <cctype>
#include <variant>

#include "win16/dos/disk.h"
#include "win16/kernel/built_in_programs.h"
#include "win16/kernel/command_line.h"
#include "win16/kernel/environment.h"
#include "win16/kernel/exec_errors.h"
#include "win16/kernel/handles.h"
#include "win16/kernel/host_program.h"
#include "win16/kernel/kernel.h"
#include "win16/kernel/windows_directory.h"

namespace win16::kernel {

namespace {

// A program of the environment's own, by its canonical name.
struct BuiltIn {
    std::string name;
};

// What a program word names: a built-in program, or the host path of a file to execute.
using Program = std::variant<BuiltIn, std::string>;

UINT exec_error_of(dos::DosError error) {
    switch (error) {
    case dos::DosError::path_not_found:
    case dos::DosError::invalid_drive: return exec_error::path_not_found;
    case dos::DosError::access_denied: return exec_error::access_denied;
    default: return exec_error::file_not_found;
    }
}

// The built-in program that a canonical absolute path names: one of the Windows
// directory's own files.
std::optional<BuiltIn> built_in_at(const Kernel& kernel, const std::string& path) {
    const BuiltInPrograms* programs = kernel.built_in_programs();
    std::size_t cut = path.rfind('\\');
    if (programs == nullptr || cut == std::string::npos)
        return std::nullopt;
    std::string folder = path.substr(0, cut == 2 ? 3 : cut); // "C:\" keeps its backslash
    if (folder != kernel.windows_directory())
        return std::nullopt;
    std::string name = path.substr(cut + 1);
    if (!programs->has(name))
        return std::nullopt;
    return BuiltIn{std::move(name)};
}

// The program at one DOS path, or why there is none.
dos::Expected<Program, UINT> program_at(Environment& environment, const std::string& text) {
    dos::Disk& disk = environment.disk();
    std::optional<std::string> absolute = absolute_dos_path(disk, text);
    if (!absolute) {
        auto refused = disk.host_path(text); // says which part is wrong
        return dos::failure(refused ? exec_error::path_not_found : exec_error_of(refused.error()));
    }
    const std::string& windows = environment.kernel().windows_directory();
    if (std::optional<BuiltIn> accessory = built_in_at(environment.kernel(), *absolute)) {
        // While no host folder stands at the Windows directory it holds the accessories;
        // a host folder holds them only where it has files of their names.
        if (!disk.host_path(windows))
            return Program{*accessory};
        auto file = disk.host_path(*absolute);
        if (!file)
            return dos::failure(exec_error_of(file.error()));
        return Program{*accessory};
    }
    auto file = disk.host_path(*absolute);
    if (!file)
        return dos::failure(exec_error_of(file.error()));
    return Program{std::move(*file)};
}

bool has_extension(const std::string& word) {
    std::size_t cut = word.find_last_of("\\/:");
    std::size_t dot = word.rfind('.');
    return dot != std::string::npos && (cut == std::string::npos || dot > cut);
}

// Finds the program a command line's first word names, as the platform looks: a bare
// name in the current directory, then in the Windows directory; a name without an
// extension as written, then with ".EXE". The error is the one for the first place.
dos::Expected<Program, UINT> find_program(Environment& environment, const std::string& word) {
    std::vector<std::string> places{word};
    bool bare = word.find_first_of("\\/:") == std::string::npos;
    if (bare) {
        std::string windows = environment.kernel().windows_directory();
        if (windows.back() != '\\')
            windows.push_back('\\');
        places.push_back(windows + word);
    }
    std::optional<UINT> first_error;
    for (const std::string& place : places) {
        std::vector<std::string> names{place};
        if (!has_extension(place))
            names.push_back(place + ".EXE");
        for (const std::string& name : names) {
            auto program = program_at(environment, name);
            if (program)
                return program;
            if (!first_error)
                first_error = program.error();
        }
    }
    return dos::failure(*first_error);
}

bool looks_like_dos_path(const std::string& word) {
    bool drive =
        word.size() >= 2 && std::isalpha(static_cast<unsigned char>(word[0])) && word[1] == ':';
    return drive || word.find('\\') != std::string::npos;
}

// A host program's arguments: each one written as a DOS path (with a drive or a
// backslash) whose folder is on the disk becomes its host path; anything else is the
// program's own to read, as written.
std::vector<std::string> host_arguments(dos::Disk& disk, std::vector<std::string> words) {
    for (std::string& word : words) {
        if (!looks_like_dos_path(word))
            continue;
        auto resolved = disk.resolve(word);
        if (resolved)
            word = resolved->host_path();
    }
    return words;
}

UINT launch(Environment& environment, std::string_view command_line, UINT show) {
    std::vector<std::string> words = split_command_line(command_line);
    if (words.empty() || words.front().empty())
        return exec_error::file_not_found;
    auto program = find_program(environment, words.front());
    if (!program)
        return program.error();
    std::vector<std::string> arguments(words.begin() + 1, words.end());
    if (auto* built_in = std::get_if<BuiltIn>(&*program))
        return environment.kernel().built_in_programs()->start(built_in->name, arguments, show);

    dos::Disk& disk = environment.disk();
    HostProgram host{
        std::get<std::string>(*program), host_arguments(disk, std::move(arguments)), {}};
    // It starts in the host folder of the current directory, where its bare names lie.
    auto folder = disk.host_path(disk.current_directory());
    if (folder) {
        host.directory = *folder;
    } else {
        std::size_t cut = host.path.rfind('/');
        host.directory = cut == 0 || cut == std::string::npos ? "/" : host.path.substr(0, cut);
    }
    if (std::optional<UINT> error = start_host_program(host))
        return *error;
    // The host program is no task of this environment: its value only says it started.
    // It is an instance handle free again at once, as a task's is once it has ended.
    HANDLE value = environment.handles().allocate(HandleKind::instance);
    if (value == 0)
        return exec_error::first_instance;
    environment.handles().release(value);
    return value;
}

} // namespace

} // namespace win16::kernel

UINT WinExec(LPCSTR command_line, UINT show) {
    win16::kernel::Environment& environment = win16::kernel::Environment::current();
    std::string_view text = command_line != nullptr ? command_line : "";
    UINT result = win16::kernel::launch(environment, text, show);
    environment.notify([&](win16::EventObserver& o) { o.on_launch(text, show, result); });
    return result;
}
