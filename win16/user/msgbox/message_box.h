// Message boxes: dialogs the window system builds from a text, a caption and a style. What
// the box keeps lets the scripted user see which box is up.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "win16/user/dialogs/dialog_data.h"
#include "win16/user/style.h"

namespace win16::user {

struct MessageBoxData final : DialogData {
    std::string text;
    std::string caption;
    UINT style = 0;
    MessageBoxIcon icon = MessageBoxIcon::none;
    Rect icon_rect; // client coordinates
    std::vector<int> buttons;
};

} // namespace win16::user
