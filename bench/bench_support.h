// What the disk benchmarks share: timing, medians, running a host command, and an
// environment whose C: is a given folder.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win16/boot/environment.h"
#include "win16/dos/disk.h"
#include "win16/user/driver.h"

extern char** environ;

namespace bench {

inline double seconds_of(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs a host command with its output thrown away; false when it did not succeed.
inline bool run_quietly(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the work in a child process, so that each measure starts from a fresh process, and
// reads its result (a plain value) back; false when the child did not hand one over.
template <class Result, class Work> bool in_child_process(Result& result, Work work) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Result r = work();
        ssize_t written = write(fds[1], &r, sizeof r);
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    ssize_t got = read(fds[0], &result, sizeof result);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == static_cast<ssize_t>(sizeof result) && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A folder of empty files f0000000.txt, f0000001.txt, ...
inline bool make_files(const std::string& folder, int files) {
    if (::mkdir(folder.c_str(), 0755) != 0)
        return false;
    char name[32];
    for (int i = 0; i < files; ++i) {
        std::snprintf(name, sizeof name, "/f%07d.txt", i);
        int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

// An environment whose only drive, C:, is the folder, on the display given (none: the
// disk only).
inline std::unique_ptr<win16::Environment>
environment_on(const std::string& folder, std::unique_ptr<win16::user::Driver> display = nullptr) {
    auto disk = win16::dos::Disk::create({win16::dos::DriveSpec{'C', folder}}, folder);
    if (!disk) {
        std::fprintf(stderr, "%s\n", disk.error().c_str());
        std::exit(2);
    }
    return std::make_unique<win16::Environment>(std::move(*disk), std::move(display));
}

inline const char* option(int argc, char** argv, const char* name, const char* fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == name)
            return argv[i + 1];
    }
    return fallback;
}

// What a measure against ls on a folder of many files starts from: --dir ROOT,
// --files N and --rounds N, the folder ROOT/many made, and the folder warm in the caches.
struct ManyFiles {
    std::string root;
    std::string folder;
    int files = 0;
    int rounds = 0;
    int exit_status = 0; // non-zero: the measure cannot start, and has said why
    double ls_seconds() const {
        return seconds_of([&] { run_quietly({"ls", folder}); });
    }
};

inline ManyFiles many_files(int argc, char** argv, const char* figure, const char* rounds_default) {
    ManyFiles m;
    m.root = option(argc, argv, "--dir", "");
    m.files = std::atoi(option(argc, argv, "--files", "100000"));
    m.rounds = std::atoi(option(argc, argv, "--rounds", rounds_default));
    if (m.root.empty() || m.files <= 0 || m.rounds <= 0) {
        std::fprintf(stderr, "usage: %s --dir FOLDER [--files 100000] [--rounds %s]\n", argv[0],
                     rounds_default);
        m.exit_status = 2;
        return m;
    }
    m.folder = m.root + "/many";
    if (!make_files(m.folder, m.files)) {
        std::fprintf(stderr, "%s: cannot make %d files in %s\n", figure, m.files, m.folder.c_str());
        m.exit_status = 1;
        return m;
    }
    // ls sorts by bytes in the C locale, as the listings do; the user's locale would only
    // make ls slower.
    setenv("LC_ALL", "C", 1);
    run_quietly({"ls", m.folder}); // warm the folder in the caches for both
    return m;
}

} // namespace bench
