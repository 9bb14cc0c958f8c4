// A pseudo terminal that records what a terminal display writes to it, for tests and for
// the byte counts of the benchmarks. Nothing interprets the output: it is kept as bytes.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "win16/display/tty/tty_driver.h"

namespace win16::display {

class PtyRecorder {
public:
    // A pseudo terminal of the size given; nothing, with the reason in error, where the
    // system has none to give.
    static std::unique_ptr<PtyRecorder> open(int columns, int rows, std::string& error);
    ~PtyRecorder();
    PtyRecorder(const PtyRecorder&) = delete;
    PtyRecorder& operator=(const PtyRecorder&) = delete;

    // The terminal side, for the display to read and write.
    int terminal_fd() const { return terminal_fd_; }
    // Sends bytes as if typed at the terminal.
    void type(std::string_view bytes) const;
    // Changes the terminal's size (a display learns of it from SIGWINCH).
    void set_size(int columns, int rows) const;
    // Everything written to the terminal since the last call. Pre: the writes are done
    // (they are once present() has returned): a mark sent after them shows when all of
    // it has arrived.
    std::string take_output();

private:
    PtyRecorder(int controller_fd, int terminal_fd, int stop_fd_read, int stop_fd_write);
    void read_loop();

    int controller_fd_;
    int terminal_fd_;
    int stop_read_;
    int stop_write_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string received_;
    bool ended_ = false;
    std::thread reader_;
};

// A terminal display on a recorder: the harness of the byte counts. The lead's screens
// are drawn on driver's canvas (or its grid), then bytes_for_present() says what showing
// them cost.
struct RecordedTty {
    std::unique_ptr<PtyRecorder> pty;
    std::unique_ptr<TtyDriver> driver;

    // A display of the size given on a fresh pseudo terminal, its opening output taken;
    // empty members and the reason in error when either cannot be made. The options'
    // descriptors are the pseudo terminal's; its type is xterm-256color and its character
    // set UTF-8 unless given.
    static RecordedTty open(int columns, int rows, std::string& error, TtyOptions options = {});
    // The bytes one present() writes.
    std::size_t bytes_for_present();
    // The bytes a full repaint writes: the terminal cleared, then every cell.
    std::size_t bytes_for_redraw();
};

} // namespace win16::display
