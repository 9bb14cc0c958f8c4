/*
 * Opens SDL2's shared library and fills the table with one lookup for each listed name; the first
 * that fails drops the half-filled table, so a caller gets a complete one or null.
 */
#include "win16/display/window/sdl_library.h"

namespace win16::display {

std::unique_ptr<SdlLibrary> SdlLibrary::load(std::string& error) {
    auto sdl = std::make_unique<SdlLibrary>();
    sdl->library_ =
        SharedLibrary::open("libSDL2-2.0.so.0", "libsdl2-2.0-0", "the window display", error);
    if (!sdl->library_)
        return nullptr;
#define ZELVAN_SDL_FIND(name)                                                                      \
    if (!sdl->library_.find(sdl->name, #name, error))                                              \
        return nullptr;
    ZELVAN_SDL_FUNCTIONS(ZELVAN_SDL_FIND)
#undef ZELVAN_SDL_FIND
    return sdl;
}

} // namespace win16::display
