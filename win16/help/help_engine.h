// The help engine behind WinHelp: it finds a help file (at the path the program gives, else
// by its name in the engine's library of help folders), shows it in a help window of its
// own, shows its own help on using help, and closes the windows of a file on request.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win16/help/help_document.h"

namespace win16::help {

class Environment;

// What a help window shows.
struct HelpContent {
    std::string name;  // the file's name without its directory, in upper case: what quits name
    std::string title; // the window's title
    HelpDocument document;
};

// A file read for showing, or the message that says why it cannot be shown.
struct LoadedHelp {
    std::optional<HelpContent> content;
    std::string problem;
};

class HelpEngine {
public:
    explicit HelpEngine(Environment& environment);
    HelpEngine(const HelpEngine&) = delete;
    HelpEngine& operator=(const HelpEngine&) = delete;

    // Host folders searched in order for a help file that is not at its DOS path, as the
    // platform's engine searches its own directories: programs name their help file in a
    // directory of their choosing, and the file lives where the program was installed.
    const std::vector<std::filesystem::path>& library() const { return library_; }
    void set_library(std::vector<std::filesystem::path> folders) { library_ = std::move(folders); }
    // The folder "help" beside the running binary, where the build puts the help files.
    static std::vector<std::filesystem::path> default_library();

    // The name a file goes by: "C:\WORK\ruzaduvo.vaz" gives "RUZADUVO.VAZ".
    static std::string file_name(std::string_view file);
    // The host path of a help file; nothing when it is nowhere.
    std::optional<std::filesystem::path> locate(std::string_view file);
    LoadedHelp load(std::string_view file);
    // The engine's own help on using help, built in.
    static HelpContent help_on_help();

    // The commands of WinHelp. The caller owns the message box that says a file cannot be
    // shown; the help windows belong to no one.
    bool show_contents(HWND caller, std::string_view file);
    bool show_help_on_help();
    // Closes the help windows of the file (every help window when the name is empty).
    bool quit(std::string_view file);

private:
    bool show(const HelpContent& content);

    Environment& environment_;
    std::vector<std::filesystem::path> library_;
};

} // namespace win16::help
