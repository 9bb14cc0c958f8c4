#include "win16/display/tty/tty_signals.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace win16::display::tty {

namespace {

// A signal handler can reach nothing but globals, so what the handlers need lives here:
// the wake-up pipe, and what gives the terminal back after a crash. The restore data is
// written only while disarmed and read only while armed; the flags are lock-free atomics,
// which are safe to touch from a handler.
struct Restore {
    int fd = -1;
    bool has_modes = false;
    termios modes{};
    std::array<char, 1024> bytes{};
    std::size_t length = 0;
};

Restore g_restore;
std::atomic<bool> g_armed{false};
std::atomic<int> g_wake_fd{-1};
std::atomic<bool> g_end_requested{false};
std::atomic<int> g_end_signal{0}; // the signal of the first request to end
std::atomic<bool> g_installed{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 4> watched = {SIGWINCH, SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 6> fatal = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
std::array<struct sigaction, watched.size() + fatal.size()> g_previous{};

// Everything below runs inside signal handlers: only async-signal-safe calls.

void restore_terminal() {
    if (!g_armed.exchange(false))
        return;
    const char* p = g_restore.bytes.data();
    std::size_t left = g_restore.length;
    while (left > 0) {
        ssize_t n = ::write(g_restore.fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (g_restore.has_modes)
        ::tcsetattr(g_restore.fd, TCSANOW, &g_restore.modes);
}

const struct sigaction* previous_action(int signal) {
    for (std::size_t i = 0; i < watched.size(); ++i) {
        if (watched[i] == signal)
            return &g_previous[i];
    }
    for (std::size_t i = 0; i < fatal.size(); ++i) {
        if (fatal[i] == signal)
            return &g_previous[watched.size() + i];
    }
    return nullptr;
}

void wake(int signal) {
    int fd = g_wake_fd.load();
    if (fd < 0)
        return;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a wake-up; losing this one loses nothing.
    [[maybe_unused]] ssize_t n = ::write(fd, &byte, 1);
}

void on_resize(int signal) {
    const int saved = errno;
    wake(signal);
    errno = saved;
}

void on_end_request(int signal) {
    const int saved = errno;
    if (g_end_requested.exchange(true)) {
        // The first request was not acted on (the program is busy or stuck): end now.
        restore_terminal();
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        ::sigaction(signal, &fallback, nullptr);
        ::raise(signal);
    } else {
        g_end_signal.store(signal);
        wake(signal);
    }
    errno = saved;
}

void on_fatal(int signal, siginfo_t* info, void*) {
    restore_terminal();
    // Hand the signal to whoever had it before (the default action, or a sanitizer's
    // report), so that the process dies as it would have.
    struct sigaction before = *previous_action(signal);
    if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_IGN)
        before.sa_handler = SIG_DFL;
    ::sigaction(signal, &before, nullptr);
    // A fault comes again when the handler returns; a sent signal has to be sent again.
    if (info == nullptr || info->si_code <= 0)
        ::raise(signal);
}

} // namespace

std::unique_ptr<SignalWatch> SignalWatch::install(std::string& error) {
    if (g_installed.exchange(true)) {
        error = "another terminal display is already open in this process";
        return nullptr;
    }
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = std::string("cannot make the signal pipe: ") + std::strerror(errno);
        g_installed = false;
        return nullptr;
    }
    std::unique_ptr<SignalWatch> watch(new SignalWatch(fds[0], fds[1]));
    g_end_requested = false;
    g_armed = false;
    g_wake_fd = fds[1];

    std::size_t slot = 0;
    for (int signal : watched) {
        struct sigaction action {};
        action.sa_handler = signal == SIGWINCH ? on_resize : on_end_request;
        sigemptyset(&action.sa_mask);
        // A resize must not break a copy's read or write; a request to end must, so that a
        // read that waits (a pipe-like file, a stuck file system) gives way to it.
        action.sa_flags = signal == SIGWINCH ? SA_RESTART : 0;
        ::sigaction(signal, &action, &g_previous[slot++]);
    }
    for (int signal : fatal) {
        struct sigaction action {};
        action.sa_sigaction = on_fatal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        ::sigaction(signal, &action, &g_previous[slot++]);
    }
    return watch;
}

SignalWatch::~SignalWatch() {
    disarm();
    std::size_t slot = 0;
    for (int signal : watched)
        ::sigaction(signal, &g_previous[slot++], nullptr);
    for (int signal : fatal)
        ::sigaction(signal, &g_previous[slot++], nullptr);
    g_wake_fd = -1;
    ::close(read_fd_);
    ::close(write_fd_);
    g_installed = false;
}

SignalWatch::Pending SignalWatch::take() {
    Pending pending;
    unsigned char bytes[64];
    for (;;) {
        ssize_t n = ::read(read_fd_, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            if (bytes[i] == SIGWINCH)
                pending.resized = true;
            else
                pending.end = true;
        }
    }
    return pending;
}

void SignalWatch::arm(int fd, std::string_view bytes, const termios* modes) {
    g_armed = false;
    g_restore.fd = fd;
    g_restore.length = std::min(bytes.size(), g_restore.bytes.size());
    std::copy_n(bytes.begin(), g_restore.length, g_restore.bytes.begin());
    g_restore.has_modes = modes != nullptr;
    if (modes != nullptr)
        g_restore.modes = *modes;
    g_armed = true;
}

void SignalWatch::disarm() { g_armed = false; }

int SignalWatch::end_signal() const { return g_end_signal.load(); }

} // namespace win16::display::tty
