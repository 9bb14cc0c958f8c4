/*
 * Reads a bitmap font through FreeType once and keeps its characters as plain pixels, so that
 * later measuring needs no FreeType. SystemFont::open loads the library, opens the face, checks
 * that its size suits an 8 by 16 cell, and then renders each ANSI code from 0x20 up into a table.
 * FreeType and the face are released when it returns, on success or failure.
 */
#include "win16/display/pixel/system_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "win16/display/pixel/shared_library.h"
#include "win16/text/ansi.h"

namespace win16::display {

namespace {

// The few FreeType functions the font needs, from the library loaded for the occasion: only
// the pixel displays read a font, so no other run loads FreeType.
struct FreeType {
    // The pointers below lead into this library and are good only while it stays open.
    SharedLibrary library;
    decltype(&::FT_Init_FreeType) init = nullptr;
    decltype(&::FT_Done_FreeType) done = nullptr;
    decltype(&::FT_New_Face) new_face = nullptr;
    decltype(&::FT_Done_Face) done_face = nullptr;
    decltype(&::FT_Select_Size) select_size = nullptr;
    decltype(&::FT_Load_Char) load_char = nullptr;

    // Stops at the first failure, so error tells of that one. No pointer may be called unless this
    // returned true.
    bool load(std::string& error) {
        library = SharedLibrary::open("libfreetype.so.6", "libfreetype6",
                                      "the system font of the pixel displays", error);
        return library && library.find(init, "FT_Init_FreeType", error) &&
               library.find(done, "FT_Done_FreeType", error) &&
               library.find(new_face, "FT_New_Face", error) &&
               library.find(done_face, "FT_Done_Face", error) &&
               library.find(select_size, "FT_Select_Size", error) &&
               library.find(load_char, "FT_Load_Char", error);
    }
};

constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int wanted_width = 8;
constexpr int wanted_height = 16;

// The ink of the character loaded into the slot, one byte a pixel.
std::vector<std::uint8_t> solid_pixels(const FT_Bitmap& bitmap) {
    // The result has no padding between rows, while the bitmap's rows are pitch bytes apart, which
    // can be more than the width needs.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(bitmap.width) * bitmap.rows, 0);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // One-bit pixels are packed with the leftmost in the highest bit: x of 10 is bit 5 of
            // byte 1. Grey pixels count as ink from 128 up.
            bool ink = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1)
                                                               : row[x] >= 128;
            out[y * bitmap.width + x] = ink ? 255 : 0;
        }
    }
    return out;
}

} // namespace

std::unique_ptr<SystemFont> SystemFont::open(const std::string& path, std::string& error) {
    auto missing = [&](const std::string& why) {
        error = "cannot load the system font " + path + " (" + why +
                "); install the Debian package " + package;
        return nullptr;
    };
    FreeType ft;
    if (!ft.load(error))
        return nullptr;
    FT_Library raw_library = nullptr;
    if (ft.init(&raw_library) != 0)
        return missing("FreeType does not start");
    auto library_done = [&ft](FT_Library library) { ft.done(library); };
    // Declared after ft and before face, so that destruction runs face, library, ft: each is
    // released while the functions it needs are still loaded.
    std::unique_ptr<std::remove_pointer_t<FT_Library>, decltype(library_done)> library(
        raw_library, library_done);
    FT_Face raw_face = nullptr;
    if (ft.new_face(library.get(), path.c_str(), 0, &raw_face) != 0)
        return missing("no readable font file there");
    auto face_done = [&ft](FT_Face face) { ft.done_face(face); };
    std::unique_ptr<std::remove_pointer_t<FT_Face>, decltype(face_done)> face(raw_face, face_done);
    // Takes the first size the file offers; the others are not tried.
    if (!FT_HAS_FIXED_SIZES(face.get()) || ft.select_size(face.get(), 0) != 0)
        return missing("not a bitmap font");

    long total = 0;
    for (char c : letters) {
        if (ft.load_char(face.get(), static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) != 0)
            return missing("its letters do not load");
        total += face->glyph->advance.x;
    }
    // Advances are in 64ths of a pixel: 52 letters of 8 pixels total 26624, and 26624 / 64 / 52 is
    // 8. Rounding lets a font of varying widths pass if its mean is near 8.
    int average = static_cast<int>(
        std::lround(static_cast<double>(total) / 64.0 / static_cast<double>(letters.size())));
    int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    // FreeType gives the descender as negative below the baseline, so -256 becomes 4 rows.
    int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
    if (average != wanted_width || ascent + descent > wanted_height)
        return missing("its characters are not 8 by 16 pixels");

    std::unique_ptr<SystemFont> font(new SystemFont());
    // The rows the line has to spare go above the characters, as leading: descenders keep
    // the bottom rows, and capitals stand near the middle of a 16-pixel line.
    font->ascent_ = wanted_height - descent;
    font->height_ = wanted_height;
    font->average_width_ = average;
    // Codes below 0x20, and characters that fail to load, keep the glyph they were created with;
    // one failure does not reject the font.
    for (int code = 0x20; code < 256; ++code) {
        char32_t ch = text::unicode_from_ansi(static_cast<unsigned char>(code));
        Glyph& g = font->glyphs_[static_cast<std::size_t>(code)];
        if (ft.load_char(face.get(), ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            continue;
        FT_GlyphSlot slot = face->glyph;
        g.advance = static_cast<int>(slot->advance.x >> 6);
        g.left = slot->bitmap_left;
        // bitmap_top counts up from the baseline, while top counts down from the top of the line:
        // with a descent of 4, ascent_ is 12, and a bitmap_top of 10 gives row 2.
        g.top = font->ascent_ - slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.coverage = solid_pixels(slot->bitmap);
    }
    // A tab or other control character shows as nothing and takes no room.
    return font;
}

// Adds up whole-pixel advances, without kerning; an empty text is 0 wide. The cast keeps codes
// from 0x80 up from turning negative where char is signed.
int SystemFont::width(std::string_view text) const {
    int w = 0;
    for (char c : text)
        w += advance(static_cast<unsigned char>(c));
    return w;
}

} // namespace win16::display
