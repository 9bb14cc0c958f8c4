// pixel_idle_cpu_ms: the processor time Zelvan uses in 5 seconds of idling with a directory
// window open on a pixel display: the window display where a desktop is (DISPLAY set),
// else the offscreen one.
//
//   zelvan_idle_bench --dir FOLDER [--display window|offscreen] [--seconds N]
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "bench/zelvan_bench_support.h"
#include "win16/display/offscreen/offscreen_driver.h"
#include "win16/display/window/sdl_window_driver.h"

namespace {

// Runs Zelvan in this process and reports the processor time it uses while nothing happens. main
// makes the files, picks a display driver and builds the environment; the first step opens a
// directory window, the second notes the processor clock and arms a timer. The timer's callback
// takes the difference and asks the program to close, after which main prints the figure. Step,
// callback and main share their numbers through idle_started and idle_used.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double idle_started = 0;
// Negative until the idle time is over. A real measure cannot be, so the sign tells end_of_idle
// and main whether one was taken.
double idle_used = -1;

// A timer keeps firing until it is killed, so the test lets the first tick alone measure and post
// WM_CLOSE; a later one would add the work of closing to the figure.
void end_of_idle(HWND, UINT, UINT, DWORD) {
    if (idle_used < 0) {
        idle_used = cpu_ms() - idle_started;
        PostMessage(bench::Steps::frame(), WM_CLOSE, 0, 0);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string root = bench::option(argc, argv, "--dir", "");
    std::string display = bench::option(argc, argv, "--display", "offscreen");
    int seconds = std::atoi(bench::option(argc, argv, "--seconds", "5"));
    // atoi gives 0 for text that is no number, so such a --seconds ends here too.
    if (root.empty() || seconds < 1 || (display != "window" && display != "offscreen")) {
        std::fprintf(stderr, "usage: %s --dir FOLDER [--display window|offscreen] [--seconds N]\n",
                     argv[0]);
        return 2;
    }
    std::error_code made;
    std::filesystem::create_directories(root, made);
    if (!bench::make_files(root + "/many", 200)) {
        std::fprintf(stderr, "idle: cannot make the files in %s\n", root.c_str());
        return 1;
    }
    std::string error;
    std::unique_ptr<win16::user::Driver> driver;
    if (display == "window") {
        driver = win16::display::SdlWindowDriver::open({}, error);
    } else if (auto font = win16::display::SystemFont::open(
                   win16::display::SystemFont::default_path, error)) {
        driver = std::make_unique<win16::display::OffscreenDriver>(std::move(font),
                                                                   win16::gdi::Size{800, 600});
    }
    if (!driver) {
        std::fprintf(stderr, "idle: %s\n", error.c_str());
        return 1;
    }
    auto environment = bench::environment_on(root + "/many", std::move(driver));
    auto& system = environment->user();
    bench::run_zelvan(*environment, {
                                        bench::open_directory_window,
                                        [&] {
                                            // From here on nobody acts: the program waits for input
                                            // as for a person.
                                            idle_started = cpu_ms();
                                            // With no window given, the timer calls end_of_idle
                                            // directly; 5 seconds become 5000 ms. The clock is
                                            // read first, so arming the timer is part of the
                                            // figure.
                                            SetTimer(0, 0, static_cast<UINT>(seconds * 1000),
                                                     end_of_idle);
                                            system.queue().set_automation(nullptr);
                                        },
                                    });
    // Still -1 when the program ended before the first tick.
    if (idle_used < 0) {
        std::fprintf(stderr, "idle: the program ended before the idle time was over\n");
        return 1;
    }
    std::fprintf(
        stderr,
        "idle: %d s with a directory window open on the %s display: %.2f ms of processor time\n",
        seconds, display.c_str(), idle_used);
    std::printf("figure pixel_idle_cpu_ms %.2f\n", idle_used);
    return 0;
}
