/*
 * Turns SDL events into the input events of the user layer, appended to the caller's vector, and
 * tells the caller of window size and expose changes through the return value. A key press and the
 * text it types arrive from SDL as separate events, so a plain printable key is held in
 * SdlKeyState until its text supplies the character. That state has to be the same object from one
 * call to the next, because it also carries whether to ignore text and whether Alt was pressed
 * alone. Mouse events leave a held key where it is.
 */
#include "win16/display/window/sdl_input.h"

#include "win16/text/ansi.h"
#include "win16/text/utf8.h"

namespace win16::display {

namespace {

user::Modifiers modifiers_of(Uint16 m) {
    return user::Modifiers{(m & KMOD_SHIFT) != 0, (m & KMOD_CTRL) != 0, (m & KMOD_ALT) != 0};
}

user::MouseButton button_of(Uint8 b) {
    return b == SDL_BUTTON_RIGHT    ? user::MouseButton::right
           : b == SDL_BUTTON_MIDDLE ? user::MouseButton::middle
                                    : user::MouseButton::left;
}

void key_down(const SDL_KeyboardEvent& e, std::uint32_t now, SdlKeyState& keys,
              std::vector<user::InputEvent>& out) {
    // A key still held here got no text, so it goes out first, with character 0, to keep the keys
    // in order.
    flush_pending_key(keys, now, out);
    SDL_Keycode key = e.keysym.sym;
    UINT vk = virtual_key_of(key);
    // The modifiers as they were with this key, not as they are by now.
    user::Modifiers mods = modifiers_of(e.keysym.mod);
    if (vk == VK_MENU) {
        // The release of Alt reports VK_MENU only while this stays set. An auto-repeated Alt
        // clears it, as does another key or a mouse button.
        keys.alt_alone = !e.repeat;
        return;
    }
    keys.alt_alone = false;
    // Shift and Ctrl make no events of their own; they show only in the modifiers of other keys.
    if (vk == 0 || vk == VK_SHIFT || vk == VK_CONTROL)
        return;
    user::KeyEvent k{vk, 0, mods};
    bool printable = key >= SDLK_SPACE && key < 127;
    // Ctrl with a letter gives its control code: Ctrl+C is 67 - 65 + 1 = 3. With Alt also down,
    // the next branch decides instead.
    if (mods.ctrl && !mods.alt && vk >= 'A' && vk <= 'Z')
        k.ch = static_cast<char>(vk - 'A' + 1);
    else if (mods.alt && printable)
        // Alt with a key types its character, which menus match with their mnemonics.
        k.ch = static_cast<char>(mods.shift && key >= 'a' && key <= 'z' ? key - 32 : key);
    else if (vk == VK_RETURN)
        k.ch = '\r';
    else if (vk == VK_BACK)
        k.ch = '\b';
    else if (vk == VK_TAB)
        k.ch = '\t';
    else if (vk == VK_ESCAPE)
        k.ch = 27;
    // A key that types a character waits for its text; the rest go now.
    bool types = !mods.ctrl && !mods.alt && printable;
    // Tells text_input to ignore text that follows a key already sent from here, which would
    // otherwise count twice.
    keys.drop_text = !types;
    if (types)
        keys.pending_key = k;
    else
        out.push_back(user::InputEvent{k, now});
}

void text_input(const char* text, const SdlMoment& moment, SdlKeyState& keys,
                std::vector<user::InputEvent>& out) {
    // The host types a character for Alt and Ctrl combinations too; those went as keys.
    if (!keys.pending_key && keys.drop_text)
        return;
    // UTF-8 to the ANSI set; what it cannot show is dropped.
    for (char32_t typed : text::decode_utf8(text)) {
        std::optional<char> ansi = text::ansi_from_unicode(typed);
        unsigned code = ansi ? static_cast<unsigned char>(*ansi) : 0;
        // Code 0 stands for a character outside the ANSI set, so this one test drops both those
        // and control characters.
        if (code < 0x20)
            continue;
        // The first character kept takes the held key with its virtual key and modifiers. Further
        // characters of the same text start from an empty key.
        user::KeyEvent k = keys.pending_key.value_or(user::KeyEvent{0, 0, moment.modifiers});
        keys.pending_key.reset();
        k.ch = static_cast<char>(code);
        if (k.vk == 0) {
            // Without a key press the virtual key comes from the character: 'b' (98) gives 66,
            // 'B'. Anything but letters and digits keeps 0.
            unsigned upper = code >= 'a' && code <= 'z' ? code - 32 : code;
            k.vk = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') ? upper : 0;
        }
        out.push_back(user::InputEvent{k, moment.now});
    }
}

} // namespace

// The event bears the time of the flush, not of the key press. Calling it with nothing held does
// nothing.
void flush_pending_key(SdlKeyState& keys, std::uint32_t now, std::vector<user::InputEvent>& out) {
    if (keys.pending_key) {
        out.push_back(user::InputEvent{*keys.pending_key, now});
        keys.pending_key.reset();
    }
}

SdlWindowChange translate_sdl_event(const SDL_Event& e, const SdlMoment& moment, SdlKeyState& keys,
                                    std::vector<user::InputEvent>& out) {
    const int scale = moment.scale;
    // Host pixels to unscaled ones, rounding toward zero: at scale 2, x = 5 becomes 2. The scale
    // must not be 0.
    auto at = [scale](int x, int y) { return gdi::Point{x / scale, y / scale}; };
    // Double clicks are the environment's to find, from these times and places.
    const std::uint32_t now = moment.now;
    switch (e.type) {
    case SDL_QUIT:
        flush_pending_key(keys, now, out);
        // Closing the host window closes the frame, as Alt+F4 would.
        out.push_back(
            user::InputEvent{user::KeyEvent{VK_F4, 0, user::Modifiers{false, false, true}}, now});
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            return SdlWindowChange::resized;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
            return SdlWindowChange::exposed;
        break;
    case SDL_MOUSEMOTION:
        out.push_back(user::InputEvent{
            user::MouseEvent{user::MouseEvent::Action::move, user::MouseButton::left,
                             at(e.motion.x, e.motion.y), 0, moment.modifiers},
            now});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        keys.alt_alone = false;
        out.push_back(user::InputEvent{
            user::MouseEvent{e.type == SDL_MOUSEBUTTONDOWN ? user::MouseEvent::Action::press
                                                           : user::MouseEvent::Action::release,
                             button_of(e.button.button), at(e.button.x, e.button.y), 0,
                             moment.modifiers},
            now});
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign, so it is negated back. Purely horizontal
        // scrolling has y = 0 and gives no event.
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches != 0)
            out.push_back(user::InputEvent{
                user::MouseEvent{user::MouseEvent::Action::wheel, user::MouseButton::left,
                                 at(moment.mouse.x, moment.mouse.y), notches, moment.modifiers},
                now});
        break;
    }
    case SDL_KEYDOWN: key_down(e.key, now, keys, out); break;
    case SDL_KEYUP:
        if (virtual_key_of(e.key.keysym.sym) == VK_MENU && keys.alt_alone) {
            keys.alt_alone = false;
            flush_pending_key(keys, now, out);
            out.push_back(user::InputEvent{
                user::KeyEvent{VK_MENU, 0, user::Modifiers{false, false, true}}, now});
        }
        break;
    case SDL_TEXTINPUT: text_input(e.text.text, moment, keys, out); break;
    default: break;
    }
    return SdlWindowChange::none;
}

} // namespace win16::display
