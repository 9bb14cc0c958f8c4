// Where the parts of a message box go: the icon, the text wrapped to fit the screen, and
// a row of buttons of one width, in a client area sized to them and to the caption.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win16/gdi/canvas.h"
#include "win16/gdi/geometry.h"
#include "win16/user/driver.h"
#include "win16/user/style.h"

namespace win16::user {

struct MessageBoxButton {
    int id = 0;
    std::string text;
    gdi::Rect rect; // client coordinates
};

struct MessageBoxLayout {
    gdi::Size client;
    MessageBoxIcon icon = MessageBoxIcon::none;
    gdi::Rect icon_rect; // client coordinates; empty without an icon
    gdi::Rect text_rect;
    std::vector<MessageBoxButton> buttons; // left to right
    int default_id = IDOK;
};

// The buttons a style asks for (MB_OK when it names no known set), left to right.
std::vector<MessageBoxButton> message_box_buttons(UINT style);
MessageBoxIcon message_box_icon(UINT style);

MessageBoxLayout layout_message_box(const Style& style, const gdi::Canvas& canvas,
                                    const Metrics& metrics, gdi::Size screen, std::string_view text,
                                    std::string_view caption, UINT box_style);

} // namespace win16::user
