#include "win16/boot/boot.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/boot/environment.h"
#include "win16/boot/options.h"
#include "win16/boot/script_files.h"
#include "win16/display/headless/headless_driver.h"
#include "win16/display/offscreen/offscreen_driver.h"
#include "win16/display/tty/tty_driver.h"
#include "win16/display/tty/tty_signals.h"
#include "win16/display/window/sdl_window_driver.h"
#include "win16/dos/disk.h"
#include "win16/dos/drive_map.h"
#include "win16/help/help_engine.h"
#include "win16/kernel/kernel.h"
#include "win16/kernel/windows_directory.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

#ifndef ZELVAN_VERSION
#define ZELVAN_VERSION "0"
#endif
// Where an installed binary finds what it reads at run time, from the folder it is in:
// bin/../share/zelvan for the usual layout of a prefix.
#ifndef ZELVAN_DATA_FROM_BINARY
#define ZELVAN_DATA_FROM_BINARY "../share/zelvan"
#endif

namespace win16::boot {

namespace {

// Exit status of a start that went wrong before the program ran.
constexpr int bad_start = 2;

// Exit status of a program that a signal asked to end, as a shell reports a process that
// the signal killed.
constexpr int ended_by(int signal) { return 128 + signal; }

int fail_start(const std::string& message) {
    std::cerr << "zelvan: " << message << "\n";
    return bad_start;
}

// Whether two paths name one file: the same file where both exist, else the same path.
bool same_file(const std::string& a, const std::string& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    auto canonical_a = std::filesystem::weakly_canonical(a, error);
    if (error)
        return false;
    auto canonical_b = std::filesystem::weakly_canonical(b, error);
    return !error && canonical_a == canonical_b;
}

bool graphical_session() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<user::Driver> open_display(const Options& o, std::string& error) {
    if (o.display == "headless")
        return std::make_unique<display::HeadlessDriver>(o.columns, o.rows);
    if (o.display == "offscreen") {
        auto font = display::SystemFont::open(display::SystemFont::default_path, error);
        if (!font)
            return nullptr;
        gdi::Size size = o.size_given ? gdi::Size{o.columns, o.rows} : gdi::Size{800, 600};
        return std::make_unique<display::OffscreenDriver>(std::move(font), size);
    }
    if (o.display == "window" || (o.display == "auto" && graphical_session())) {
        display::SdlWindowOptions window;
        if (o.size_given)
            window.size = {o.columns, o.rows};
        window.scale = o.scale;
        std::string window_error;
        auto driver = display::SdlWindowDriver::open(window, window_error);
        if (driver || o.display == "window") {
            error = window_error;
            return driver;
        }
        // No window after all: the terminal, where there is one.
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "the terminal display needs a terminal on standard input and output "
                "(for scripts, use --display headless)";
        return nullptr;
    }
    auto opened = display::TtyDriver::open();
    if (!opened.driver)
        error = opened.error;
    return std::move(opened.driver);
}

// The installed program's data folder, found from the running binary's own place, so that
// a copy installed under any prefix finds its help without an option.
std::filesystem::path installed_data_folder() {
    std::error_code ec;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || binary.empty())
        return {};
    return (binary.parent_path() / ZELVAN_DATA_FROM_BINARY).lexically_normal();
}

} // namespace

