/*
 * Reads a whole script into memory under a size limit, and writes a transcript through a
 * descriptor that stays open for the run. Failures come back as messages built from errno.
 */
#include "win16/boot/script_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "win16/dos/read_bounded.h"

namespace win16::boot {

namespace {

// Reads errno, so call it right after the failed call, before another one can change it.
std::string because(const std::string& what) { return what + ": " + std::strerror(errno); }

} // namespace

dos::Expected<std::string, std::string> read_script(const std::string& path, std::size_t limit) {
    dos::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return dos::failure(because("cannot read the script " + path));
    std::string text;
    switch (dos::read_bounded(fd.get(), limit, text)) {
    case dos::ReadOutcome::complete: return text;
    case dos::ReadOutcome::too_long:
        // The shift turns bytes into MiB: the default limit, 4 << 20, prints as 4.
        return dos::failure("the script " + path + " is longer than " +
                            std::to_string(limit >> 20) + " MiB");
    case dos::ReadOutcome::failed: break;
    }
    return dos::failure(because("cannot read the script " + path));
}

dos::Expected<TranscriptFile, std::string> TranscriptFile::open(const std::string& path) {
    // An existing transcript is emptied at once, even if the run later fails.
    dos::UniqueFd fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.valid())
        return dos::failure(because("cannot write the transcript " + path));
    return TranscriptFile(path, std::move(fd));
}

bool TranscriptFile::write(std::string_view text) {
    while (!text.empty()) {
        // The host may take only part of the text; the loop sends the rest, and repeats a call
        // that a signal interrupted.
        ssize_t put = ::write(fd_.get(), text.data(), text.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (put == 0)
                errno = ENOSPC;
            error_ = because("cannot write the transcript " + path_);
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool TranscriptFile::close() {
    if (fd_.close())
        return true;
    error_ = because("cannot write the transcript " + path_);
    return false;
}

} // namespace win16::boot
