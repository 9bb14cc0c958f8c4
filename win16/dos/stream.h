// The environment's buffered byte streams. The cursors the inline byte calls move live in
// the DOSFILE base; this class holds the file, the buffer and the state of the slow paths,
// which refill or write out a whole buffer at a time.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include <msdos.h>

#include "win16/dos/pending_file.h"
#include "win16/dos/unique_fd.h"

namespace win16::dos {

class Stream final : public DOSFILE {
public:
    enum class Mode { read_binary, read_text, write_binary };
    static constexpr std::size_t default_buffer_size = 64 * 1024;

    // Takes an open host file. The tick, when set, is called on every refill and every
    // write-out, so a display can show that a long byte loop is busy. A stream that writes
    // a pending file puts it in place when it closes without a failure.
    Stream(UniqueFd fd, Mode mode, int handle, const std::function<void()>* tick,
           std::optional<PendingFile> target = std::nullopt,
           std::size_t buffer_size = default_buffer_size);
    // A stream dropped without a close that succeeded puts nothing in place: its pending
    // file goes, and an old file of the name stays as it was.
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    static Stream& of(DOSFILE* stream) { return static_cast<Stream&>(*stream); }

    DOSREADSPAN refill();
    DOSWRITESPAN flush_buffer();
    // Writes out what is buffered and closes the file, and puts a pending file in place;
    // false when that, or any earlier write, failed, and then a pending file is removed.
    // The stream takes no bytes after.
    bool close();
    // A stream being read while this one was written could not be read to its end: what
    // this one holds may be a part of a file, so it is never put in place, and its close
    // fails.
    void source_failed() { source_failed_ = true; }
    // Removes the pending file at once, for a process that ends in the middle of a write:
    // nothing of it stays, under its name or another. The stream takes no bytes after.
    void abandon() { target_.reset(); }

    int handle() const { return handle_; }
    int fd() const { return fd_.get(); }
    bool failed() const { return failed_; }
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }
    bool writing() const { return mode_ == Mode::write_binary; }

private:
    bool fill_buffer();
    bool write_out();
    void tick() const;
    DOSREADSPAN next_text_byte();

    UniqueFd fd_;
    std::optional<PendingFile> target_;
    Mode mode_;
    int handle_;
    const std::function<void()>* tick_;
    std::size_t capacity_;
    std::unique_ptr<DOSBYTE[]> buffer_;
    // What a read put in the buffer, and how far the text reader has got in it.
    DOSBYTE* filled_end_ = nullptr;
    DOSBYTE* text_next_ = nullptr;
    DOSBYTE text_byte_{};
    bool at_end_ = false;
    bool failed_ = false;
    bool source_failed_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace win16::dos
