/*
 * Runs a pseudo terminal whose controller side is drained by a thread into a buffer, so that the
 * bytes a display writes can be collected and counted. take_output sends a mark down the same path
 * and waits for the thread to deliver it, which separates finished output from what follows. The
 * buffer and the end flag are shared under one mutex, with a condition variable to announce
 * changes. RecordedTty puts a driver on the terminal side and measures what its calls write.
 */
#include "win16/display/tty/tty_recorder.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace win16::display {

namespace {

// Sent behind the display's output to learn that all of it has arrived: an application
// program command, which no display sends.
constexpr std::string_view end_mark = "\x1b_recorder-mark\x1b\\";

// Carries on after short writes and interruptions; other failures end it silently, with the rest
// unsent.
void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

std::unique_ptr<PtyRecorder> PtyRecorder::open(int columns, int rows, std::string& error) {
    int controller = -1;
    int terminal = -1;
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (::openpty(&controller, &terminal, nullptr, nullptr, &size) != 0) {
        error = std::string("no pseudo terminal: ") + std::strerror(errno);
        return nullptr;
    }
    int stop[2];
    if (::pipe2(stop, O_CLOEXEC) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        ::close(controller);
        ::close(terminal);
        return nullptr;
    }
    ::fcntl(controller, F_SETFD, FD_CLOEXEC);
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    // From here the recorder owns the four descriptors; on the earlier failure paths they are
    // closed by hand.
    return std::unique_ptr<PtyRecorder>(new PtyRecorder(controller, terminal, stop[0], stop[1]));
}

// The thread starts in the initializer list and uses the mutex, the condition and the buffer at
// once, so reader_ has to stay the last member declared.
PtyRecorder::PtyRecorder(int controller_fd, int terminal_fd, int stop_fd_read, int stop_fd_write)
    : controller_fd_(controller_fd), terminal_fd_(terminal_fd), stop_read_(stop_fd_read),
      stop_write_(stop_fd_write), reader_([this] { read_loop(); }) {}

PtyRecorder::~PtyRecorder() {
    // The byte wakes the thread from a poll without timeout. It must be joined before the
    // descriptors close, or it could read from a number already reused.
    write_all(stop_write_, "x");
    reader_.join();
    ::close(stop_read_);
    ::close(stop_write_);
    ::close(terminal_fd_);
    ::close(controller_fd_);
}

void PtyRecorder::read_loop() {
    // Drained all the time: a pseudo terminal holds only a few kilobytes, and a display
    // that writes a whole screen would block on a full one.
    char buffer[8192];
    for (;;) {
        pollfd fds[2] = {{controller_fd_, POLLIN, 0}, {stop_read_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Tested before the terminal, so a stop wins over output still waiting.
        if (fds[1].revents != 0)
            break;
        ssize_t n = ::read(controller_fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Taken only after the read, which may block; holding it there would shut take_output out.
        std::lock_guard lock(mutex_);
        received_.append(buffer, static_cast<std::size_t>(n));
        arrived_.notify_all();
    }
    std::lock_guard lock(mutex_);
    // Lets a waiting take_output return when no mark can arrive any more.
    ended_ = true;
    arrived_.notify_all();
}

void PtyRecorder::type(std::string_view bytes) const { write_all(controller_fd_, bytes); }

void PtyRecorder::set_size(int columns, int rows) const {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ::ioctl(controller_fd_, TIOCSWINSZ, &size);
}

std::string PtyRecorder::take_output() {
    // Written before the lock is taken: on a full terminal this write waits for the reader, and
    // the reader needs the mutex to go on.
    write_all(terminal_fd_, end_mark);
    std::unique_lock lock(mutex_);
    std::size_t at = std::string::npos;
    arrived_.wait(lock, [&] {
        // The mark may arrive split over two reads, so the whole buffer is searched, not just the
        // newest piece.
        at = received_.find(end_mark);
        return at != std::string::npos || ended_;
    });
    if (at == std::string::npos)
        return std::exchange(received_, {});
    std::string out = received_.substr(0, at);
    // The mark goes too, and bytes behind it stay for the next call: "abc", mark, "d" returns
    // "abc" and keeps "d".
    received_.erase(0, at + end_mark.size());
    return out;
}

RecordedTty RecordedTty::open(int columns, int rows, std::string& error, TtyOptions options) {
    RecordedTty out;
    out.pty = PtyRecorder::open(columns, rows, error);
    if (!out.pty)
        return out;
    options.input_fd = out.pty->terminal_fd();
    options.output_fd = out.pty->terminal_fd();
    if (options.terminal_type.empty())
        options.terminal_type = "xterm-256color";
    if (options.character_type.empty())
        options.character_type = "C.UTF-8";
    TtyDriver::Opened opened = TtyDriver::open(std::move(options));
    if (!opened.driver) {
        error = opened.error;
        // Dropped so that a failed open leaves both members empty.
        out.pty.reset();
        return out;
    }
    out.driver = std::move(opened.driver);
    // Discards the opening sequences, which would otherwise count towards the first measurement.
    out.pty->take_output();
    return out;
}

// Counts everything since the last take, so earlier output not yet taken is included.
std::size_t RecordedTty::bytes_for_present() {
    driver->present();
    return pty->take_output().size();
}

std::size_t RecordedTty::bytes_for_redraw() {
    driver->redraw();
    return bytes_for_present();
}

} // namespace win16::display
