// The fixed hashes the name tables build on: the same in every run and on every machine, so
// an alias made from a hash is the same alias each time the folder is read.
#pragma once

#include <cstdint>
#include <string_view>

namespace win16::dos {

inline constexpr std::uint64_t fnv_start = 14695981039346656037ull;

// FNV-1a of the bytes, from `hash`.
inline std::uint64_t fnv(std::uint64_t hash, std::string_view bytes) {
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Spreads every input bit over the whole word (the finishing step of splitmix64).
inline std::uint64_t spread(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace win16::dos
