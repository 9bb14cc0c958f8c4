// The headless display: a grid of cells in memory with no input of its own. Tests and the
// scripted user drive it; its screen can be dumped as text.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "win16/display/cells/cell_display.h"

namespace win16::display {

class HeadlessDriver final : public CellDisplay {
public:
    explicit HeadlessDriver(int columns = 80, int rows = 25) : CellDisplay(columns, rows) {}

    // Where requests to end come from, for a process that runs headless (a display made for
    // a test has none): the signal that asked, or 0, and a wait of up to a time for one.
    // A request hangs the display up, as a terminal's does.
    void set_end_requests(std::function<int()> signal,
                          std::function<void(std::chrono::milliseconds)> wait) {
        end_signal_ = std::move(signal);
        wait_for_end_ = std::move(wait);
    }
    int end_signal() const override { return end_signal_ ? end_signal_() : 0; }

    std::string_view name() const override { return "headless"; }
    void wait_input(std::chrono::milliseconds timeout,
                    std::vector<user::InputEvent>& events) override;
    void present() override { ++frames_; }
    void beep() override { ++beeps_; }
    void set_cursor(gdi::CursorShape shape) override { cursor_ = shape; }
    void set_busy_places(gdi::Point pointer, gdi::Rect caption) override {
        busy_pointer_ = pointer;
        busy_caption_ = caption;
    }

    std::string dump() const { return grid().to_text(); }
    int beeps() const { return beeps_; }
    int frames() const { return frames_; }
    gdi::CursorShape cursor() const { return cursor_; }
    // Where the busy state was last to show.
    gdi::Point busy_pointer() const { return busy_pointer_; }
    gdi::Rect busy_caption() const { return busy_caption_; }

private:
    std::function<int()> end_signal_;
    std::function<void(std::chrono::milliseconds)> wait_for_end_;
    int beeps_ = 0;
    int frames_ = 0;
    gdi::CursorShape cursor_ = gdi::CursorShape::arrow;
    gdi::Point busy_pointer_;
    gdi::Rect busy_caption_;
};

} // namespace win16::display
