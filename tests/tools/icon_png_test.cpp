// The application icon the build renders for the desktop shows the program's own idZelvan
// resource, pixel for pixel, in the standard colours, clear where the resource is clear.
#include <gtest/gtest.h>

#include <cstdio>

#include "win16/gdi/palette.h"
#include "win16/gdi/png_file.h"
#include "zelvan/resources/resources.h"

namespace {

// Expects 0 to 9 or an upper case A to F: '7' gives 7 and 'C' gives 12.
int hex_digit(char c) { return c >= 'A' ? c - 'A' + 10 : c - '0'; }

TEST(IconPng, TheBuiltIconIsTheApplicationsIconResource) {
    auto image = win16::gdi::read_png_file(ZELVAN_ICON_PNG);
    ASSERT_TRUE(image) << image.error();
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 32);
    const auto& palette = win16::gdi::standard_palette();
    int clear = 0;
    int coloured = 0;
    for (int y = 0; y < 32; ++y) {
        const char* row = IconZelvan.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < 32; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y << " '" << row[x] << "'");
            std::uint32_t got = image->at(x, y);
            if (row[x] == '.') {
                // The low byte is the alpha; whatever colour lies under a clear pixel is not
                // compared.
                EXPECT_EQ(got & 0xFFu, 0u) << "a clear pixel must be transparent";
                ++clear;
                continue;
            }
            COLORREF c = palette[static_cast<std::size_t>(hex_digit(row[x]))];
            // COLORREF keeps red in its low byte, while the picture has red on top and alpha at
            // the bottom. So 0x00332211 becomes 0x112233FF, fully opaque.
            std::uint32_t want = static_cast<std::uint32_t>(c & 0xFF) << 24 |
                                 static_cast<std::uint32_t>((c >> 8) & 0xFF) << 16 |
                                 static_cast<std::uint32_t>((c >> 16) & 0xFF) << 8 | 0xFFu;
            EXPECT_EQ(got, want);
            ++coloured;
        }
    }
    // Both kinds must occur, or one branch of the loop would have checked nothing.
    EXPECT_GT(clear, 0);
    EXPECT_GT(coloured, 0);
}

} // namespace
