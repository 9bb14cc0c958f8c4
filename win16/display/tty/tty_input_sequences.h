// The pieces of the input parser, one per family of sequences. Internal to the parser.
#pragma once

#include <optional>
#include <string_view>

#include "win16/display/tty/tty_input_parser.h"

namespace win16::display::tty::detail {

constexpr char escape = '\x1b';

// Results of one step.
ParseStep event(std::size_t consumed, InputWhat what);
ParseStep ignored(std::size_t consumed);
ParseStep incomplete();

// The key that a control byte (below 0x20, or 0x7F) stands for, if any.
std::optional<user::KeyEvent> control_key(unsigned char byte);
// The key that types an ANSI character.
user::KeyEvent text_key(char ansi);
// A key reported by its Unicode code point, as CSI u and modifyOtherKeys do.
std::optional<user::KeyEvent> key_from_code(unsigned code, user::Modifiers mods);
// The modifiers of xterm's modifier parameter: 1 + (shift 1, alt 2, ctrl 4, meta 8).
user::Modifiers modifiers_from_parameter(int parameter);
user::Modifiers operator|(user::Modifiers a, user::Modifiers b);

// Pre: bytes starts with a byte other than Escape.
ParseStep parse_plain(std::string_view bytes, bool at_end);
// Pre: bytes starts with "ESC [".
ParseStep parse_csi(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse);
// Pre: bytes starts with "ESC O".
ParseStep parse_ss3(std::string_view bytes, bool at_end);
// Pre: bytes starts with "ESC [ <".
ParseStep parse_sgr_mouse(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse);
// Pre: bytes starts with "ESC [ M".
ParseStep parse_x10_mouse(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse);

} // namespace win16::display::tty::detail
