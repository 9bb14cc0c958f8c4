// WinExec with host programs: what it finds through the disk, how the program starts
// (streams, folder, arguments, session) and what it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/headless.h"
#include "win16/dos/disk.h"
#include "win16/kernel/kernel.h"

namespace {

namespace fs = std::filesystem;
using win16::test::Headless;
using win16::test::TempDir;

// Remembers every launch the environment tells of.
struct Launches : win16::EventObserver {
    struct Call {
        std::string command_line;
        UINT show;
        UINT result;
    };
    std::vector<Call> calls;
    void on_launch(std::string_view command_line, UINT show, UINT result) override {
        calls.push_back({std::string(command_line), show, result});
    }
};

void make_executable(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
}

// A host program that writes down what it was given: its three standard streams, its
// folder, its first two arguments and its session, into "marker" where it starts.
constexpr const char* probe_script =
    "#!/bin/sh\n"
    "in=$(readlink /proc/$$/fd/0); out=$(readlink /proc/$$/fd/1); err=$(readlink /proc/$$/fd/2)\n"
    "printf '%s\\n' \"$in\" \"$out\" \"$err\" \"$(pwd -P)\" \"$1\" \"$2\" "
    "\"$(cut -d' ' -f6 /proc/$$/stat)\" > marker.tmp\n"
    "mv marker.tmp marker\n";

// The lines of a file once it is there; empty when it does not come within seconds.
std::vector<std::string> wait_for_lines(const fs::path& path) {
    for (int i = 0; i < 1000 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class WinExecHost : public ::testing::Test {
protected:
    WinExecHost() : made(make()), env(80, 25, {"C:=" + c.path().string()}) {
        env.environment().add_observer(&launches);
    }
    ~WinExecHost() override { env.environment().remove_observer(&launches); }
    bool make() {
        make_executable(c.file("BIN/probe.bat", probe_script));
        c.file("DOCS/readme.txt", "hello");
        c.file("BIN/notes.exe", "not a program");
        make_executable(c.file("BIN/fake.exe", "touch ran\n"));
        return true;
    }
    win16::dos::Disk& disk() { return env.environment().disk(); }
    TempDir c;
    bool made;
    Headless env;
    Launches launches;
};

TEST_F(WinExecHost, StartsTheProgramDetachedWithItsStreamsAwayFromTheTerminal) {
    ASSERT_EQ(disk().change_directory("C:\\DOCS"), win16::dos::DosError::none);
    UINT result = WinExec("C:\\BIN\\PROBE.BAT C:\\DOCS\\README.TXT -v", SW_SHOW);
    EXPECT_GE(result, 32u);

    // Nothing is left for this process to reap: no child, running or ended.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);

    std::vector<std::string> lines = wait_for_lines(c.path() / "DOCS" / "marker");
    ASSERT_EQ(lines.size(), 7u) << "the program wrote no marker in the current directory's folder";
    EXPECT_EQ(lines[0], "/dev/null");
    EXPECT_EQ(lines[1], "/dev/null");
    EXPECT_EQ(lines[2], "/dev/null");
    EXPECT_EQ(fs::path(lines[3]), fs::canonical(c.path() / "DOCS"));
    EXPECT_EQ(fs::path(lines[4]), c.path() / "DOCS" / "readme.txt")
        << "a DOS path becomes the host's";
    EXPECT_EQ(lines[5], "-v") << "anything else goes as written";
    EXPECT_NE(lines[6], std::to_string(getsid(0))) << "the program has a session of its own";

    ASSERT_EQ(launches.calls.size(), 1u);
    EXPECT_EQ(launches.calls[0].command_line, "C:\\BIN\\PROBE.BAT C:\\DOCS\\README.TXT -v");
    EXPECT_EQ(launches.calls[0].show, static_cast<UINT>(SW_SHOW));
    EXPECT_EQ(launches.calls[0].result, result);
}

TEST_F(WinExecHost, ABareNameIsTheCurrentDirectorysFile) {
    ASSERT_EQ(disk().change_directory("C:\\BIN"), win16::dos::DosError::none);
    EXPECT_GE(WinExec("probe.bat", SW_SHOW), 32u);
    EXPECT_EQ(wait_for_lines(c.path() / "BIN" / "marker").size(), 7u);

    ASSERT_EQ(disk().change_directory("C:\\DOCS"), win16::dos::DosError::none);
    EXPECT_EQ(WinExec("probe.bat", SW_SHOW), 2u) << "not in C:\\DOCS, nor in the Windows directory";
}

TEST_F(WinExecHost, WhatCannotStartGivesTheErrorNumber) {
    ASSERT_EQ(disk().change_directory("C:\\BIN"), win16::dos::DosError::none);
    struct Case {
        const char* command_line;
        UINT error;
    };
    const Case cases[] = {
        {"nothere.exe", 2},
        {"C:\\NODIR\\x.exe", 3},
        {"Q:\\x.exe", 3},
        {"..\\..\\x.exe", 3},
        {"bad*name.exe", 2},
        {"C:\\DOCS", 2},   // a directory runs nothing
        {"notes.exe", 11}, // not marked executable
        {"C:\\DOCS\\README.TXT", 11},
        {"fake.exe", 11}, // executable, but no program: never handed to a shell
        {"", 2},
        {"   ", 2},
    };
    for (const Case& k : cases)
        EXPECT_EQ(WinExec(k.command_line, SW_SHOW), k.error) << k.command_line;
    EXPECT_EQ(WinExec(nullptr, SW_SHOW), 2u);
    EXPECT_FALSE(fs::exists(c.path() / "BIN" / "ran"));
    ASSERT_EQ(launches.calls.size(), std::size(cases) + 1) << "every call is told";
    EXPECT_EQ(launches.calls[6].command_line, "notes.exe");
    EXPECT_EQ(launches.calls[6].result, 11u);
    EXPECT_EQ(launches.calls.back().command_line, "");
}

} // namespace
