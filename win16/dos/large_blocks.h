// The blocks of a folder of a great many entries (its entry lists, its name index, the items
// of the list that shows it) are each filled once from end to end, and most of the cost of a
// new block is its page faults, one per 4 KiB. Such a block is worth the host's large pages:
// one fault then brings in 2 MiB. A smaller block is left alone, as a large page would round
// up the memory it holds; and a host without large pages simply goes on as before.
#pragma once

#include <cstddef>
#include <vector>

namespace win16::dos {

// From this size on a block asks for large pages.
inline constexpr std::size_t large_block_bytes = std::size_t{8} << 20;

// Asks that the pages of a block not yet touched come as large pages, when it is large.
void ask_for_large_pages(const void* data, std::size_t bytes);

// Room for `count` elements, on large pages when that is many bytes.
template <class T> void reserve_large(std::vector<T>& items, std::size_t count) {
    items.reserve(count);
    ask_for_large_pages(items.data(), items.capacity() * sizeof(T));
}

} // namespace win16::dos
