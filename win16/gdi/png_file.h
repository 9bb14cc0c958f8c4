// PNG files of 8-bit RGBA images: written for icons and screenshots, read back to compare.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "win16/dos/expected.h"

namespace win16::gdi {

// An image of 8-bit red, green, blue and alpha for each pixel, row by row from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes; // 4 * width * height

    std::uint32_t at(int x, int y) const; // 0xRRGGBBAA
};

// Writes the image to path. The file appears under its name only once it is complete (it is
// written beside it under a temporary name, then put in place), so a failure leaves whatever
// was at path before. Nothing when written; else what went wrong, for the user.
std::optional<std::string> write_png_file(const std::filesystem::path& path,
                                          const RgbaImage& image);

// Reads a PNG file of any colour type into RGBA.
dos::Expected<RgbaImage, std::string> read_png_file(const std::filesystem::path& path);

} // namespace win16::gdi
