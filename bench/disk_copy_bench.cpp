// copy_vs_cp: a file already in the page cache copied byte by byte through the
// environment's streams, as the program's copy does it, against cp on the same file.
// Runs alternate (stream, cp, stream, cp...) so both see the same machine; the figure is
// the ratio of the medians.
//
//   disk_copy_bench --dir FOLDER [--mib 1024] [--rounds 5]
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <msdos.h>

#include <cstdint>
#include <cstring>

#include "bench/bench_support.h"

namespace {

// The program's byte loop: read a byte, stop at the end, write it, and stop on a failure.
bool copy_file(const char* source, const char* target) {
    DOSFILE* in = dos_fopen(source, "rb");
    if (in == nullptr)
        return false;
    DOSFILE* out = dos_fopen(target, "wb");
    if (out == nullptr) {
        dos_fclose(in);
        return false;
    }
    bool ok = true;
    int c = dos_getc(in);
    while (c != EOF) {
        if (dos_putc(c, out) == EOF) {
            ok = false;
            break;
        }
        c = dos_getc(in);
    }
    dos_fclose(in);
    return dos_fclose(out) == 0 && ok;
}

// The same copy with the four cursors held in locals and written back only around the slow
// paths: the code a compiler could make of the loop above if it could move the cursors'
// stores out of a loop that calls the slow paths, which GCC does not. For comparison only.
bool copy_file_by_hand(const char* source, const char* target) {
    DOSFILE* in = dos_fopen(source, "rb");
    DOSFILE* out = in == nullptr ? nullptr : dos_fopen(target, "wb");
    if (out == nullptr) {
        if (in != nullptr)
            dos_fclose(in);
        return false;
    }
    const DOSBYTE* next = in->read_next;
    const DOSBYTE* end = in->read_end;
    DOSBYTE* put = out->write_next;
    DOSBYTE* room = out->write_end;
    bool ok = true;
    for (;;) {
        if (next == end) {
            in->read_next = next;
            DOSREADSPAN span = dos_refill(in);
            if (span.next == span.end)
                break;
            next = span.next;
            end = span.end;
        }
        DOSBYTE byte = *next++;
        if (put == room) {
            out->write_next = put;
            DOSWRITESPAN span = dos_flushbuf(out);
            if (span.next == span.end) {
                ok = false;
                break;
            }
            put = span.next;
            room = span.end;
        }
        *put++ = byte;
    }
    out->write_next = put;
    out->write_end = room;
    dos_fclose(in);
    return dos_fclose(out) == 0 && ok;
}

bool write_source(const std::string& path, std::size_t bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    std::vector<std::uint64_t> block(1 << 17);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (std::size_t written = 0; written < bytes;) {
        for (std::uint64_t& word : block) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        std::size_t n = std::min(bytes - written, block.size() * sizeof(std::uint64_t));
        if (::write(fd, block.data(), n) != static_cast<ssize_t>(n)) {
            ::close(fd);
            return false;
        }
        written += n;
    }
    return ::close(fd) == 0;
}

bool same_contents(const std::string& a, const std::string& b) {
    auto map = [](const std::string& path, std::size_t& size) -> const char* {
        int fd = ::open(path.c_str(), O_RDONLY);
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0)
            return nullptr;
        size = static_cast<std::size_t>(st.st_size);
        void* p = size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        return p == MAP_FAILED ? nullptr : static_cast<const char*>(p);
    };
    std::size_t size_a = 0, size_b = 0;
    const char* pa = map(a, size_a);
    const char* pb = map(b, size_b);
    bool same =
        pa != nullptr && pb != nullptr && size_a == size_b && std::memcmp(pa, pb, size_a) == 0;
    if (pa != nullptr)
        ::munmap(const_cast<char*>(pa), size_a);
    if (pb != nullptr)
        ::munmap(const_cast<char*>(pb), size_b);
    return same;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = bench::option(argc, argv, "--dir", "");
    std::size_t mib = std::strtoul(bench::option(argc, argv, "--mib", "1024"), nullptr, 10);
    int rounds = std::atoi(bench::option(argc, argv, "--rounds", "5"));
    if (folder.empty() || mib == 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: %s --dir FOLDER [--mib 1024] [--rounds 5]\n", argv[0]);
        return 2;
    }
    std::string source = folder + "/source.bin";
    std::string streamed = folder + "/streamed.bin";
    std::string copied = folder + "/copied.bin";
    if (!write_source(source, mib << 20)) {
        std::fprintf(stderr, "copy_vs_cp: cannot write %s\n", source.c_str());
        return 1;
    }
    // Written just now, the file is in the page cache; one read makes sure.
    bench::run_quietly({"cat", source});
    auto environment = bench::environment_on(folder);

    std::vector<double> stream_times, cp_times, by_hand_times;
    for (int round = 0; round < rounds; ++round) {
        ::unlink(streamed.c_str());
        bool ok = true;
        stream_times.push_back(
            bench::seconds_of([&] { ok = copy_file("C:\\source.bin", "C:\\streamed.bin"); }));
        if (!ok || (round == 0 && !same_contents(source, streamed))) {
            std::fprintf(stderr, "copy_vs_cp: the stream copy failed or differs\n");
            return 1;
        }
        ::unlink(streamed.c_str());
        ::unlink(copied.c_str());
        cp_times.push_back(bench::seconds_of([&] {
            ok = bench::run_quietly({"cp", source, copied});
        }));
        if (!ok) {
            std::fprintf(stderr, "copy_vs_cp: cp failed\n");
            return 1;
        }
        ::unlink(copied.c_str());
        by_hand_times.push_back(bench::seconds_of(
            [&] { ok = copy_file_by_hand("C:\\source.bin", "C:\\streamed.bin"); }));
        if (!ok || (round == 0 && !same_contents(source, streamed))) {
            std::fprintf(stderr, "copy_vs_cp: the copy by hand failed or differs\n");
            return 1;
        }
        ::unlink(streamed.c_str());
    }
    double by_hand = bench::median(by_hand_times);
    double stream = bench::median(stream_times), cp = bench::median(cp_times);
    std::fprintf(stderr, "copy_vs_cp: %zu MiB, %d rounds: streams %.3f s, cp %.3f s (medians)\n",
                 mib, rounds, stream, cp);
    std::fprintf(stderr,
                 "copy_vs_cp: for comparison, the loop with its cursors in locals, stored only "
                 "around the slow paths: %.3f s, %.2f x cp\n",
                 by_hand, by_hand / cp);
    std::printf("figure copy_vs_cp %.2f\n", stream / cp);
    ::unlink(source.c_str());
    return 0;
}
