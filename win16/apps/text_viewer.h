// The accessories' window: a file's text, read-only, scrolled by its scroll bars, the
// keys and the wheel.
#pragma once

#include <optional>
#include <string>

#include <windows.h>

#include "win16/apps/accessories.h"
#include "win16/apps/text_document.h"
#include "win16/user/window.h"

namespace win16::user {
class System;
}

namespace win16::apps {

struct ViewerData : user::WindowData {
    HINSTANCE instance = 0; // the accessory's task, ended with its window
    std::string name;       // "Notepad": the caption of its message boxes
    TextDocument document;
    // What kept the file from showing: said in a box once the window is up, which then
    // closes.
    std::optional<std::string> problem;
    int top = 0;  // the first line shown
    int left = 0; // the first column shown
};

// Tells a viewer, once it is up, to report its problem and close.
inline constexpr UINT WM_VIEWER_PROBLEM = WM_USER + 1;

// The class of the accessory's windows, registered for the environment the first time.
// Their CreateWindow takes a std::unique_ptr<ViewerData>* as its parameter and keeps it.
const char* viewer_class(user::System& system, Accessory accessory);

// The accessory's menu bar: "&File" with "E&xit".
HMENU make_viewer_menu();

} // namespace win16::apps
