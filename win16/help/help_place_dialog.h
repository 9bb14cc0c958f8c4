// The help window's Search and History dialogs: a list of places of the file (topics by
// their headings, and the contents), one of which the user picks to go to. Search lists
// every topic in alphabetical order and selects the first whose heading begins with what
// is typed; History lists the places shown, the latest first.
#pragma once

#include <vector>

#include <windows.h>

#include "win16/help/help_view.h"

namespace win16::user {
class System;
}

namespace win16::help {

// What choose_place returns when the user cancelled.
inline constexpr int no_place = -2;

// Identifiers of the dialogs' controls.
enum : int { id_place_word = 201, id_place_list = 202 };

// Every topic of the view's file, ordered by heading as Search lists them.
std::vector<int> search_order(const HelpView& view);

// Runs the Search dialog (search) or the History dialog over the places, modal to the
// owner; returns the place chosen, or no_place.
int choose_place(user::System& system, HWND owner, const HelpView& view, bool search,
                 const std::vector<int>& places);

} // namespace win16::help
