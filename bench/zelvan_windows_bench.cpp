// windows_1000_vs_100: the time to open 1,000 directory windows, one after the other, each
// drawn before the next opens, over ten times the time to open 100. Opening a window costs
// the same however many are open when the figure is 1; it grows with their number when
// the figure grows. Each count runs in a fresh process, a few rounds of each.
//
//   zelvan_windows_bench --dir FOLDER [--rounds 3]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "bench/bench_support.h"
#include "bench/zelvan_bench_support.h"
#include "win16/display/headless/headless_driver.h"

namespace {

double open_windows(const std::string& root, int count) {
    auto environment =
        bench::environment_on(root, std::make_unique<win16::display::HeadlessDriver>(80, 25));
    std::chrono::steady_clock::time_point start;
    double seconds = 0;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] { start = std::chrono::steady_clock::now(); });
    for (int i = 0; i < count; ++i)
        steps.push_back([] { SendMessage(bench::Steps::frame(), WM_COMMAND, 101, 0); });
    // Idle again after the last one: every window is open and drawn.
    steps.push_back([&] {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    bench::run_zelvan(*environment, std::move(steps));
    return seconds;
}

// One count in a child process, so that each starts from a fresh environment.
bool measure(const std::string& root, int count, double& seconds) {
    return bench::in_child_process(seconds, [&] { return open_windows(root, count); }) &&
           seconds > 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string root = bench::option(argc, argv, "--dir", "");
    int rounds = std::atoi(bench::option(argc, argv, "--rounds", "3"));
    if (root.empty() || rounds <= 0) {
        std::fprintf(stderr, "usage: %s --dir FOLDER [--rounds 3]\n", argv[0]);
        return 2;
    }
    if (!bench::make_files(root + "/few", 20)) {
        std::fprintf(stderr, "windows_1000_vs_100: cannot make files in %s\n", root.c_str());
        return 1;
    }
    std::vector<double> ratios;
    for (int i = 0; i < rounds; ++i) {
        double hundred = 0, thousand = 0;
        if (!measure(root, 100, hundred) || !measure(root, 1000, thousand)) {
            std::fprintf(stderr, "windows_1000_vs_100: a round failed\n");
            return 1;
        }
        std::fprintf(stderr, "windows_1000_vs_100: 100 windows %.1f ms, 1000 windows %.1f ms\n",
                     hundred * 1000, thousand * 1000);
        ratios.push_back(thousand / (10 * hundred));
    }
    std::sort(ratios.begin(), ratios.end());
    std::fprintf(stderr, "windows_1000_vs_100: min %.2f, median %.2f, max %.2f of %d rounds\n",
                 ratios.front(), bench::median(ratios), ratios.back(), rounds);
    std::printf("figure windows_1000_vs_100 %.2f\n", bench::median(ratios));
    return 0;
}
