// The packed date and time of a directory entry: hours × 2048 + minutes × 32 + seconds ÷ 2,
// and (year − 1980) × 512 + month × 32 + day, in local time.
#pragma once

#include <cstdint>
#include <ctime>

namespace win16::dos {

struct PackedTime {
    std::uint16_t date = 0;
    std::uint16_t time = 0;
};

// Times outside what the packed form holds come out as its first or last moment:
// 1980-01-01 00:00:00 and 2107-12-31 23:59:58.
PackedTime pack_local_time(std::time_t when);

} // namespace win16::dos
