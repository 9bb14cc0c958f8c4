// The application icon the build renders for the desktop shows the program's own idZelvan
// resource, pixel for pixel, in the standard colours, clear where the resource is clear; at
// the other sizes each pixel of the resource stays a square of whole pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/icon_sizes.h"

#include "win16/gdi/palette.h"
#include "win16/gdi/png_file.h"
#include "zelvan/resources/resources.h"

namespace {

// Expects 0 to 9 or an upper case A to F: '7' gives 7 and 'C' gives 12.
int hex_digit(char c) { return c >= 'A' ? c - 'A' + 10 : c - '0'; }

// The colour of a pixel of the resource as the PNG holds it (0xRRGGBBAA), 0 when clear.
std::uint32_t resource_colour(int x, int y) {
    char c = IconZelvan.rows[static_cast<std::size_t>(y)][x];
    if (c == '.')
        return 0;
    COLORREF colour = win16::gdi::standard_palette()[static_cast<std::size_t>(hex_digit(c))];
    return static_cast<std::uint32_t>(colour & 0xFF) << 24 |
           static_cast<std::uint32_t>((colour >> 8) & 0xFF) << 16 |
           static_cast<std::uint32_t>((colour >> 16) & 0xFF) << 8 | 0xFFu;
}

// A pixel as seen: a transparent one is clear whatever its colour.
std::uint32_t seen(std::uint32_t rgba) { return (rgba & 0xFFu) == 0 ? 0 : rgba; }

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

TEST(IconPng, EachSizeKeepsTheResourcesPixelsWhole) {
    struct Case {
        int size;
        int scale;  // how many pixels a side each pixel of the resource takes
        int margin; // the clear border around them
    };
    for (const Case& c : {Case{64, 2, 0}, Case{128, 4, 0}, Case{48, 1, 8}}) {
        const std::string path =
            std::string(ZELVAN_ICON_DIR) + "/" + std::to_string(c.size) + "/zelvan.png";
        auto image = win16::gdi::read_png_file(path);
        ASSERT_TRUE(image) << path << ": " << image.error();
        ASSERT_EQ(image->width, c.size);
        ASSERT_EQ(image->height, c.size);
        int wrong = 0;
        for (int y = 0; y < c.size; ++y) {
            for (int x = 0; x < c.size; ++x) {
                const int rx = x - c.margin, ry = y - c.margin;
                const bool inside = rx >= 0 && ry >= 0 && rx < 32 * c.scale && ry < 32 * c.scale;
                std::uint32_t want = inside ? resource_colour(rx / c.scale, ry / c.scale) : 0;
                wrong += seen(image->at(x, y)) != want;
            }
        }
        EXPECT_EQ(wrong, 0) << c.size << " pixels: " << wrong << " pixels differ";
    }
}

// Halving takes the colour most of a block of four holds; between equals, a colour before
// clear and the darker before the lighter, so the shape and its outline stay.
TEST(IconPng, HalvingKeepsTheShapeAndItsOutline) {
    constexpr int clear = -1, black = 0, white = 15, red = 9, grey = 7;
    struct Case {
        const char* what;
        int a, b, c, d, want;
    };
    const Case cases[] = {
        {"four alike", red, red, red, red, red},
        {"three against one", white, white, black, white, white},
        {"an outline's edge against clear", clear, black, clear, black, black},
        {"half black, half white", white, black, black, white, black},
        {"all four different", white, red, grey, clear, red},
        {"three clear", clear, clear, grey, clear, clear},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zelvan_tools::halved_pixel(c.a, c.b, c.c, c.d), c.want) << c.what;

    auto image = win16::gdi::read_png_file(std::string(ZELVAN_ICON_DIR) + "/16/zelvan.png");
    ASSERT_TRUE(image) << image.error();
    ASSERT_EQ(image->width, 16);
    ASSERT_EQ(image->height, 16);
    // Where four pixels of the resource are alike, the halved pixel is theirs.
    int alike = 0, kept = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t corner = resource_colour(2 * x, 2 * y);
            if (corner != resource_colour(2 * x + 1, 2 * y) ||
                corner != resource_colour(2 * x, 2 * y + 1) ||
                corner != resource_colour(2 * x + 1, 2 * y + 1))
                continue;
            ++alike;
            kept += seen(image->at(x, y)) == corner;
        }
    EXPECT_GT(alike, 0);
    EXPECT_EQ(kept, alike);
}

} // namespace