int run(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    ParsedOptions parsed = parse_options(arguments);
    if (parsed.error)
        return fail_start(*parsed.error);
    const Options& o = parsed.options;
    if (o.help) {
        std::cout << usage("zelvan");
        return 0;
    }
    if (o.version) {
        std::cout << "Zelvan " << ZELVAN_VERSION << "\n";
        return 0;
    }

    // Past a file-size limit a write fails, as on a full disk, instead of ending the
    // program with the terminal left raw. Programs started with Run get the default back.
    ::signal(SIGXFSZ, SIG_IGN);

    std::vector<dos::DriveSpec> drives;
    for (const std::string& text : o.drives) {
        auto spec = dos::parse_drive_option(text);
        if (!spec)
            return fail_start(spec.error());
        drives.push_back(*spec);
    }
    auto disk = dos::Disk::create(drives);
    if (!disk)
        return fail_start(disk.error());
    std::string windows_directory;
    if (!o.windows.empty()) {
        auto checked = kernel::windows_directory_from(**disk, o.windows);
        if (!checked)
            return fail_start(checked.error());
        windows_directory = *checked;
    }

    // A transcript written over its own script would lose the script.
    if (!o.script.empty() && !o.transcript.empty() && same_file(o.script, o.transcript))
        return fail_start("--transcript " + o.transcript + " names the script itself; give " +
                          "the transcript a file of its own");

    std::string script;
    if (!o.script.empty()) {
        auto read = read_script(o.script);
        if (!read)
            return fail_start(read.error());
        script = std::move(*read);
    }
    std::string script_errors;
    user::script::ScriptLimits limits;
    limits.pixels = pixels_display(o.display);
    limits.largest_screen_side = limits.pixels ? user::max_screen_pixels : user::max_screen_side;
    std::vector<user::script::Step> steps =
        user::script::ScriptedUser::parse(script, script_errors, limits);
    if (!script_errors.empty()) {
        std::cerr << o.script << ":\n" << script_errors;
        return 1;
    }

    // A transcript that cannot be written is refused before the run, not found after it.
    std::optional<TranscriptFile> transcript;
    if (!o.script.empty() && !o.transcript.empty()) {
        auto opened = TranscriptFile::open(o.transcript);
        if (!opened)
            return fail_start(opened.error());
        transcript.emplace(std::move(*opened));
    }

    std::string display_error;
    std::unique_ptr<user::Driver> driver = open_display(o, display_error);
    if (!driver)
        return fail_start(display_error);
    // A run with no display to give back still ends on a request as the terminal display
    // does: a file being written goes, and the status tells the signal.
    std::unique_ptr<display::tty::SignalWatch> headless_signals;
    if (auto* headless = dynamic_cast<display::HeadlessDriver*>(driver.get())) {
        headless_signals = display::tty::SignalWatch::install(display_error);
        if (!headless_signals)
            return fail_start(display_error);
        display::tty::SignalWatch& watch = *headless_signals;
        headless->set_end_requests([&watch] { return watch.end_signal(); },
                                   [&watch](std::chrono::milliseconds timeout) {
                                       pollfd fd{watch.fd(), POLLIN, 0};
                                       ::poll(&fd, 1, static_cast<int>(timeout.count()));
                                       watch.take();
                                   });
    }

    Environment environment(std::move(*disk), std::move(driver));
    if (!windows_directory.empty())
        environment.kernel().set_windows_directory(windows_directory);
    user::Driver& display = environment.driver();
    // A long copy holds the program in its byte loop; the streams' refills keep the busy
    // mark turning. A request to end that comes meanwhile ends the program there and
    // then: the file being written goes, so no part of it shows under its name, and the
    // terminal is given back.
    dos::Disk& disk_now = environment.disk();
    environment.disk().set_io_tick([&display, &disk_now] {
        display.busy_tick();
        if (int signal = display.end_signal()) {
            disk_now.abandon_writes();
            display.release();
            ::_exit(ended_by(signal));
        }
    });

    std::vector<std::filesystem::path> help_library(o.help_dirs.begin(), o.help_dirs.end());
    for (const std::filesystem::path& folder : help::HelpEngine::default_library())
        help_library.push_back(folder);
    if (std::filesystem::path data = installed_data_folder(); !data.empty())
        help_library.push_back(data);
    environment.help().set_library(std::move(help_library));

    HINSTANCE instance = environment.kernel().start_instance("ZELVAN", &ModuleResources);
    std::unique_ptr<user::script::ScriptedUser> user;
    if (!o.script.empty()) {
        user = std::make_unique<user::script::ScriptedUser>(environment.user(), std::move(steps));
        if (transcript) {
            user->set_transcript_sink([&transcript](std::string_view text, std::string& error) {
                if (transcript->write(text))
                    return true;
                error = "zelvan: " + transcript->error();
                return false;
            });
        }
    }

    char command_line[] = "";
    int exit_code = WinMain(instance, environment.kernel().previous_instance(instance),
                            command_line, SW_SHOWNORMAL);
    environment.user().shutdown();
    if (int signal = display.end_signal())
        return ended_by(signal);
    if (!user)
        return exit_code;

    user->finish(exit_code);
    if (transcript && !user->failed() && !transcript->close()) {
        std::cerr << "zelvan: " << transcript->error() << "\n";
        return 1;
    }
    if (user->failed()) {
        std::cerr << user->report();
        return 1;
    }
    return exit_code;
}

} // namespace win16::boot
