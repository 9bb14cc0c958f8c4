// icon_png NAME SIZE OUT.png: renders an icon resource of the program module at SIZE x SIZE
// pixels (see icon_sizes.h), in the 16 standard colours with its clear pixels transparent,
// to a PNG file (the icon a desktop shows for it).
#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

#include "tools/icon_sizes.h"
#include "win16/gdi/icon.h"
#include "win16/gdi/palette.h"
#include "win16/gdi/png_file.h"

namespace {

// Matches names without regard to case and returns the first hit, or null. An icon identified by a
// number keeps it in the pointer itself, so such entries are skipped before strcasecmp could read
// them as text.
const ICONRESOURCE* find_icon(const char* name) {
    for (const ICONRESOURCE& icon : ModuleResources.icons) {
        if (!IS_INTRESOURCE(icon.name) && strcasecmp(icon.name, name) == 0)
            return &icon;
    }
    return nullptr;
}

// Gives four bytes a pixel, in the order red, green, blue, alpha, rows as the icon holds them.
win16::gdi::RgbaImage rgba_of(const win16::gdi::Icon& icon) {
    win16::gdi::RgbaImage image;
    image.width = icon.width;
    image.height = icon.height;
    image.bytes.reserve(4u * icon.pixels.size());
    const auto& palette = win16::gdi::standard_palette();
    for (std::int8_t index : icon.pixels) {
        // A clear pixel is negative and must not reach the palette, where the cast would turn it
        // into a huge subscript. It becomes 0, 0, 0 with alpha 0, while palette colours get alpha
        // 255.
        COLORREF colour = index < 0 ? 0 : palette[static_cast<std::size_t>(index)];
        image.bytes.push_back(GetRValue(colour));
        image.bytes.push_back(GetGValue(colour));
        image.bytes.push_back(GetBValue(colour));
        image.bytes.push_back(index < 0 ? 0 : 255);
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON-NAME SIZE OUT.png\n", argv[0]);
        return 2;
    }
    const ICONRESOURCE* resource = find_icon(argv[1]);
    if (resource == nullptr) {
        std::fprintf(stderr, "%s: the program has no icon %s\n", argv[0], argv[1]);
        return 1;
    }
    auto icon = win16::gdi::icon_from_resource(*resource);
    if (!icon) {
        std::fprintf(stderr, "%s: the icon %s is not a valid image\n", argv[0], argv[1]);
        return 1;
    }
    // Text that is no number reads as 0, which icon_at_size refuses, so it ends in the message
    // below with the argument as it was typed.
    const int size = std::atoi(argv[2]);
    auto sized = zelvan_tools::icon_at_size(*icon, size);
    if (!sized) {
        std::fprintf(stderr, "%s: the icon %s cannot be shown at %s pixels\n", argv[0], argv[1],
                     argv[2]);
        return 1;
    }
    // A value here is the message of a failed write; an empty result means success.
    if (auto problem = win16::gdi::write_png_file(argv[3], rgba_of(*sized))) {
        std::fprintf(stderr, "%s: %s\n", argv[0], problem->c_str());
        return 1;
    }
    return 0;
}
