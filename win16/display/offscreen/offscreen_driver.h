// The offscreen display: a pixel screen in memory with no input of its own, for scripts
// and tests. Presenting copies the damaged rectangles to the picture it shows, so what a
// screenshot holds is what a real screen would show after the same presents.
#pragma once

#include <memory>

#include "win16/display/pixel/pixel_display.h"

namespace win16::display {

class OffscreenDriver final : public PixelDisplay {
public:
    OffscreenDriver(std::unique_ptr<SystemFont> font, Size size);

    std::string_view name() const override { return "offscreen"; }
    void wait_input(std::chrono::milliseconds timeout,
                    std::vector<user::InputEvent>& events) override;
    void present() override;
    void beep() override { ++beeps_; }
    void resize_screen(int width, int height) override;
    gdi::RgbaImage picture() const override;

    int beeps() const { return beeps_; }
    // The pixels copied by the presents so far.
    long long presented_pixels() const { return presented_pixels_; }

private:
    std::vector<std::uint32_t> shown_;
    int beeps_ = 0;
    long long presented_pixels_ = 0;
};

} // namespace win16::display
