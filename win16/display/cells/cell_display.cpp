#include "win16/display/cells/cell_display.h"

#include "win16/display/cells/cell_style.h"

namespace win16::display {

namespace {

// The sizes of the window system's parts, in whole cells.
user::Metrics cell_metrics(Size cell) {
    user::Metrics m;
    m.char_size = cell;
    m.caption_height = m.menu_height = cell.height;
    m.border_width = m.dlgframe_width = m.frame_width = cell.width;
    m.border_height = m.dlgframe_height = m.frame_height = cell.height;
    m.vscroll_width = m.hscroll_arrow_width = cell.width;
    m.hscroll_height = m.vscroll_arrow_height = cell.height;
    m.icon_width = 4 * cell.width;
    m.icon_height = 2 * cell.height;
    m.icon_spacing_x = 10 * cell.width;
    m.icon_spacing_y = 4 * cell.height;
    m.list_item_height = cell.height;
    m.list_column_width = 16 * cell.width;
    m.min_track_width = 14 * cell.width;
    m.min_track_height = 3 * cell.height;
    m.cursor_width = cell.width;
    m.cursor_height = cell.height;
    m.caption_button_width = 3 * cell.width;
    // Presses come as cells: two in one cell make a double click, never two in neighbours.
    m.double_click_dx = cell.width;
    m.double_click_dy = cell.height;
    return m;
}

} // namespace

CellDisplay::CellDisplay(int columns, int rows)
    : metrics_(cell_metrics(cell_size)), grid_(columns, rows), canvas_(grid_, cell_size),
      style_(std::make_unique<CellStyle>(cell_size, metrics_)) {}

CellDisplay::~CellDisplay() = default;

user::Style& CellDisplay::style() { return *style_; }

} // namespace win16::display
