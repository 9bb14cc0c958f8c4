// The window display's input: SDL's events turned into the environment's, with no call to
// SDL, so that a table of events shows what each becomes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "win16/user/driver.h"

namespace win16::display {

// What a key leaves for the events after it.
struct SdlKeyState {
    bool alt_alone = false; // Alt went down and nothing else since
    bool drop_text = false; // the last key went as a combination: its text is not typed
    std::optional<user::KeyEvent> pending_key; // a key down waiting for the text it types
};

// What the host says when an event is taken, besides the event itself.
struct SdlMoment {
    std::uint32_t now = 0;     // milliseconds
    int scale = 1;             // host pixels per environment pixel
    user::Modifiers modifiers; // as they are now
    gdi::Point mouse;          // the pointer, in host pixels
};

// What the window itself went through, for the driver to act on.
enum class SdlWindowChange { none, resized, exposed };

// Adds what one host event means to the environment to out.
SdlWindowChange translate_sdl_event(const SDL_Event& event, const SdlMoment& moment,
                                    SdlKeyState& keys, std::vector<user::InputEvent>& out);

// A key that still waits for its text goes as it is.
void flush_pending_key(SdlKeyState& keys, std::uint32_t now, std::vector<user::InputEvent>& out);

// The virtual key of a host key, 0 for none.
UINT virtual_key_of(SDL_Keycode key);

} // namespace win16::display
