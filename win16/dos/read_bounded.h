// Reading what an open host file holds, whole, but never more than a limit: a device that
// never ends, or a file that grows while it is read, cannot take all the memory.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace win16::dos {

enum class ReadOutcome { complete, failed, too_long };

// Appends the bytes to `bytes` up to the end of the file; too_long as soon as they would
// pass `limit` bytes in all (errno holds the host's error after failed).
inline ReadOutcome read_bounded(int fd, std::size_t limit, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ReadOutcome::failed;
        if (got == 0)
            return ReadOutcome::complete;
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            return ReadOutcome::too_long;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace win16::dos
