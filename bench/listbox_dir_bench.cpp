// lbdir_100k_vs_ls: LB_DIR with the file list's attributes (hidden and system) of a folder
// of many files into a sorted multiple-selection list box, against a sorted ls of the same
// folder. Each fill starts from a fresh environment, so no folder map is kept.
//
//   listbox_dir_bench --dir FOLDER [--files 100000] [--rounds 7]
#include <msdos.h>
#include <windows.h>

#include <cstdio>

#include "bench/bench_support.h"
#include "win16/display/headless/headless_driver.h"
#include "win16/kernel/kernel.h"

namespace {

// Returns the seconds LB_DIR took and the entries it gave.
double fill(const std::string& root, LRESULT& count) {
    auto environment =
        bench::environment_on(root, std::make_unique<win16::display::HeadlessDriver>(80, 25));
    HINSTANCE instance = environment->kernel().start_instance("BENCH", nullptr);
    dos_chdir("C:\\MANY");
    HWND host = CreateWindow("static", "host", WS_POPUP, 0, 0, 640, 400, 0, 0, instance, nullptr);
    HWND list = CreateWindow("listbox", nullptr,
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | LBS_NOTIFY |
                                 LBS_SORT | LBS_MULTIPLESEL | LBS_MULTICOLUMN,
                             0, 0, 640, 400, host, 0, instance, nullptr);
    double seconds = bench::seconds_of([&] {
        SendMessage(list, LB_DIR, DDL_HIDDEN | DDL_SYSTEM, reinterpret_cast<LPARAM>("*.*"));
    });
    count = SendMessage(list, LB_GETCOUNT, 0, 0);
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    bench::ManyFiles many = bench::many_files(argc, argv, "lbdir_100k_vs_ls", "7");
    if (many.exit_status != 0)
        return many.exit_status;
    const std::string& root = many.root;
    const int files = many.files;
    const int rounds = many.rounds;
    std::vector<double> fill_times, ls_times;
    for (int round = 0; round < rounds; ++round) {
        LRESULT count = 0;
        fill_times.push_back(fill(root, count));
        ls_times.push_back(many.ls_seconds());
        if (count != files) {
            std::fprintf(stderr, "lbdir_100k_vs_ls: the list holds %ld of %d files\n",
                         static_cast<long>(count), files);
            return 1;
        }
    }
    double f = bench::median(fill_times), l = bench::median(ls_times);
    std::fprintf(stderr, "lbdir_100k_vs_ls: LB_DIR %.1f ms, ls %.1f ms (medians of %d)\n", f * 1000,
                 l * 1000, rounds);
    std::printf("figure lbdir_100k_vs_ls %.2f\n", f / l);
    return 0;
}
