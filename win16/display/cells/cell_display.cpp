#include "win16/display/cells/cell_display.h"

#include "win16/display/cells/cell_style.h"

namespace win16::display {

CellDisplay::CellDisplay(int columns, int rows)
    : grid_(columns, rows), canvas_(grid_, metrics_.cell),
      style_(std::make_unique<CellStyle>(canvas_, metrics_)) {}

CellDisplay::~CellDisplay() = default;

user::Style& CellDisplay::style() { return *style_; }

} // namespace win16::display
