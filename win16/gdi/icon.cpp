/*
 * Decodes an icon resource's rows of characters into palette indices and translates predefined
 * cursor numbers into shapes. Both functions keep no state and answer unusable input with an empty
 * optional, so a caller gets either a complete result or none.
 */
#include "win16/gdi/icon.h"

#include <cstring>

namespace win16::gdi {

std::optional<Icon> icon_from_resource(const ICONRESOURCE& resource) {
    // More rows than the height are accepted and the surplus ignored; fewer are refused, so the
    // loop below can index rows by y.
    if (resource.width <= 0 || resource.height <= 0 ||
        resource.rows.size() < static_cast<std::size_t>(resource.height))
        return std::nullopt;
    Icon icon;
    icon.width = resource.width;
    icon.height = resource.height;
    icon.pixels.reserve(static_cast<std::size_t>(icon.width * icon.height));
    for (int y = 0; y < icon.height; ++y) {
        const char* row = resource.rows[static_cast<std::size_t>(y)];
        // The null test has to come before strlen. A row longer than the width passes, and its
        // tail is not read.
        if (row == nullptr || std::strlen(row) < static_cast<std::size_t>(icon.width))
            return std::nullopt;
        for (int x = 0; x < icon.width; ++x) {
            char c = row[x];
            // For example '.' gives -1, '7' gives 7, and both 'B' and 'b' give 11.
            if (c == '.')
                icon.pixels.push_back(-1);
            else if (c >= '0' && c <= '9')
                icon.pixels.push_back(static_cast<std::int8_t>(c - '0'));
            else if (c >= 'A' && c <= 'F')
                icon.pixels.push_back(static_cast<std::int8_t>(c - 'A' + 10));
            else if (c >= 'a' && c <= 'f')
                icon.pixels.push_back(static_cast<std::int8_t>(c - 'a' + 10));
            else
                return std::nullopt;
        }
    }
    return icon;
}

std::optional<CursorShape> stock_cursor_shape(LPCSTR name) {
    // The name is either a string's address or a small number carried in the pointer. An address
    // must be turned away here, since its low 16 bits could happen to equal one of the numbers
    // below.
    if (!IS_INTRESOURCE(name))
        return std::nullopt;
    switch (static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name))) {
    case 32512: return CursorShape::arrow;
    case 32513: return CursorShape::ibeam;
    case 32514: return CursorShape::wait;
    case 32515: return CursorShape::cross;
    case 32516: return CursorShape::uparrow;
    case 32640: return CursorShape::size;
    case 32641: return CursorShape::icon;
    case 32642: return CursorShape::size_nwse;
    case 32643: return CursorShape::size_nesw;
    case 32644: return CursorShape::size_we;
    case 32645: return CursorShape::size_ns;
    default: return std::nullopt;
    }
}

} // namespace win16::gdi
