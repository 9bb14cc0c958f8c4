// What the display styles share of their work: which part of a frame a point is in, a menu
// item's label and accelerator, and texts wrapped at their blanks. Each style brings its
// own idea of a point being in a rectangle and of a text's width.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win16/user/style.h"

namespace win16::user {

// The hit-test code of the part of a frame the point is in, given whether it is in a
// rectangle; the window's border when it is in none of its parts, nowhere when it is
// outside the window.
int hit_frame_part(const FrameSpec& spec, const FrameParts& parts,
                   const std::function<bool(const Rect&)>& contains);

// A menu item's text split at its tab: the label and the accelerator ("&Open\tCtrl+O").
std::pair<std::string_view, std::string_view> split_menu_text(std::string_view text);
// Whether an item stands at the bar's right end.
bool menu_item_right_aligned(const MenuItemLook& item);

// The lines of a text wrapped to a width at its blanks: each paragraph ('\n', a '\r'
// before it dropped) starts a line; a word wider than a line is split where the line ends.
std::vector<std::string> wrap_words(std::string_view text, int width,
                                    const std::function<int(std::string_view)>& width_of);

} // namespace win16::user
