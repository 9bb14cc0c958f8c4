// Host conditions a test sets for a while and puts back: a limit on the size of the files
// the process writes, and the entries of a folder as the host has them.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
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

// The names a host folder holds, hidden ones too, sorted.
inline std::vector<std::string> host_entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace win16::test
