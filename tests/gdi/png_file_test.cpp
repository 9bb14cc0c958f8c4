/*
 * Checks that a picture written as PNG reads back with the same pixels, and that a refused write
 * leaves what stood at the path untouched. Writing returns an optional message that is empty on
 * success; reading returns either the image or an error text. Expected pixels are given as 32-bit
 * numbers and unpacked to bytes for the writer, while raw file bytes are compared where an old
 * file must survive. Work goes on in fresh temporary folders, whose entries are counted after the
 * writes to catch leftovers.
 */
#include "win16/gdi/png_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace win16::gdi {
namespace {

namespace fs = std::filesystem;

// Pixels are packed as red, green, blue, alpha from the top byte down: 0x00FF00FF gives the bytes
// 00 FF 00 FF, opaque green. Their number is not checked against the width and height, which lets
// a case build an image that is too short.
RgbaImage image_of(int width, int height, std::vector<std::uint32_t> pixels) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    for (std::uint32_t p : pixels) {
        for (int shift : {24, 16, 8, 0})
            image.bytes.push_back(static_cast<std::uint8_t>(p >> shift));
    }
    return image;
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngFile, WritesAFileThatReadsBackPixelForPixel) {
    test::TempDir dir;
    // Opaque colours, a clear pixel and a half-clear one, in a picture wider than high so
    // rows and columns cannot be swapped unnoticed.
    RgbaImage image = image_of(3, 2,
                               {0xFF000000u, 0x00FF00FFu, 0x0000FF80u, //
                                0x00000000u, 0xFFFFFFFFu, 0x80808000u});
    fs::path path = dir.path() / "picture.png";
    ASSERT_EQ(write_png_file(path, image), std::nullopt);

    // The fixed eight-byte PNG signature, compared on raw bytes so that a changed line end would
    // show.
    EXPECT_EQ(contents(path).substr(0, 8), "\x89PNG\r\n\x1a\n");
    auto back = read_png_file(path);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->at(0, 0), 0xFF000000u);
    EXPECT_EQ(back->at(1, 0), 0x00FF00FFu);
    EXPECT_EQ(back->at(2, 0), 0x0000FF80u);
    EXPECT_EQ(back->at(1, 1), 0xFFFFFFFFu);
    // For the two pixels with alpha 0 only the alpha byte is compared: the grey under 0x80808000
    // cannot be seen and need not survive.
    EXPECT_EQ(back->at(0, 1) & 0xFFu, 0u);
    EXPECT_EQ(back->at(2, 1) & 0xFFu, 0u);
    // Readable by everyone, as a picture put in a shared folder must be.
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // Nothing but the picture is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(PngFile, ABadImageIsRefusedAndLeavesTheOldFile) {
    struct Case {
        const char* name;
        RgbaImage image;
        const char* says;
    };
    // Two by two pixels of four bytes need 16, and three pixels give 12. The wide image has no
    // bytes at all, so its size must be judged before its byte count for the message to say "too
    // large".
    const Case cases[] = {
        {"empty", image_of(0, 0, {}), "empty"},
        {"short of bytes", image_of(2, 2, {1, 2, 3}), "holds 12 bytes, not the 16"},
        {"too wide", RgbaImage{70000, 1, {}}, "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        fs::path path = dir.file("old.png", "before");
        auto problem = write_png_file(path, c.image);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
        EXPECT_NE(problem->find(path.string()), std::string::npos) << *problem;
        EXPECT_EQ(contents(path), "before");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

TEST(PngFile, AFolderThatCannotTakeTheFileIsReported) {
    test::TempDir dir;
    RgbaImage image = image_of(1, 1, {0x11223344u});
    // Two folders are missing on the way; the writer does not create them and passes on the host's
    // reason.
    auto missing = write_png_file(dir.path() / "no" / "such" / "a.png", image);
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("No such file or directory"), std::string::npos) << *missing;

    // A folder standing at the path stays as it was.
    fs::path folder = dir.dir("taken.png");
    // Something inside the folder shows that it was neither replaced nor emptied.
    dir.file("taken.png/inside", "kept");
    auto taken = write_png_file(folder, image);
    ASSERT_TRUE(taken);
    EXPECT_EQ(contents(folder / "inside"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(PngFile, ReadingWhatIsNoPngSaysSo) {
    test::TempDir dir;
    struct Case {
        const char* name;
        fs::path path;
    };
    // The cut file is built with an explicit length because it contains zero bytes: 8 of
    // signature, 4 of chunk length and 4 of chunk name make 16, so it ends before the header's
    // data.
    const Case cases[] = {
        {"missing", dir.path() / "none.png"},
        {"text", dir.file("text.png", "not a picture")},
        {"cut short", dir.file("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = read_png_file(c.path);
        ASSERT_FALSE(read);
        // Finding the prefix at position 0 means that the message starts with it; the reason after
        // the colon is left open.
        EXPECT_EQ(read.error().rfind("cannot read " + c.path.string() + ": ", 0), 0u)
            << read.error();
    }
}

} // namespace
} // namespace win16::gdi
