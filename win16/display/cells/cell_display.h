// What the headless display and the terminal share: a grid of character cells, its canvas,
// the cell style and the cell metrics. Each adds its own input and output.
#pragma once

#include <memory>

#include "win16/display/cells/cell_canvas.h"
#include "win16/display/cells/cell_grid.h"
#include "win16/user/driver.h"

namespace win16::display {

class CellStyle;

class CellDisplay : public user::Driver, public user::TextScreen {
public:
    CellDisplay(int columns, int rows);
    ~CellDisplay() override;

    // The size of a cell in pixels.
    static constexpr Size cell_size{8, 16};

    const user::Metrics& metrics() const override { return metrics_; }
    user::Style& style() override;
    gdi::Canvas& canvas() override { return canvas_; }
    gdi::Size screen_size() const override { return canvas_.size(); }

    CellGrid& grid() { return grid_; }
    const CellGrid& grid() const { return grid_; }
    CellCanvas& cell_canvas() { return canvas_; }
    // Changes the grid's size; the caller tells the window system (a ResizeEvent).
    void resize(int columns, int rows) { grid_.resize(columns, rows); }
    user::TextScreen* text_screen() override { return this; }
    void resize_screen(int columns, int rows) override { resize(columns, rows); }
    std::string screen_text() const override { return grid_.to_text(); }

private:
    user::Metrics metrics_;
    CellGrid grid_;
    CellCanvas canvas_;
    std::unique_ptr<CellStyle> style_;
};

} // namespace win16::display
