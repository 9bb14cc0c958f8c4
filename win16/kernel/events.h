// What the environment tells those who watch it (the scripted user's transcript): the
// things a person sees or hears happen, as they happen.
#pragma once

#include <string_view>

#include <windows.h>

namespace win16 {

class EventObserver {
public:
    virtual ~EventObserver() = default;
    virtual void on_beep(UINT /*type*/) {}
    virtual void on_message_box(HWND /*owner*/, std::string_view /*text*/,
                                std::string_view /*caption*/, UINT /*style*/) {}
    virtual void on_dialog(HWND /*dialog*/, std::string_view /*caption*/) {}
    virtual void on_menu(std::string_view /*title*/) {}
    virtual void on_launch(std::string_view /*command_line*/, UINT /*show*/, UINT /*result*/) {}
    virtual void on_help(std::string_view /*file*/, UINT /*command*/) {}
};

} // namespace win16
