// The scripted user's hands: presses, drags, keys and typing, given their own timing.
#include "win16/script/scripted_user.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <strings.h>

#include "win16/user/driver.h"
#include "win16/user/style.h"

namespace win16::user::script {

Point ScriptedUser::press_point(const Rect& r) const { return parts_.style.middle_point(r); }

// The later of the last event's time plus the gap and the present. With clock_ at 1000 and a gap
// of 10, the result is 1010 if it is now 900, but 5000 if it is now 5000. Injected events thus
// stay in order even when they run ahead of the real clock.
std::uint32_t ScriptedUser::next_time(std::uint32_t gap) {
    clock_ = std::max(clock_ + gap, parts_.clock.now());
    return clock_;
}

// A double click is one call with `clicks` 2, not two calls. Starting at 1000, the move is at
// 1000, the presses at 1001 and 1003, the releases at 1002 and 1004.
void ScriptedUser::press(Point at, MouseButton button, int clicks) {
    // Separate steps never make one double click: each starts well after the last.
    std::uint32_t t = next_time(parts_.driver.metrics().double_click_ms + 100);
    parts_.queue.inject(InputEvent{MouseEvent{MouseEvent::Action::move, button, at, 0, {}}, t});
    for (int i = 0; i < clicks; ++i) {
        parts_.queue.inject(
            InputEvent{MouseEvent{MouseEvent::Action::press, button, at, 0, {}}, t + 1});
        parts_.queue.inject(
            InputEvent{MouseEvent{MouseEvent::Action::release, button, at, 0, {}}, t + 2});
        t += 2;
    }
    // The gap before the next gesture counts from the last release.
    clock_ = t;
}

// The pointer moves to the end while the button is down, so the window sees the drag before the
// release. Each event is one tick after the one before.
void ScriptedUser::drag(Point from, Point to) {
    std::uint32_t t = next_time(parts_.driver.metrics().double_click_ms + 100);
    auto event = [&](MouseEvent::Action action, Point at) {
        parts_.queue.inject(InputEvent{MouseEvent{action, MouseButton::left, at, 0, {}}, t++});
    };
    event(MouseEvent::Action::move, from);
    event(MouseEvent::Action::press, from);
    event(MouseEvent::Action::move, to);
    event(MouseEvent::Action::release, to);
    clock_ = t;
}

void ScriptedUser::key(const KeyEvent& k) { parts_.queue.inject(InputEvent{k, next_time(10)}); }

void ScriptedUser::type(std::string_view text) {
    for (char c : text) {
        KeyEvent k;
        // The character functions are undefined for negative values, which a plain char above 127
        // may have.
        auto u = static_cast<unsigned char>(c);
        k.ch = c;
        if (std::isalpha(u)) {
            k.vk = static_cast<UINT>(std::toupper(u));
            k.mods.shift = std::isupper(u) != 0;
        } else if (std::isdigit(u)) {
            k.vk = u;
        } else if (c == ' ') {
            k.vk = VK_SPACE;
        } else if (c == '\n') {
            k.vk = VK_RETURN;
            // The Enter key types a carriage return, so the script's newline is sent as one.
            k.ch = '\r';
        } else if (c == '\t') {
            k.vk = VK_TAB;
        } else {
            k.vk = 0xDF; // a key of the keyboard's own, typing this character
        }
        key(k);
    }
}

void ScriptedUser::resize(int columns, int rows) {
    parts_.driver.resize_screen(columns, rows);
    // Reports the size that the driver now has, so the driver must be resized first.
    parts_.queue.inject(InputEvent{ResizeEvent{parts_.driver.screen_size()}, next_time(10)});
}

// Modifiers may come in either case and in whatever order, and are stripped until none is left;
// the rest must name one key.
std::optional<KeyEvent> ScriptedUser::key_named(std::string_view name) {
    KeyEvent k;
    for (;;) {
        auto prefix = [&](std::string_view p) {
            // Something must remain after the prefix: "Ctrl++" is Ctrl with the plus key, while
            // "Ctrl+" alone keeps its text and ends as no key.
            if (name.size() > p.size() && strncasecmp(name.data(), p.data(), p.size()) == 0) {
                name.remove_prefix(p.size());
                return true;
            }
            return false;
        };
        if (prefix("Alt+"))
            k.mods.alt = true;
        else if (prefix("Ctrl+"))
            k.mods.ctrl = true;
        else if (prefix("Shift+"))
            k.mods.shift = true;
        else
            break;
    }
    struct Named {
        const char* name;
        UINT vk;
        char ch;
    };
    static constexpr Named named[] = {
        {"Enter", VK_RETURN, '\r'}, {"Escape", VK_ESCAPE, 0x1B},
        {"Tab", VK_TAB, '\t'},      {"Space", VK_SPACE, ' '},
        {"Up", VK_UP, 0},           {"Down", VK_DOWN, 0},
        {"Left", VK_LEFT, 0},       {"Right", VK_RIGHT, 0},
        {"Home", VK_HOME, 0},       {"End", VK_END, 0},
        {"PageUp", VK_PRIOR, 0},    {"PageDown", VK_NEXT, 0},
        {"Delete", VK_DELETE, 0},   {"Backspace", VK_BACK, 0x08},
        {"Insert", VK_INSERT, 0},
    };
    for (const Named& n : named) {
        if (strcasecmp(std::string(name).c_str(), n.name) == 0) {
            k.vk = n.vk;
            // Ctrl or Alt takes away the character, so Ctrl+Enter carries none; Space keeps its
            // own.
            k.ch = (k.mods.ctrl || k.mods.alt) && n.vk != VK_SPACE ? 0 : n.ch;
            if (n.vk == VK_TAB && (k.mods.ctrl || k.mods.alt))
                k.ch = 0;
            return k;
        }
    }
    if (name.empty())
        return std::nullopt;
    if ((name[0] == 'F' || name[0] == 'f') && name.size() >= 2 && name.size() <= 3) {
        int n = 0;
        auto read = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        // The whole rest must be a number from 1 to 12. "F13" and "F1x" go on to the end and give
        // nothing, and a lone "F" is the letter.
        if (read.ec == std::errc() && read.ptr == name.data() + name.size() && n >= 1 && n <= 12) {
            k.vk = static_cast<UINT>(VK_F1 + n - 1);
            return k;
        }
    }
    if (name.size() == 1) {
        auto u = static_cast<unsigned char>(name[0]);
        if (std::isalpha(u)) {
            k.vk = static_cast<UINT>(std::toupper(u));
            // Ctrl with a letter types its control code: for C, 0x43 & 0x1F is 3. Otherwise Shift
            // alone decides the case, so "A" and "a" both type "a", unlike in type().
            if (k.mods.ctrl)
                k.ch = static_cast<char>(std::toupper(u) & 0x1F);
            else
                k.ch = static_cast<char>(k.mods.shift ? std::toupper(u) : std::tolower(u));
            return k;
        }
        k.vk = std::isdigit(u) ? u : 0xDF;
        k.ch = k.mods.ctrl ? 0 : name[0];
        return k;
    }
    return std::nullopt;
}

} // namespace win16::user::script
