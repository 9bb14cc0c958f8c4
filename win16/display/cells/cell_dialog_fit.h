// Fitting a dialog's controls to a grid of cells. Templates are drawn for a proportional
// font; on a display of character cells the same texts take more room, and rectangles snap
// to whole cells. This moves controls as little as it can so that every text shows whole
// and no two controls share a cell: a text first takes free columns beside it (or columns a
// neighbour does not need for its own text), then, if it must wrap, free rows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "win16/gdi/geometry.h"

namespace win16::display {

struct FitControl {
    enum class Text : std::uint8_t { none, single_line, wrapping };
    enum class Align : std::uint8_t { left, centre, right };

    gdi::Rect cells;        // columns and rows within the client, half-open
    Text text = Text::none; // none: the control keeps its size (edit fields, lists, icons)
    Align align = Align::left;
    bool frames_others = false; // a group box: other controls lie inside it
    // Its text lies on the dialog's own background (a static text), so it would run into a
    // text beside it without a blank column between them.
    bool bare = false;
    int max_rows = 0;      // a one-line field keeps one row; 0 for no limit
    int natural_width = 0; // columns the text takes without wrapping
    // Rows the text takes when wrapped to a number of columns (wrapping texts only).
    std::function<int(int columns)> lines;
};

// Keeps every control inside the client (a size in cells) with at least one cell, takes
// overlaps away (the later control in template order gives way), gives each text the room
// it needs where the room is free, and keeps a blank between texts that would touch.
void fit_controls(std::vector<FitControl>& controls, gdi::Size client);

} // namespace win16::display
