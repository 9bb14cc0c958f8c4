// Input events as text, so that a failing row of an input table shows what came; and the
// modifier sets the tables name.
#pragma once

#include <cstdio>
#include <string>

#include "win16/user/driver.h"

namespace win16::test {

inline constexpr user::Modifiers none{};
inline constexpr user::Modifiers shift{true, false, false};
inline constexpr user::Modifiers ctrl{false, true, false};
inline constexpr user::Modifiers alt{false, false, true};
inline constexpr user::Modifiers ctrl_shift{true, true, false};
inline constexpr user::Modifiers ctrl_alt{false, true, true};
inline constexpr user::Modifiers alt_shift{true, false, true};

inline std::string mods_text(user::Modifiers m) {
    std::string out;
    if (m.shift)
        out += "+shift";
    if (m.ctrl)
        out += "+ctrl";
    if (m.alt)
        out += "+alt";
    return out;
}

// "key vk=0x41 ch=97+shift"
inline std::string key_text(const user::KeyEvent& k) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "key vk=%#x ch=%d%s", k.vk,
                  static_cast<int>(static_cast<unsigned char>(k.ch)), mods_text(k.mods).c_str());
    return buffer;
}

inline const char* mouse_action_text(user::MouseEvent::Action action) {
    static const char* const actions[] = {"move", "press", "release", "wheel"};
    return actions[static_cast<int>(action)];
}

// "mouse press left at 8,16+ctrl"; a wheel event gives its steps in place of the button.
inline std::string mouse_text(const user::MouseEvent& m) {
    static const char* const buttons[] = {"left", "right", "middle"};
    std::string what = m.action == user::MouseEvent::Action::wheel
                           ? std::to_string(m.wheel)
                           : std::string(buttons[static_cast<int>(m.button)]);
    return std::string("mouse ") + mouse_action_text(m.action) + " " + what + " at " +
           std::to_string(m.at.x) + "," + std::to_string(m.at.y) + mods_text(m.mods);
}

} // namespace win16::test
