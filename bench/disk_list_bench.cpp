// list_vs_ls: a folder of many files listed through find-first and find-next with the
// file list's attributes (hidden and system), against a sorted ls of the same folder.
// Each listing starts from a fresh disk, so no folder map is kept from the one before.
// Also dir_fill_vs_ls: the same folder through the whole-listing call the list boxes use,
// which gives names and kinds only.
//
//   disk_list_bench --dir FOLDER [--files 100000] [--rounds 7]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <msdos.h>

#include <cstdio>

#include "bench/bench_support.h"

namespace {

std::size_t find_all(const std::string& root) {
    auto environment = bench::environment_on(root);
    std::size_t count = 0;
    DOSFIND find{};
    for (unsigned r = dos_findfirst("C:\\MANY\\*.*", DOS_A_HIDDEN | DOS_A_SYSTEM, &find); r == 0;
         r = dos_findnext(&find))
        ++count;
    return count;
}

std::size_t fill_all(const std::string& root) {
    auto environment = bench::environment_on(root);
    auto entries = environment->disk().list("C:\\MANY\\*.*", DOS_A_HIDDEN | DOS_A_SYSTEM,
                                            win16::dos::ListDetail::names_and_kinds);
    return entries ? entries->size() : 0;
}

} // namespace

int main(int argc, char** argv) {
    bench::ManyFiles many = bench::many_files(argc, argv, "list_vs_ls", "7");
    if (many.exit_status != 0)
        return many.exit_status;
    const std::string& root = many.root;
    const int files = many.files;
    const int rounds = many.rounds;

    std::vector<double> find_times, fill_times, ls_times;
    for (int round = 0; round < rounds; ++round) {
        std::size_t found = 0, filled = 0;
        find_times.push_back(bench::seconds_of([&] { found = find_all(root); }));
        ls_times.push_back(many.ls_seconds());
        fill_times.push_back(bench::seconds_of([&] { filled = fill_all(root); }));
        if (found != static_cast<std::size_t>(files) || filled != found) {
            std::fprintf(stderr, "list_vs_ls: listed %zu and %zu of %d files\n", found, filled,
                         files);
            return 1;
        }
    }
    double find = bench::median(find_times), fill = bench::median(fill_times),
           ls = bench::median(ls_times);
    std::fprintf(stderr,
                 "list_vs_ls: %d files, %d rounds: find-first/next %.1f ms, whole listing "
                 "(names and kinds) %.1f ms, ls %.1f ms (medians)\n",
                 files, rounds, find * 1000, fill * 1000, ls * 1000);
    std::printf("figure list_vs_ls %.2f\n", find / ls);
    std::printf("figure dir_fill_vs_ls %.2f\n", fill / ls);
    return 0;
}
