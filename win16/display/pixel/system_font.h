// The system font of the pixel displays: a bold proportional bitmap face, drawn in solid
// pixels (every pixel of a character is ink or paper), whose average character (the dialog
// base units) is 8 by 16 pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win16/gdi/geometry.h"

namespace win16::display {

// One character: its coverage (0 for paper, 255 for ink) and where it stands from the pen.
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;    // from the pen position to the bitmap's first column
    int top = 0;     // from the text's top to the bitmap's first row
    int advance = 0; // how far the pen moves
    std::vector<std::uint8_t> coverage;
};

class SystemFont {
public:
    // Helvetica Bold at 12 points for 75 dots an inch, in Unicode, from the X11 bitmap fonts
    // Debian packages: its letters average 7.5 pixels and its lines take 14 of the 16.
    static constexpr const char* default_path = "/usr/share/fonts/X11/75dpi/helvB12.pcf.gz";
    static constexpr const char* package = "xfonts-75dpi";

    // Opens the font and takes its characters of the ANSI set; on failure, error says which
    // file and which package.
    static std::unique_ptr<SystemFont> open(const std::string& path, std::string& error);

    int height() const { return height_; }
    int ascent() const { return ascent_; }
    // The average width of the letters A to Z and a to z, rounded.
    int average_width() const { return average_width_; }
    const Glyph& glyph(unsigned char ch) const { return glyphs_[ch]; }
    int advance(unsigned char ch) const { return glyphs_[ch].advance; }
    int width(std::string_view text) const;

private:
    SystemFont() = default;

    std::array<Glyph, 256> glyphs_{};
    int height_ = 0;
    int ascent_ = 0;
    int average_width_ = 0;
};

} // namespace win16::display
