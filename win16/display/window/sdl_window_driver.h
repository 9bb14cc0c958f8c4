// The window display: the environment's screen in one window of the desktop (SDL2), the
// frame window filling it. The host window follows the frame's caption, can be resized,
// and may show every pixel scaled up.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "win16/display/pixel/pixel_display.h"

namespace win16::display {

struct SdlWindowOptions {
    Size size;     // in the environment's pixels; empty: 800 by 600, or what fits the desktop
    int scale = 1; // host pixels per environment pixel
};

class SdlWindowDriver final : public PixelDisplay {
public:
    // Opens the window; nothing, with the reason in error, when there is no desktop to open
    // it on or the system font is missing.
    static std::unique_ptr<SdlWindowDriver> open(const SdlWindowOptions& options,
                                                 std::string& error);
    ~SdlWindowDriver() override;

    std::string_view name() const override { return "window"; }
    void wait_input(std::chrono::milliseconds timeout,
                    std::vector<user::InputEvent>& events) override;
    void present() override;
    void beep() override;
    void set_cursor(gdi::CursorShape shape) override;
    void busy_tick() override;
    bool takes_outside_input() const override { return true; }

private:
    struct Host;
    SdlWindowDriver(std::unique_ptr<SystemFont> font, Size size, std::unique_ptr<Host> host);

    // Turns one host event into the environment's input, if it is any.
    void translate(const SDL_Event& event, std::vector<user::InputEvent>& out);
    void flush_pending_key(std::vector<user::InputEvent>& out);
    void follow_caption();
    void resize_to_window();

    std::unique_ptr<Host> host_;
    std::vector<user::InputEvent> held_;        // input that came during a busy tick
    std::optional<user::KeyEvent> pending_key_; // a key down waiting for the text it types
    std::string title_;
    std::uint32_t last_tick_ = 0;
};

// The virtual key of a host key, 0 for none.
UINT virtual_key_of(SDL_Keycode key);

} // namespace win16::display
