// A dialog as the window system builds it: its window and its controls in pixels, in the
// order they are created (which is their z-order and their tab order). Templates from a
// module's resources become one; message boxes make their own.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "win16/gdi/geometry.h"

namespace win16::user {

class System;

struct DialogItemPlan {
    std::string class_name;
    std::string text;
    int id = 0;
    gdi::Rect rect; // in the dialog's client coordinates
    DWORD style = 0;
};

struct DialogPlan {
    DWORD style = 0;
    DWORD ex_style = 0;
    gdi::Rect window; // screen coordinates (a child dialog: its parent's client coordinates)
    std::string caption;
    std::string class_name; // empty: the dialog class
    HINSTANCE instance = 0;
    std::vector<DialogItemPlan> items;
};

// The dialog a template describes, placed for its owner.
DialogPlan plan_from_template(System& system, const DLGRESOURCE& resource, HINSTANCE instance,
                              HWND owner);

} // namespace win16::user
