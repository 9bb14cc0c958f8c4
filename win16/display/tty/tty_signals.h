// The signals that concern a terminal program: a resize, a request to end (SIGINT,
// SIGTERM, SIGHUP) and a crash. Handlers only note a signal on a pipe that the input loop
// polls; a crash gives the terminal back before the process dies.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <termios.h>

namespace win16::display::tty {

class SignalWatch {
public:
    // Installs the handlers. Only one watch can be installed at a time: the handlers are
    // the process's. Nothing, with the reason in error, when that fails.
    static std::unique_ptr<SignalWatch> install(std::string& error);
    // Puts the handlers that were there before back.
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Readable when a signal has come.
    int fd() const { return read_fd_; }

    struct Pending {
        bool resized = false;
        bool end = false; // SIGINT, SIGTERM or SIGHUP
    };
    // The signals that came since the last call.
    Pending take();
    // The signal (SIGINT, SIGTERM or SIGHUP) that first asked the program to end; 0 while
    // none has.
    int end_signal() const;

    // What gives the terminal back if the process dies of a signal first: bytes to write
    // to it and, when it is a terminal, the modes to set on it. A second request to end
    // that comes before the first was acted on does the same and ends the process.
    void arm(int fd, std::string_view bytes, const termios* modes);
    // The terminal has been given back by the normal road.
    void disarm();

private:
    SignalWatch(int read_fd, int write_fd) : read_fd_(read_fd), write_fd_(write_fd) {}

    int read_fd_;
    int write_fd_;
};

} // namespace win16::display::tty
