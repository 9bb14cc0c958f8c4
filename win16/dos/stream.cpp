/*
 * Moves bytes between a host descriptor and one heap buffer, handing callers spans to read from or
 * write into. Reads go from refill to fill_buffer, and in text mode through next_text_byte, which
 * folds line ends and stops at 0x1A. Writes gather in the buffer until flush_buffer or close has
 * write_out empty it. A failure on the descriptor sets failed_, which is not cleared again, so
 * later transfers are refused and close returns false.
 */
#include "win16/dos/stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace win16::dos {

namespace {

constexpr DOSBYTE carriage_return{'\r'};
constexpr DOSBYTE line_feed{'\n'};
constexpr DOSBYTE end_of_text{0x1A};

} // namespace

Stream::Stream(UniqueFd fd, Mode mode, int handle, const std::function<void()>* tick,
               std::optional<PendingFile> target, std::size_t buffer_size)
    : fd_(std::move(fd)), target_(std::move(target)), mode_(mode), handle_(handle), tick_(tick),
      capacity_(buffer_size), buffer_(std::make_unique<DOSBYTE[]>(buffer_size)) {
    struct stat st;
    if (::fstat(fd_.get(), &st) == 0) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
    // Only a writer starts with an open window, the whole buffer; a reader's first bytes come
    // through refill.
    if (mode_ == Mode::write_binary) {
        write_next = buffer_.get();
        write_end = buffer_.get() + capacity_;
    }
}

Stream::~Stream() = default;

void Stream::tick() const {
    if (tick_ != nullptr && *tick_)
        (*tick_)();
}

bool Stream::fill_buffer() {
    if (at_end_ || failed_ || !fd_.valid())
        return false;
    tick();
    for (;;) {
        ssize_t n = ::read(fd_.get(), buffer_.get(), capacity_);
        if (n > 0) {
            filled_end_ = buffer_.get() + n;
            return true;
        }
        // A signal broke a read that was waiting (a pipe-like file, a slow file system):
        // the tick is where a request to end is acted on.
        if (n < 0 && errno == EINTR) {
            tick();
            continue;
        }
        if (n < 0)
            failed_ = true;
        // Set after an error as well as at the end, so the descriptor is not read again.
        at_end_ = true;
        return false;
    }
}

DOSREADSPAN Stream::refill() {
    if (mode_ == Mode::read_text)
        return next_text_byte();
    if (mode_ != Mode::read_binary || !fill_buffer()) {
        read_next = read_end = nullptr;
        return {nullptr, nullptr};
    }
    read_next = buffer_.get();
    read_end = filled_end_;
    return {read_next, read_end};
}

// Text comes through here one byte at a time, so the inline call never sees untranslated
// bytes: its window stays empty, a single byte long.
DOSREADSPAN Stream::next_text_byte() {
    auto next_raw = [&](DOSBYTE& byte) {
        if (text_next_ == filled_end_) {
            if (!fill_buffer())
                return false;
            text_next_ = buffer_.get();
        }
        byte = *text_next_++;
        return true;
    };
    DOSBYTE byte{};
    // Both pointers start null, so at_end_ must be tested too: before the first read they are
    // equal without the file being at its end.
    if (at_end_ && text_next_ == filled_end_)
        return {nullptr, nullptr};
    if (!next_raw(byte) || byte == end_of_text) {
        // Dropping the rest of the buffer makes 0x1A final: later calls stop at the check above.
        at_end_ = true;
        text_next_ = filled_end_;
        return {nullptr, nullptr};
    }
    if (byte == carriage_return) {
        DOSBYTE following{};
        // The pair may straddle two buffers, in which case this refills. "A\r\nB" comes out as A,
        // line feed, B; a carriage return followed by anything else, or by the end, is returned as
        // it is.
        if (next_raw(following)) {
            if (following == line_feed)
                byte = line_feed;
            else
                --text_next_; // still in the buffer: the byte just read came from it
        }
    }
    text_byte_ = byte;
    read_next = read_end = &text_byte_ + 1;
    return {&text_byte_, &text_byte_ + 1};
}

bool Stream::write_out() {
    if (failed_ || !fd_.valid())
        return false;
    tick();
    const DOSBYTE* start = buffer_.get();
    const DOSBYTE* stop = write_next;
    while (start < stop) {
        ssize_t n = ::write(fd_.get(), start, static_cast<std::size_t>(stop - start));
        if (n < 0 && errno == EINTR) {
            tick();
            continue;
        }
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        // A write may take fewer bytes than asked: if 4096 of 65536 go, the loop continues with
        // the other 61440.
        start += n;
    }
    write_next = buffer_.get();
    return true;
}

DOSWRITESPAN Stream::flush_buffer() {
    if (mode_ != Mode::write_binary || !write_out()) {
        write_next = write_end = nullptr;
        return {nullptr, nullptr};
    }
    write_end = buffer_.get() + capacity_;
    return {write_next, write_end};
}

bool Stream::close() {
    if (!fd_.valid())
        return !failed_;
    if (source_failed_)
        failed_ = true;
    // After a failed flush write_next is null, so nothing is written again.
    if (mode_ == Mode::write_binary && write_next != nullptr && write_next != buffer_.get())
        write_out();
    if (!target_) {
        if (!fd_.close())
            failed_ = true;
    } else if (failed_) {
        fd_.close();
    } else if (!target_->place(fd_)) {
        failed_ = true;
    }
    // Destroying a target that was not placed removes its hidden file.
    target_.reset();
    read_next = read_end = nullptr;
    write_next = write_end = nullptr;
    return !failed_;
}

} // namespace win16::dos
