#include "win16/display/cells/cell_dialog_fit.h"

#include <algorithm>

namespace win16::display {

namespace {

using gdi::Rect;
using gdi::Size;
using Controls = std::vector<FitControl>;

enum class Side { left, right };

bool occupies(const FitControl& c) { return !c.frames_others && !c.cells.empty(); }

bool rows_meet(const Rect& a, const Rect& b) { return a.top < b.bottom && b.top < a.bottom; }

bool shows_unwrapped(const FitControl& c) { return c.cells.width() >= c.natural_width; }

bool text_fits_rows(const FitControl& c) {
    if (c.text != FitControl::Text::wrapping || !c.lines)
        return shows_unwrapped(c);
    return c.lines(c.cells.width()) <= c.cells.height();
}

// A neighbour gives up a column only while its own text still shows without wrapping.
bool can_give_column(const FitControl& c) {
    return c.text != FitControl::Text::none && c.cells.width() >= 2 &&
           c.natural_width <= c.cells.width() - 1;
}

// Keeps a control inside the client with at least one cell.
void clip_to_client(FitControl& c, Size client) {
    Rect& r = c.cells;
    r.left = std::clamp(r.left, 0, std::max(0, client.width - 1));
    r.top = std::clamp(r.top, 0, std::max(0, client.height - 1));
    r.right = std::clamp(r.right, r.left + 1, std::max(r.left + 1, client.width));
    r.bottom = std::clamp(r.bottom, r.top + 1, std::max(r.top + 1, client.height));
}

long long area(const Rect& r) {
    return r.empty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The later of two overlapping controls keeps its largest part beside the earlier one.
void give_way(FitControl& later, const Rect& earlier) {
    const Rect& b = later.cells;
    const Rect& a = earlier;
    if (!b.intersects(a))
        return;
    Rect options[] = {
        a.right < b.right ? Rect{a.right, b.top, b.right, b.bottom} : Rect{},
        b.left < a.left ? Rect{b.left, b.top, a.left, b.bottom} : Rect{},
        a.bottom < b.bottom ? Rect{b.left, a.bottom, b.right, b.bottom} : Rect{},
        b.top < a.top ? Rect{b.left, b.top, b.right, a.top} : Rect{},
    };
    const Rect* best = nullptr;
    for (const Rect& o : options) {
        if (area(o) > 0 && (best == nullptr || area(o) > area(*best)))
            best = &o;
    }
    if (best != nullptr)
        later.cells = *best;
}

void resolve_overlaps(Controls& cs) {
    for (std::size_t j = 1; j < cs.size(); ++j) {
        if (!occupies(cs[j]))
            continue;
        for (std::size_t i = 0; i < j; ++i) {
            if (occupies(cs[i]))
                give_way(cs[j], cs[i].cells);
        }
    }
}

// Widens a control by one column on a side, into a free column or one that the
// neighbours there can spare.
bool take_column(Controls& cs, std::size_t self, Side side, Size client) {
    Rect& r = cs[self].cells;
    int column = side == Side::right ? r.right : r.left - 1;
    if (column < 0 || column >= client.width)
        return false;
    std::vector<std::size_t> givers;
    for (std::size_t j = 0; j < cs.size(); ++j) {
        const Rect& o = cs[j].cells;
        if (j == self || !occupies(cs[j]) || column < o.left || column >= o.right ||
            !rows_meet(o, r))
            continue;
        bool facing = side == Side::right ? o.left == column : o.right - 1 == column;
        if (!facing || !can_give_column(cs[j]))
            return false;
        givers.push_back(j);
    }
    for (std::size_t j : givers) {
        if (side == Side::right)
            ++cs[j].cells.left;
        else
            --cs[j].cells.right;
    }
    if (side == Side::right)
        ++r.right;
    else
        --r.left;
    return true;
}

// Widens a control towards the width its text needs, on the sides its alignment allows
// first: a left-aligned text grows to the right, a right-aligned one to the left, a centred
// one to both sides in turn.
void widen(Controls& cs, std::size_t self, Size client) {
    FitControl& c = cs[self];
    auto need = [&] { return c.natural_width - c.cells.width(); };
    auto exhaust = [&](Side side) {
        while (need() > 0 && take_column(cs, self, side, client)) {
        }
    };
    switch (c.align) {
    case FitControl::Align::left:
        exhaust(Side::right);
        exhaust(Side::left);
        break;
    case FitControl::Align::right:
        exhaust(Side::left);
        exhaust(Side::right);
        break;
    case FitControl::Align::centre: {
        bool right_open = true, left_open = true;
        while (need() > 0 && (right_open || left_open)) {
            if (right_open)
                right_open = take_column(cs, self, Side::right, client);
            if (need() > 0 && left_open)
                left_open = take_column(cs, self, Side::left, client);
        }
        break;
    }
    }
}

bool row_free(const Controls& cs, std::size_t self, int row, Size client) {
    if (row < 0 || row >= client.height)
        return false;
    const Rect& r = cs[self].cells;
    Rect line{r.left, row, r.right, row + 1};
    for (std::size_t j = 0; j < cs.size(); ++j) {
        if (j != self && occupies(cs[j]) && cs[j].cells.intersects(line))
            return false;
    }
    return true;
}

// Gives a wrapped text the rows it needs from the free rows below it, then above.
void grow_rows(Controls& cs, std::size_t self, Size client) {
    FitControl& c = cs[self];
    auto need = [&] { return c.lines(c.cells.width()) - c.cells.height(); };
    while (need() > 0 && row_free(cs, self, c.cells.bottom, client))
        ++c.cells.bottom;
    while (need() > 0 && row_free(cs, self, c.cells.top - 1, client))
        --c.cells.top;
}

void fit_text(Controls& cs, std::size_t self, Size client) {
    const FitControl& c = cs[self];
    if (c.text == FitControl::Text::none)
        return;
    bool wraps = c.text == FitControl::Text::wrapping && c.lines;
    if (shows_unwrapped(c)) {
        // Wide enough; a text of several lines may still want rows.
        if (wraps && !text_fits_rows(c))
            grow_rows(cs, self, client);
        return;
    }
    Controls trial = cs;
    widen(trial, self, client);
    if (!wraps) {
        cs = std::move(trial); // the most room there is, even if the text is still cut
        return;
    }
    const FitControl& t = trial[self];
    bool widened_whole = shows_unwrapped(t) && text_fits_rows(t);
    bool fits_as_is = text_fits_rows(c); // wrapped as it stands, within its own rows
    bool widened_fits = text_fits_rows(t);
    // Rows are needed otherwise: keep the template's width unless widening saves a line.
    bool widened_saves = t.lines(t.cells.width()) < c.lines(c.cells.width());
    if (widened_whole || (!fits_as_is && (widened_fits || widened_saves)))
        cs = std::move(trial);
    if (!widened_whole && !fits_as_is && !widened_fits)
        grow_rows(cs, self, client);
}

// Whether a text reaches its left or right edge, where it would touch a neighbour's.
bool reaches_left(const FitControl& c) {
    return c.align == FitControl::Align::left || c.natural_width >= c.cells.width() - 1;
}

bool reaches_right(const FitControl& c) {
    return c.align == FitControl::Align::right || c.natural_width >= c.cells.width() - 1;
}

// Two texts side by side that would run into each other get a blank column between them:
// from one that can spare it, else from a free column beyond the right one.
void separate_texts(Controls& cs, Size client) {
    for (std::size_t a = 0; a < cs.size(); ++a) {
        for (std::size_t b = 0; b < cs.size(); ++b) {
            FitControl& left = cs[a];
            FitControl& right = cs[b];
            if (a == b || !left.bare || !right.bare || left.cells.right != right.cells.left ||
                !rows_meet(left.cells, right.cells) || !reaches_right(left) || !reaches_left(right))
                continue;
            if (can_give_column(right))
                ++right.cells.left;
            else if (can_give_column(left))
                --left.cells.right;
            else if (take_column(cs, b, Side::right, client))
                ++cs[b].cells.left;
            else if (take_column(cs, a, Side::left, client))
                --cs[a].cells.right;
        }
    }
}

} // namespace

void fit_controls(std::vector<FitControl>& controls, gdi::Size client) {
    if (client.width <= 0 || client.height <= 0)
        return;
    for (FitControl& c : controls) {
        if (c.max_rows > 0 && c.cells.height() > c.max_rows)
            c.cells.bottom = c.cells.top + c.max_rows;
        clip_to_client(c, client);
    }
    resolve_overlaps(controls);
    for (std::size_t i = 0; i < controls.size(); ++i)
        fit_text(controls, i, client);
    separate_texts(controls, client);
    resolve_overlaps(controls);
}

} // namespace win16::display
