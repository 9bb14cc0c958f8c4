#include "win16/kernel/host_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "win16/dos/unique_fd.h"
#include "win16/kernel/exec_errors.h"

extern char** environ;

namespace win16::kernel {

namespace {

using dos::UniqueFd;

// What the host's refusal to start a program means in the platform's numbers.
UINT exec_error_of(int error) {
    switch (error) {
    case ENOENT: // the program, or the interpreter its first line names, is not there
        return exec_error::file_not_found;
    case ENOTDIR: return exec_error::path_not_found;
    case ENOMEM:
    case EAGAIN:
    case E2BIG:
    case EMFILE:
    case ENFILE: return exec_error::insufficient_memory;
    default: // EACCES, ENOEXEC, ETXTBSY, ELOOP...
        return exec_error::not_executable;
    }
}

// In a forked child: only calls that are safe there. Tells the parent the error number
// through the pipe and ends.
[[noreturn]] void report_and_exit(int report_fd, UINT error) {
    ssize_t ignored = ::write(report_fd, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

// The program's own process: streams on /dev/null, nothing inherited that it did not ask
// for (descriptors, ignored or blocked signals), then the program itself.
[[noreturn]] void become_program(char* const argv[], const char* directory, int report_fd,
                                 int descriptor_limit) {
    // Where the parent runs without standard streams the pipe may sit on one of them.
    if (report_fd <= 2)
        report_fd = ::fcntl(report_fd, F_DUPFD_CLOEXEC, 3);
    int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd < 0)
        report_and_exit(report_fd, exec_error::insufficient_memory);
    for (int fd = 0; fd <= 2; ++fd) {
        if (::dup2(null_fd, fd) < 0)
            report_and_exit(report_fd, exec_error::insufficient_memory);
    }
    if (null_fd > 2)
        ::close(null_fd);
    // Every descriptor of the environment (the terminal, open files) closes at exec, as
    // the report pipe does.
    bool marked = false;
#ifdef CLOSE_RANGE_CLOEXEC
    marked = ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0;
#endif
    for (int fd = 3; !marked && fd < descriptor_limit; ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig)
        ::sigaction(sig, &default_action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::chdir(directory) != 0)
        report_and_exit(report_fd, exec_error::path_not_found);
    ::execve(argv[0], argv, environ);
    report_and_exit(report_fd, exec_error_of(errno));
}

} // namespace

std::optional<UINT> start_host_program(const HostProgram& program) {
    struct stat st {};
    if (::stat(program.path.c_str(), &st) != 0)
        return errno == ENOTDIR ? exec_error::path_not_found : exec_error::file_not_found;
    if (S_ISDIR(st.st_mode))
        return exec_error::file_not_found;
    if (!S_ISREG(st.st_mode) || ::access(program.path.c_str(), X_OK) != 0)
        return exec_error::not_executable;

    // Everything the children need is made before the fork: after it only async-signal-safe
    // calls are allowed.
    std::vector<std::string> words;
    words.reserve(program.arguments.size() + 1);
    words.push_back(program.path);
    words.insert(words.end(), program.arguments.begin(), program.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    long open_max = ::sysconf(_SC_OPEN_MAX);
    int descriptor_limit = open_max < 0 || open_max > 65536 ? 65536 : static_cast<int>(open_max);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return exec_error::insufficient_memory;
    UniqueFd read_end(fds[0]);
    UniqueFd write_end(fds[1]);

    // Two forks: the first child starts a session of its own (away from the terminal's
    // signals) and forks the program, then ends at once, so it is reaped here right away
    // and the program, orphaned, is the host's init to reap. Signals wait until the
    // children have let go of the environment's handlers.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, &previous);
    pid_t middle = ::fork();
    if (middle != 0)
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (middle < 0)
        return exec_error::insufficient_memory;
    if (middle == 0) {
        ::setsid();
        pid_t child = ::fork();
        if (child < 0)
            report_and_exit(write_end.get(), exec_error::insufficient_memory);
        if (child > 0)
            ::_exit(0);
        become_program(argv.data(), program.directory.c_str(), write_end.get(), descriptor_limit);
    }
    write_end.close();
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }

    // The pipe closes without a word when the program's exec succeeded.
    UINT error = 0;
    ssize_t got;
    do {
        got = ::read(read_end.get(), &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    if (got == 0)
        return std::nullopt;
    if (got != static_cast<ssize_t>(sizeof error) || error >= exec_error::first_instance)
        return exec_error::insufficient_memory;
    return error;
}

} // namespace win16::kernel
