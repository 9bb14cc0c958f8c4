// The window display: the environment's screen in one window of the desktop (SDL2), the
// frame window filling it. The host window follows the frame's caption, can be resized,
// and may show every pixel scaled up.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "win16/display/pixel/pixel_display.h"
#include "win16/display/window/sdl_input.h"

namespace win16::display {

struct SdlWindowOptions {
    Size size;     // in the environment's pixels; empty: 800 by 600, or what fits the desktop
    int scale = 1; // host pixels per environment pixel
};

class SdlWindowDriver final : public PixelDisplay {
public:
    // Opens the window; nothing, with the reason in error, when there is no desktop to open
    // it on, SDL2 is not installed, or the system font is missing.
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
    void set_caption(std::string_view ansi_text) override;

private:
    struct Host;
    SdlWindowDriver(std::unique_ptr<SystemFont> font, Size size, std::unique_ptr<Host> host);

    // Takes one host event: its input goes to out, what it did to the window is done.
    void take(const SDL_Event& event, std::vector<user::InputEvent>& out);
    void resize_to_window();
    // The two ways to the screen: through the renderer's texture (a GPU draws the whole
    // frame cheaply), or, where the renderer would be a GPU drawn in software, straight
    // into the window's own pixels, sending only the damaged rectangles.
    void present_rendered(std::span<const Rect> areas);
    void present_surface(std::span<const Rect> areas);

    std::unique_ptr<Host> host_;
    std::vector<user::InputEvent> held_; // input that came during a busy tick
    SdlKeyState keys_;
    std::uint32_t last_tick_ = 0;
};

} // namespace win16::display
