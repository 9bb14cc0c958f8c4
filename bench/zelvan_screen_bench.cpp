// redraw_bytes_per_key and full_redraw_bytes: what the terminal display writes for Zelvan's
// own screen at 200x50 — a maximized directory window on a folder whose file list is full —
// for one cursor-down keystroke in that list, and for a full repaint.
//
//   zelvan_screen_bench --dir FOLDER
#include <cstdio>

#include "bench/bench_support.h"
#include "bench/zelvan_bench_support.h"
#include "win16/display/tty/tty_recorder.h"

namespace {

// Counts the bytes the terminal driver writes by giving it a recorded pseudo-terminal and emptying
// that before and after each action. The steps open and maximize a directory window, measure a
// full redraw within one step, then measure a key across two. main keeps a plain pointer to the
// driver for the redraw, while the environment holds the driver itself.
constexpr int columns = 200;
constexpr int rows = 50;
constexpr int files = 2000;

} // namespace

int main(int argc, char** argv) {
    std::string root = bench::option(argc, argv, "--dir", "");
    if (root.empty()) {
        std::fprintf(stderr, "usage: %s --dir FOLDER\n", argv[0]);
        return 2;
    }
    if (!bench::make_files(root + "/many", files)) {
        std::fprintf(stderr, "redraw: cannot make the files in %s\n", root.c_str());
        return 1;
    }
    std::string error;
    auto tty = win16::display::RecordedTty::open(columns, rows, error);
    if (!tty.driver) {
        std::fprintf(stderr, "redraw: no terminal to draw on: %s\n", error.c_str());
        return 1;
    }
    auto disk = win16::dos::Disk::create({win16::dos::DriveSpec{'C', root}}, root + "/many");
    if (!disk) {
        std::fprintf(stderr, "%s\n", disk.error().c_str());
        return 1;
    }
    // Taken before the move below, which leaves tty.driver empty.
    win16::display::TtyDriver* display = tty.driver.get();
    win16::Environment environment(std::move(*disk), std::move(tty.driver));

    std::size_t full = 0, per_key = 0, entries = 0;
    HWND file_list = 0;
    bench::run_zelvan(
        environment,
        {
            bench::open_directory_window,
            bench::maximize_directory_window,
            [&] {
                file_list = GetDlgItem(bench::active_directory_window(), 12);
                entries = static_cast<std::size_t>(SendMessage(file_list, LB_GETCOUNT, 0, 0));
                // Throws away what opening and maximizing wrote, so that the next take_output
                // holds the full redraw alone.
                tty.pty->take_output();
                display->redraw();
                display->present();
                full = tty.pty->take_output().size();
                // Comes after the full count, so what the focus change draws is not in it; the
                // next step drops those bytes before its key.
                SetFocus(file_list);
            },
            [&] {
                tty.pty->take_output();
                // This only queues the key. The program handles it and draws after the step
                // returns, so the bytes are counted in the step that follows.
                environment.user().queue().inject(win16::user::InputEvent{
                    win16::user::KeyEvent{VK_DOWN, 0, {}}, environment.user().clock().now()});
            },
            [&] { per_key = tty.pty->take_output().size(); },
        });
    display->close();
    // With another number of entries the screen would not be the one the figures stand for, so
    // none are printed.
    if (entries != static_cast<std::size_t>(files)) {
        std::fprintf(stderr, "redraw: the file list holds %zu of %d files\n", entries, files);
        return 1;
    }
    std::fprintf(stderr, "redraw: %dx%d, a maximized directory window over %d files\n", columns,
                 rows, files);
    std::printf("figure redraw_bytes_per_key %zu\n", per_key);
    std::printf("figure full_redraw_bytes %zu\n", full);
    return 0;
}
