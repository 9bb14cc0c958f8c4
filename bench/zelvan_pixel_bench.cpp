// pixel_offscreen_key_vs_full: on the offscreen pixel display at 1024x768, with a maximized
// directory window over 2,000 files, the time from one cursor-down keystroke in the file list until
// the screen is presented again, over the time of a repaint of the whole screen. Damage
// tracking keeps the first to the rows that changed. Medians of many rounds of each.
//
//   zelvan_pixel_bench --dir FOLDER [--rounds N]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_support.h"
#include "bench/zelvan_bench_support.h"
#include "win16/display/offscreen/offscreen_driver.h"

namespace {

constexpr int files = 2000;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    std::string root = bench::option(argc, argv, "--dir", "");
    int rounds = std::atoi(bench::option(argc, argv, "--rounds", "60"));
    if (root.empty() || rounds < 1) {
        std::fprintf(stderr, "usage: %s --dir FOLDER [--rounds N]\n", argv[0]);
        return 2;
    }
    if (!bench::make_files(root + "/many", files)) {
        std::fprintf(stderr, "pixel: cannot make the files in %s\n", root.c_str());
        return 1;
    }
    std::string error;
    auto font = win16::display::SystemFont::open(win16::display::SystemFont::default_path, error);
    if (!font) {
        std::fprintf(stderr, "pixel: %s\n", error.c_str());
        return 1;
    }
    auto environment =
        bench::environment_on(root + "/many", std::make_unique<win16::display::OffscreenDriver>(
                                                  std::move(font), win16::gdi::Size{1024, 768}));
    auto& system = environment->user();

    std::vector<double> full, per_key;
    std::size_t entries = 0;
    HWND file_list = 0;
    Clock::time_point start;
    std::vector<std::function<void()>> steps = {
        bench::open_directory_window,
        bench::maximize_directory_window,
        [&] {
            file_list = GetDlgItem(bench::active_directory_window(), 12);
            entries = static_cast<std::size_t>(SendMessage(file_list, LB_GETCOUNT, 0, 0));
            SetFocus(file_list);
        },
    };
    // Each step starts a measure; the next idle, after the paints and the present, ends it.
    for (int i = 0; i < rounds; ++i) {
        steps.push_back([&] {
            start = Clock::now();
            system.painter().invalidate_screen(system.tree().desktop().rect);
        });
        steps.push_back([&, i] {
            full.push_back(seconds_since(start));
            start = Clock::now();
            system.queue().inject(win16::user::InputEvent{
                win16::user::KeyEvent{i % 40 < 20 ? UINT{VK_DOWN} : UINT{VK_UP}, 0, {}},
                system.clock().now()});
        });
        steps.push_back([&] { per_key.push_back(seconds_since(start)); });
    }
    bench::run_zelvan(*environment, std::move(steps));
    if (entries != static_cast<std::size_t>(files) || full.empty() || per_key.empty()) {
        std::fprintf(stderr, "pixel: the file list holds %zu of %d files\n", entries, files);
        return 1;
    }
    double key = bench::median(per_key), whole = bench::median(full);
    std::fprintf(stderr,
                 "pixel: 1024x768, a maximized directory window over %d files: a key %.3f ms, "
                 "the whole screen %.3f ms (medians of %d)\n",
                 files, key * 1e3, whole * 1e3, rounds);
    std::printf("figure pixel_offscreen_key_vs_full %.4f\n", key / whole);
    return 0;
}
