// The window display's input: tables of SDL events and what the environment gets from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/input_text.h"
#include "win16/display/window/sdl_input.h"

namespace {

using win16::display::SdlKeyState;
using win16::display::SdlMoment;
using win16::display::SdlWindowChange;
using win16::user::InputEvent;
using win16::user::KeyEvent;
using win16::user::Modifiers;
using win16::user::MouseEvent;
using win16::user::ResizeEvent;

using win16::test::alt;
using win16::test::ctrl;
using win16::test::mods_text;
using win16::test::none;
using win16::test::shift;

// Events as text, so that a failing row shows what came.
std::string describe(const InputEvent& event) {
    if (const auto* k = std::get_if<KeyEvent>(&event.what))
        return win16::test::key_text(*k) + " at " + std::to_string(event.time);
    if (const auto* m = std::get_if<MouseEvent>(&event.what))
        return win16::test::mouse_text(*m);
    return "other";
}

std::string key(UINT vk, int ch = 0, Modifiers mods = none, unsigned at = 1000) {
    return describe(InputEvent{KeyEvent{vk, static_cast<char>(ch), mods}, at});
}

std::string mouse(MouseEvent::Action action, const char* what, int x, int y,
                  Modifiers mods = none) {
    return std::string("mouse ") + win16::test::mouse_action_text(action) + " " + what + " at " +
           std::to_string(x) + "," + std::to_string(y) + mods_text(mods);
}

SDL_Event key_down(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event key_up(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, typed, sizeof e.text.text - 1);
    return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(int y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
    int scale = 1;
    Modifiers held = none; // the modifiers SDL says are down as the events are taken
};

// The events in a row, as the driver takes them from one wait, then what still waits.
std::vector<std::string> translate_all(const Case& c) {
    SdlKeyState keys;
    SdlMoment moment;
    moment.now = 1000;
    moment.scale = c.scale;
    moment.modifiers = c.held;
    moment.mouse = {50, 30};
    std::vector<InputEvent> out;
    for (const SDL_Event& e : c.events)
        win16::display::translate_sdl_event(e, moment, keys, out);
    win16::display::flush_pending_key(keys, moment.now, out);
    std::vector<std::string> described;
    for (const InputEvent& e : out)
        described.push_back(describe(e));
    return described;
}

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(translate_all(c), c.expected) << c.name;
}

using Action = MouseEvent::Action;

TEST(SdlInput, KeysAndTheTextTheyType) {
    check({
        {"a letter waits for its text and goes with it",
         {key_down(SDLK_a), text("a")},
         {key('A', 'a')}},
        {"a shifted letter types its capital",
         {key_down(SDLK_a, KMOD_LSHIFT), text("A")},
         {key('A', 'A', shift)}},
        {"a key whose text never comes goes alone", {key_down(SDLK_b)}, {key('B')}},
        {"Enter goes at once with its character", {key_down(SDLK_RETURN)}, {key(VK_RETURN, '\r')}},
        {"keypad Enter is Enter", {key_down(SDLK_KP_ENTER)}, {key(VK_RETURN, '\r')}},
        {"Backspace, Tab and Escape",
         {key_down(SDLK_BACKSPACE), key_down(SDLK_TAB), key_down(SDLK_ESCAPE)},
         {key(VK_BACK, 8), key(VK_TAB, '\t'), key(VK_ESCAPE, 27)}},
        {"an arrow types nothing", {key_down(SDLK_DOWN)}, {key(VK_DOWN)}},
        {"Ctrl+W types its control character and drops the host's text",
         {key_down(SDLK_w, KMOD_LCTRL), text("w")},
         {key('W', 23, ctrl)}},
        {"Alt+F types its letter for the menus and drops the text",
         {key_down(SDLK_f, KMOD_LALT), text("f")},
         {key('F', 'f', alt)}},
        {"Alt+Shift+F types the capital",
         {key_down(SDLK_f, KMOD_LALT | KMOD_LSHIFT)},
         {key('F', 'F', Modifiers{true, false, true})}},
        {"Shift and Ctrl alone give nothing", {key_down(SDLK_LSHIFT), key_down(SDLK_LCTRL)}, {}},
        {"an unknown key gives nothing", {key_down(SDLK_PRINTSCREEN)}, {}},
        {"UTF-8 text becomes its ANSI character", {text("\xC3\xA9")}, {key(0, 0xE9)}},
        {"a character beyond ANSI is dropped", {text("\xE4\xB8\xAD")}, {}},
        {"text typed by no key takes the key of its letter",
         {text("q7")},
         {key('Q', 'q'), key('7', '7')}},
        {"a second key sends the first that waited",
         {key_down(SDLK_a), key_down(SDLK_DOWN)},
         {key('A'), key(VK_DOWN)}},
    });
}

TEST(SdlInput, AltAloneOpensTheMenuBar) {
    check({
        {"Alt pressed and let go",
         {key_down(SDLK_LALT), key_up(SDLK_LALT)},
         {key(VK_MENU, 0, alt)}},
        {"Alt held down repeating, then let go",
         {key_down(SDLK_LALT), key_down(SDLK_LALT, KMOD_LALT, true), key_up(SDLK_LALT)},
         {}},
        {"Alt with a key between is no menu key",
         {key_down(SDLK_LALT), key_down(SDLK_x, KMOD_LALT), key_up(SDLK_LALT)},
         {key('X', 'x', alt)}},
        {"Alt with a click between is no menu key",
         {key_down(SDLK_LALT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 4, 4),
          key_up(SDLK_LALT)},
         {mouse(Action::press, "left", 4, 4, alt)},
         1,
         alt},
    });
}

TEST(SdlInput, TheMouseInEnvironmentPixels) {
    check({
        {"a move", {motion(10, 20)}, {mouse(Action::move, "left", 10, 20)}},
        {"a scaled window halves the place",
         {motion(10, 21)},
         {mouse(Action::move, "left", 5, 10)},
         2},
        {"presses and releases of each button",
         {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2),
          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 2),
          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 4),
          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6)},
         {mouse(Action::press, "left", 1, 2), mouse(Action::release, "left", 1, 2),
          mouse(Action::press, "right", 3, 4), mouse(Action::press, "middle", 5, 6)}},
        {"a click with Shift held",
         {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2)},
         {mouse(Action::press, "left", 1, 2, shift)},
         1,
         shift},
        {"the wheel, where the pointer is", {wheel(1)}, {mouse(Action::wheel, "1", 50, 30)}},
        {"a flipped wheel turns the other way",
         {wheel(2, true)},
         {mouse(Action::wheel, "-2", 50, 30)}},
        {"a wheel that did not turn", {wheel(0)}, {}},
    });
}

TEST(SdlInput, TheWindowClosingAndChanging) {
    check({
        {"closing the host window is Alt+F4", {SDL_Event{SDL_QUIT}}, {key(VK_F4, 0, alt)}},
        {"a key waiting goes before the close",
         {key_down(SDLK_a), SDL_Event{SDL_QUIT}},
         {key('A'), key(VK_F4, 0, alt)}},
        {"a resize or exposure is no input",
         {window_event(SDL_WINDOWEVENT_SIZE_CHANGED), window_event(SDL_WINDOWEVENT_EXPOSED)},
         {}},
    });
    SdlKeyState keys;
    std::vector<InputEvent> out;
    SdlMoment moment;
    EXPECT_EQ(win16::display::translate_sdl_event(window_event(SDL_WINDOWEVENT_SIZE_CHANGED),
                                                  moment, keys, out),
              SdlWindowChange::resized);
    EXPECT_EQ(win16::display::translate_sdl_event(window_event(SDL_WINDOWEVENT_EXPOSED), moment,
                                                  keys, out),
              SdlWindowChange::exposed);
    EXPECT_EQ(win16::display::translate_sdl_event(motion(1, 1), moment, keys, out),
              SdlWindowChange::none);
}

} // namespace
