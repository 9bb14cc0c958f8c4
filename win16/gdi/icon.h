// Icon images and cursor shapes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <windows.h>

namespace win16::gdi {

// An image in the 16 standard colours: one palette index per pixel, row by row, or -1
// where the image is transparent.
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::int8_t> pixels;

    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads an icon resource; nothing when a row is missing, too short or holds a character
// that is neither a hexadecimal digit nor '.'.
std::optional<Icon> icon_from_resource(const ICONRESOURCE& resource);

// The platform's own icons, in the message boxes' order: application, hand, question,
// exclamation, asterisk.
enum class StockIcon : std::uint8_t { application, hand, question, exclamation, asterisk };
Icon stock_icon(StockIcon which);

enum class CursorShape : std::uint8_t {
    arrow,
    ibeam,
    wait,
    cross,
    uparrow,
    size,
    size_nwse,
    size_nesw,
    size_we,
    size_ns,
    icon,
};

// The shape of a predefined cursor named by its IDC_ number, if it is one.
std::optional<CursorShape> stock_cursor_shape(LPCSTR name);

} // namespace win16::gdi
