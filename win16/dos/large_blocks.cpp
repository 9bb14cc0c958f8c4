#include "win16/dos/large_blocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace win16::dos {

void ask_for_large_pages(const void* data, std::size_t bytes) {
    if (data == nullptr || bytes < large_block_bytes)
        return;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto begin = reinterpret_cast<std::uintptr_t>(data);
    std::uintptr_t end = begin + bytes;
    // Whole pages only: the first and last may hold other blocks as well.
    begin = (begin + page - 1) & ~(page - 1);
    end &= ~(page - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace win16::dos
