/*
 * Takes a help file's name through to a window that shows it. show_contents calls load, which
 * finds the file with locate, reads it whole and refuses binary data before parsing. A failure
 * travels back as the message in LoadedHelp, so load itself displays nothing and can be used
 * without a display. The windows are found again by the upper-case name that file_name makes,
 * which is how quit knows what to close.
 */
#include "win16/help/help_engine.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <strings.h>
#include <system_error>

#include "win16/dos/disk.h"
#include "win16/help/environment.h"
#include "win16/help/help_window.h"
#include "win16/user/system.h"

namespace win16::help {

namespace fs = std::filesystem;

namespace {

constexpr const char* box_caption = "Help";

std::optional<std::string> read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on the output stream only, so it passes this test and reads
    // as an empty string.
    if (in.bad())
        return std::nullopt;
    return text.str();
}

bool is_file(const fs::path& path) {
    std::error_code ec;
    // The error code overload makes a path that cannot be examined count as no file, where the
    // other overload would throw.
    return fs::is_regular_file(path, ec);
}

// A file of that name in the folder, its case aside, as DOS names are.
std::optional<fs::path> find_in_folder(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path exact = folder / std::string(name);
    if (is_file(exact))
        return exact;
    // Reached when the exact spelling is not there. A folder that is missing or unreadable sets
    // ec, which ends the loop before its first step.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (strcasecmp(entry.c_str(), std::string(name).c_str()) == 0 && is_file(it->path()))
            return it->path();
    }
    return std::nullopt;
}

} // namespace

HelpEngine::HelpEngine(Environment& environment)
    : environment_(environment), library_(default_library()) {}

std::vector<fs::path> HelpEngine::default_library() {
    std::error_code ec;
    // Linux gives the running binary's path through this link; where it cannot be read the library
    // starts empty.
    fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (ec || binary.empty())
        return {};
    return {binary.parent_path() / "help"};
}

std::string HelpEngine::file_name(std::string_view file) {
    // The colon counts as a separator too, so "C:KEYS.HLP" gives "KEYS.HLP"; a path that ends in a
    // separator gives an empty name.
    std::size_t cut = file.find_last_of("\\/:");
    std::string name(cut == std::string_view::npos ? file : file.substr(cut + 1));
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::optional<fs::path> HelpEngine::locate(std::string_view file) {
    if (file.empty())
        return std::nullopt;
    // The path as given comes first. The library below is searched by bare name, so the directory
    // the program named plays no part there.
    if (auto host = environment_.disk().host_path(file); host && is_file(*host))
        return fs::path(*host);
    std::string name = file_name(file);
    if (name.empty())
        return std::nullopt;
    for (const fs::path& folder : library_) {
        if (auto found = find_in_folder(folder, name))
            return found;
    }
    return std::nullopt;
}

LoadedHelp HelpEngine::load(std::string_view file) {
    LoadedHelp loaded;
    std::string shown(file);
    std::optional<fs::path> path = locate(file);
    // The built-in text is a fallback: a WINHELP.HLP found on the disk or in the library is shown
    // in its place.
    if (!path) {
        // The engine's own file needs no disk.
        if (file_name(file) == help_on_help().name && !file.empty())
            loaded.content = help_on_help();
        else
            loaded.problem = "Cannot find the help file " + shown + ".";
        return loaded;
    }
    std::optional<std::string> text = read_whole(*path);
    if (!text) {
        loaded.problem = "Cannot read the help file " + shown + ".";
        return loaded;
    }
    if (!is_help_text(*text)) {
        loaded.problem = shown + " is not a help file.";
        return loaded;
    }
    HelpContent content;
    content.name = file_name(file);
    content.document = parse_help_text(*text);
    // A file without a title still gets a caption, such as "Help - KEYS.HLP".
    content.title =
        content.document.title.empty() ? "Help - " + content.name : content.document.title;
    loaded.content = std::move(content);
    return loaded;
}

bool HelpEngine::show(const HelpContent& content) {
    if (!environment_.has_display())
        return false;
    return show_help_window(environment_.user(), content) != 0;
}

bool HelpEngine::show_contents(HWND caller, std::string_view file) {
    LoadedHelp loaded = load(file);
    if (!loaded.content) {
        // A caller's handle that is no longer a window is replaced by 0, which gives the box no
        // owner.
        if (environment_.has_display())
            MessageBox(IsWindow(caller) ? caller : HWND(0), loaded.problem.c_str(), box_caption,
                       MB_ICONEXCLAMATION);
        return false;
    }
    return show(*loaded.content);
}

bool HelpEngine::show_help_on_help() { return show(help_on_help()); }

bool HelpEngine::quit(std::string_view file) {
    if (!environment_.has_display())
        return true;
    // help_windows returns a list of handles of its own, so destroying windows does not disturb
    // the loop. Finding none still counts as success.
    for (HWND hwnd : help_windows(environment_.user(), file_name(file)))
        DestroyWindow(hwnd);
    return true;
}

} // namespace win16::help
