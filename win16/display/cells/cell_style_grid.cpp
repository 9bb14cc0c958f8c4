// Where things show in cells: a rectangle shows as the cells whose top-left pixel lies
// inside it (see CellGeometry), a point is hit where its cell shows, and windows are put on
// the cell grid.
#include "win16/display/cells/cell_style.h"

namespace win16::display {

namespace {

// To the nearest multiple, halves away from zero.
int round_to(int value, int step) {
    if (step <= 1)
        return value;
    int q = value >= 0 ? (value + step / 2) / step : -((-value + step / 2) / step);
    return q * step;
}

int round_up_to(int value, int step) {
    if (step <= 1 || value <= 0)
        return value;
    return (value + step - 1) / step * step;
}

} // namespace

Rect CellStyle::shown_rect(const Rect& rect) const {
    return geometry_.pixels(geometry_.cells(rect));
}

Point CellStyle::hit_point(Point at) const {
    Size cell = geometry_.cell_size();
    return {gdi::floor_div(at.x, cell.width) * cell.width,
            gdi::floor_div(at.y, cell.height) * cell.height};
}

Point CellStyle::middle_point(const Rect& rect) const {
    Size cell = geometry_.cell_size();
    int left = geometry_.column_of(rect.left), right = geometry_.column_of(rect.right);
    int top = geometry_.row_of(rect.top), bottom = geometry_.row_of(rect.bottom);
    int column = right > left ? (left + right - 1) / 2 : left;
    int row = bottom > top ? (top + bottom - 1) / 2 : top;
    return {column * cell.width, row * cell.height};
}

Point CellStyle::on_grid(Point point) const {
    Size cell = geometry_.cell_size();
    return {round_to(point.x, cell.width), round_to(point.y, cell.height)};
}

Size CellStyle::whole_squares(Size size) const {
    Size cell = geometry_.cell_size();
    return {round_up_to(size.width, cell.width), round_up_to(size.height, cell.height)};
}

} // namespace win16::display
