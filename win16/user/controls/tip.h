// Tips: a one-line window beside a list entry that tells what the entry's short text
// stands for (the host's full name behind an alias). A tip goes at the next input; its
// look is the display style's, so each display shows it in its own way.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

#include "win16/gdi/geometry.h"

namespace win16::user {

class ClassRegistry;
class System;
struct InputEvent;
struct Window;

void register_tip_class(ClassRegistry& classes);

// Shows a tip with the text (UTF-8) beside the item, a rectangle in screen pixels:
// to its right where there is room, else moved left, clipped to the screen. Any tip up
// already goes first. The list is the window the tip speaks for.
void show_tip(System& s, HWND list, const gdi::Rect& item, std::string_view text);
// Takes down every tip, or only those of one list.
void hide_tips(System& s, HWND list = 0);
bool is_tip(const Window& w);
// The list a tip up speaks for, or 0.
HWND tip_list(System& s);
// Input routing's hook: any input but the pointer moving on over the list (or its tip)
// takes the tips down.
void hide_tips_on_input(System& s, const InputEvent& event);

// A host name as a tip shows it: UTF-8 as it is, any byte that is not part of a UTF-8
// character and every control character as \xNN.
std::string shown_host_name(std::string_view host_name);

} // namespace win16::user
