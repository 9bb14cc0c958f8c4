// open_100k_vs_ls and open_100k_rss_mb: command 101 on a folder of 100,000 files, until both
// lists are filled and drawn, against a sorted ls of the folder; and the program's peak
// resident memory. Each round runs in a fresh process, so each starts cold in the
// environment and its peak memory is its own.
//
//   zelvan_open_bench --dir FOLDER [--files 100000] [--rounds 5]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "bench/bench_support.h"
#include "bench/zelvan_bench_support.h"
#include "win16/display/headless/headless_driver.h"

namespace {

struct Round {
    double seconds = 0;
    double peak_mb = 0;
    long entries = 0;
};

double peak_resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

Round one_round(const std::string& root) {
    auto environment =
        bench::environment_on(root, std::make_unique<win16::display::HeadlessDriver>(80, 25));
    dos_chdir("C:\\MANY");
    Round round;
    std::chrono::steady_clock::time_point start;
    bench::run_zelvan(
        *environment,
        {
            [&] {
                start = std::chrono::steady_clock::now();
                SendMessage(bench::Steps::frame(), WM_COMMAND, 101, 0);
            },
            [&] {
                // Idle again: both lists are filled and everything is drawn.
                round.seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                round.entries = SendMessage(GetDlgItem(bench::active_directory_window(), 12),
                                            LB_GETCOUNT, 0, 0);
            },
        });
    round.peak_mb = peak_resident_mb();
    return round;
}

// Runs a round in a child process and reads its result back.
bool measure(const std::string& root, Round& round) {
    return bench::in_child_process(round, [&] { return one_round(root); });
}

} // namespace

int main(int argc, char** argv) {
    bench::ManyFiles many = bench::many_files(argc, argv, "open_100k", "5");
    if (many.exit_status != 0)
        return many.exit_status;
    const std::string& root = many.root;
    const int files = many.files;
    const int rounds = many.rounds;
    std::vector<double> open_times, ls_times, peaks;
    for (int i = 0; i < rounds; ++i) {
        Round round;
        if (!measure(root, round) || round.entries != files) {
            std::fprintf(stderr, "open_100k: a round failed (%ld entries)\n", round.entries);
            return 1;
        }
        open_times.push_back(round.seconds);
        peaks.push_back(round.peak_mb);
        ls_times.push_back(many.ls_seconds());
    }
    double open = bench::median(open_times), ls = bench::median(ls_times);
    std::fprintf(stderr, "open_100k: command 101 until drawn %.1f ms, ls %.1f ms (medians of %d)\n",
                 open * 1000, ls * 1000, rounds);
    std::printf("figure open_100k_vs_ls %.2f\n", open / ls);
    std::printf("figure open_100k_rss_mb %.1f\n", *std::max_element(peaks.begin(), peaks.end()));
    return 0;
}
