// An environment on the offscreen pixel display for tests: drives from fixture folders,
// a screen of pixels, screenshots read back as pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "win16/display/offscreen/offscreen_driver.h"

namespace win16::test {

class Offscreen {
public:
    explicit Offscreen(gdi::Size size = {800, 600}, std::vector<std::string> drives = {},
                       std::string host_cwd = {});
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    Environment& environment() { return *environment_; }
    display::OffscreenDriver& driver() { return *driver_; }
    const TempDir& folder() const { return folder_; }

private:
    TempDir folder_;
    display::OffscreenDriver* driver_ = nullptr;
    std::unique_ptr<Environment> environment_;
};

// A system colour as a screenshot holds it (0xRRGGBBAA).
inline std::uint32_t shown_colour(int system_colour) {
    COLORREF c = GetSysColor(system_colour);
    return (std::uint32_t{GetRValue(c)} << 24) | (std::uint32_t{GetGValue(c)} << 16) |
           (std::uint32_t{GetBValue(c)} << 8) | 0xFF;
}

// The system font the pixel displays use; the test fails where it is missing.
std::unique_ptr<display::SystemFont> system_font();

} // namespace win16::test
