// The files a scripted run reads and writes besides the drives: the script and its
// transcript.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "win16/dos/expected.h"
#include "win16/dos/unique_fd.h"

namespace win16::boot {

// The largest script the environment reads; anything longer (a device that never ends, a
// file given by mistake) is refused before a byte of it is kept.
inline constexpr std::size_t max_script_bytes = std::size_t{4} << 20;

// The whole script, or a message that says why it cannot be had.
dos::Expected<std::string, std::string> read_script(const std::string& path,
                                                    std::size_t limit = max_script_bytes);

// A transcript written line by line as the run goes, so that a disk that cannot take it
// is found at once and not after the whole run.
class TranscriptFile {
public:
    // Creates (or empties) the file; a message when it cannot be written.
    static dos::Expected<TranscriptFile, std::string> open(const std::string& path);

    // Writes all of the text; false (with error() saying why) when the host took less.
    bool write(std::string_view text);
    // Closes the file; false when the host reported a late write error.
    bool close();
    const std::string& error() const { return error_; }

private:
    TranscriptFile(std::string path, dos::UniqueFd fd)
        : path_(std::move(path)), fd_(std::move(fd)) {}

    std::string path_;
    dos::UniqueFd fd_;
    std::string error_;
};

} // namespace win16::boot
