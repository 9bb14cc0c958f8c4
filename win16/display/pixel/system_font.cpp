/*
 * Loads an outline font through FreeType and searches for a size that gives the wanted character
 * cell. It then renders the codes from 0x20 up into bitmaps held by the SystemFont, so that
 * measuring and drawing need no FreeType afterwards. The library and face live only while open()
 * runs, and a failure there returns null with the reason in error.
 */
#include "win16/display/pixel/system_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "win16/display/cells/cell_grid.h"

namespace win16::display {

namespace {

struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDone>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDone>;

constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int wanted_width = 8;
constexpr int wanted_height = 16;

// In whole pixels except for the average; descent is positive below the baseline.
struct Measure {
    double average = 0;
    int ascent = 0;
    int descent = 0;
};

// At 72 dots per inch a point is a pixel, so size_64 is in 1/64 pixels and 640 means 10 pixels.
// The face is left set to this size, which open() relies on. On failure m is unchanged.
bool measure(FT_Face face, long size_64, Measure& m) {
    if (FT_Set_Char_Size(face, 0, size_64, 72, 72) != 0)
        return false;
    long total = 0;
    for (char c : letters) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) != 0)
            return false;
        total += face->glyph->advance.x;
    }
    m.average = static_cast<double>(total) / 64.0 / static_cast<double>(letters.size());
    m.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    // FreeType gives the descender as a negative number, so the sign is turned.
    m.descent = static_cast<int>(-(face->size->metrics.descender >> 6));
    return true;
}

} // namespace

std::unique_ptr<SystemFont> SystemFont::open(const std::string& path, std::string& error) {
    auto missing = [&](const std::string& why) {
        error = "cannot load the system font " + path + " (" + why +
                "); install the Debian package " + package;
        return nullptr;
    };
    FT_Library raw_library = nullptr;
    if (FT_Init_FreeType(&raw_library) != 0)
        return missing("FreeType does not start");
    Library library(raw_library);
    FT_Face raw_face = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &raw_face) != 0)
        return missing("no readable font file there");
    // Declared after the library so that it is destroyed first: FT_Done_FreeType would already
    // take the face with it.
    Face face(raw_face);
    if (!FT_IS_SCALABLE(face.get()))
        return missing("not an outline font");

    // The size whose letters average 8 pixels across and whose line is 16 pixels high;
    // of those, the largest, so the text reads as large as the units allow.
    long chosen = 0;
    Measure m;
    // Goes up in sixteenths of a pixel, so a later match replaces a smaller one.
    for (long size = 10 * 64; size <= 18 * 64; size += 4) {
        Measure at;
        if (!measure(face.get(), size, at))
            continue;
        if (std::lround(at.average) == wanted_width && at.ascent + at.descent == wanted_height) {
            chosen = size;
            m = at;
        }
    }
    if (chosen == 0)
        return missing("no size of it gives 8 by 16 pixel characters");
    // Called to set the face back to the chosen size; the search left it at the last size it
    // tried, and the glyphs below would be rendered at that.
    measure(face.get(), chosen, m);

    std::unique_ptr<SystemFont> font(new SystemFont());
    font->size_64_ = chosen;
    font->ascent_ = m.ascent;
    font->height_ = m.ascent + m.descent;
    font->average_width_ = static_cast<int>(std::lround(m.average));
    for (int code = 0x20; code < 256; ++code) {
        char32_t ch = ansi_to_unicode(static_cast<unsigned char>(code));
        Glyph& g = font->glyphs_[static_cast<std::size_t>(code)];
        // A character that cannot be loaded keeps an empty glyph with no advance.
        if (FT_Load_Char(face.get(), ch, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
            continue;
        FT_GlyphSlot slot = face->glyph;
        g.advance = static_cast<int>(slot->advance.x >> 6);
        g.left = slot->bitmap_left;
        // FreeType counts bitmap_top upwards from the baseline. With an ascent of 15, a bitmap_top
        // of 11 puts the first row 4 below the text's top.
        g.top = font->ascent_ - slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        for (int y = 0; y < g.height; ++y) {
            // Rows in FreeType's bitmap are pitch bytes apart, which can be more than the width;
            // coverage is packed. The copy is needed because the next FT_Load_Char reuses the
            // slot.
            const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
            for (int x = 0; x < g.width; ++x)
                g.coverage[static_cast<std::size_t>(y * g.width + x)] = row[x];
        }
    }
    // A tab or other control character shows as nothing and takes no room.
    return font;
}

int SystemFont::width(std::string_view text) const {
    int w = 0;
    for (char c : text)
        w += advance(static_cast<unsigned char>(c));
    return w;
}

} // namespace win16::display
