/*
 * Breaks a host time into local calendar fields, clamps years outside 1980 to 2107 and packs the
 * rest by shifts.
 */
#include "win16/dos/file_time.h"

namespace win16::dos {

PackedTime pack_local_time(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr)
        return {};
    int year = local.tm_year + 1900;
    if (year < 1980)
        return PackedTime{static_cast<std::uint16_t>((1 << 5) | 1), 0};
    if (year > 2107)
        return PackedTime{static_cast<std::uint16_t>((127 << 9) | (12 << 5) | 31),
                          static_cast<std::uint16_t>((23 << 11) | (59 << 5) | 29)};
    // A leap second (60) still has to fit the five bits of seconds ÷ 2.
    int seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
    // 2024-03-15 10:30:45 packs to date 44 × 512 + 3 × 32 + 15 = 22639 and time 10 × 2048 + 30 ×
    // 32 + 22 = 21462.
    return PackedTime{
        static_cast<std::uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) |
                                   local.tm_mday),
        static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (seconds / 2))};
}

} // namespace win16::dos
