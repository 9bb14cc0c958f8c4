// SDL2, loaded when the window display is chosen (with X11 and the rest it brings), so that
// the terminal and headless displays start without it. The driver calls SDL through this
// table, never through the library's own symbols.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "win16/display/pixel/shared_library.h"

namespace win16::display {

// The one list of SDL functions the display may call. It is expanded twice: in the struct below
// into a pointer for each name, and in load() into a lookup for each name, so adding a line here
// does both. A name must be spelled as the library exports it, because it also becomes the string
// that is looked up. That is why the blits appear as SDL_UpperBlit and SDL_UpperBlitScaled:
// SDL_BlitSurface and SDL_BlitScaled are only macros for them. Each entry is required, since
// load() gives up at the first one it can't find.
#define ZELVAN_SDL_FUNCTIONS(X)                                                                    \
    X(SDL_Init)                                                                                    \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_Quit)                                                                                    \
    X(SDL_SetHint)                                                                                 \
    X(SDL_GetError)                                                                                \
    X(SDL_GetTicks)                                                                                \
    X(SDL_GetDisplayUsableBounds)                                                                  \
    X(SDL_CreateWindow)                                                                            \
    X(SDL_DestroyWindow)                                                                           \
    X(SDL_GetWindowSize)                                                                           \
    X(SDL_SetWindowTitle)                                                                          \
    X(SDL_FlashWindow)                                                                             \
    X(SDL_GetWindowSurface)                                                                        \
    X(SDL_UpdateWindowSurfaceRects)                                                                \
    X(SDL_CreateRenderer)                                                                          \
    X(SDL_DestroyRenderer)                                                                         \
    X(SDL_GetRendererInfo)                                                                         \
    X(SDL_GL_GetProcAddress)                                                                       \
    X(SDL_CreateTexture)                                                                           \
    X(SDL_DestroyTexture)                                                                          \
    X(SDL_UpdateTexture)                                                                           \
    X(SDL_RenderCopy)                                                                              \
    X(SDL_RenderPresent)                                                                           \
    X(SDL_CreateRGBSurfaceWithFormat)                                                              \
    X(SDL_CreateRGBSurfaceWithFormatFrom)                                                          \
    X(SDL_FreeSurface)                                                                             \
    X(SDL_LockSurface)                                                                             \
    X(SDL_UnlockSurface)                                                                           \
    X(SDL_UpperBlit)                                                                               \
    X(SDL_UpperBlitScaled)                                                                         \
    X(SDL_CreateColorCursor)                                                                       \
    X(SDL_FreeCursor)                                                                              \
    X(SDL_SetCursor)                                                                               \
    X(SDL_StartTextInput)                                                                          \
    X(SDL_WaitEventTimeout)                                                                        \
    X(SDL_PollEvent)                                                                               \
    X(SDL_GetModState)                                                                             \
    X(SDL_GetMouseState)                                                                           \
    X(SDL_OpenAudioDevice)                                                                         \
    X(SDL_CloseAudioDevice)                                                                        \
    X(SDL_PauseAudioDevice)                                                                        \
    X(SDL_QueueAudio)

// A table of function pointers named like SDL's own functions, so that a call reads
// sdl.SDL_GetTicks() and differs from plain SDL only in the object before it. The pointers lead
// into the library held by library_, so objects made through them have to be freed while this
// table still exists.
struct SdlLibrary {
    // Loads the library and finds every function; nothing, with error naming the Debian
    // package, when it is missing or too old.
    static std::unique_ptr<SdlLibrary> load(std::string& error);

// The type comes from the declaration in SDL.h, so a call is checked against SDL's real signature.
// decltype doesn't evaluate its operand, so naming the function here makes no link-time reference
// to it. The leading :: picks the global function and not the member being declared: SDL_Quit
// becomes a pointer member SDL_Quit of type void (*)().
#define ZELVAN_SDL_POINTER(name) decltype(&::name) name = nullptr;
    // The pointers are null until load() has filled them, so a table made in another way can't be
    // called through.
    ZELVAN_SDL_FUNCTIONS(ZELVAN_SDL_POINTER)
#undef ZELVAN_SDL_POINTER

private:
    // Private, yet load() can set it because it is a static member of this struct.
    SharedLibrary library_;
};

} // namespace win16::display
