// Host conditions a test sets for a while and puts back: a limit on the size of the files
// the process writes, root's power over permissions; and what a folder or a file holds, as
// the host has it.
#pragma once

#include <dirent.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace win16::test {

// Writes past `bytes` into any file fail with EFBIG while this lives (SIGXFSZ is ignored,
// so the process goes on); the limit and the signal's handling are put back after.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ignoring_ = ::sigaction(SIGXFSZ, &ignore, &old_action_) == 0;
        if (ignoring_ && ::getrlimit(RLIMIT_FSIZE, &old_limit_) == 0) {
            rlimit limit = old_limit_;
            limit.rlim_cur = std::min(bytes, old_limit_.rlim_max);
            limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit() {
        if (limited_)
            ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        if (ignoring_)
            ::sigaction(SIGXFSZ, &old_action_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool ok() const { return limited_; }

private:
    struct sigaction old_action_ {};
    rlimit old_limit_{};
    bool ignoring_ = false;
    bool limited_ = false;
};

// While this lives, the calling thread cannot read or search past the host's permissions
// (CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH are out of its effective set), so root meets a
// folder's mode as any other user does; put back after. For other users it changes nothing.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        for (unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            dropped[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ::syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~WithoutPermissionOverride() {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

    bool ok() const { return dropped_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// Whether the host lets this process list a folder.
inline bool host_lists(const std::filesystem::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    ::closedir(dir);
    return true;
}

// The names a host folder holds, hidden ones too, sorted.
inline std::vector<std::string> host_entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file's bytes; "<missing>" when there is no such file.
inline std::string host_contents(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        return "<missing>";
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace win16::test
