// Arranging an MDI client's children: tiling, cascading, the row of icons, and the place a
// new child gets when it leaves its place or size to the client.
//
// Tiling fills the area above the icons with a grid: for n children, ceil(sqrt(n)) columns
// (rows with MDITILE_HORIZONTAL), the extra children going to the last columns, the active
// child first. Cascading steps each child one caption height right and down from the one
// behind it, the active child in front; all are the same size, as large as lets the front
// one fit, and the steps start over before a child would shrink below half the area.
// Edges fall on the display's grid.
#include <algorithm>
#include <cmath>

#include "win16/user/icon_arrange.h"
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/style.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// A new child left to the client goes to one of these many cascade places.
constexpr int default_places = 4;

bool is_default(int value) { return value == CW_USEDEFAULT || value == 0x8000; }

Size cascade_step(System& s) {
    int step = s.metrics().caption_height;
    return {step, step};
}

// The area children are arranged in: the client, less the icon rows.
Rect arrange_area(System& s, const Window& client) {
    Rect area{0, 0, client.client.width(), client.client.height()};
    area.bottom -= icon_rows_height(s, client);
    return area;
}

// The i-th of `parts` boundaries across a length, on the grid; the last is the length.
int boundary(int length, int parts, int i, int grid) {
    if (i >= parts)
        return length;
    return (length / grid) * i / parts * grid;
}

// The children to arrange, top of the z-order first: not icons. A maximized child is
// restored first, since arranging is for windows side by side.
std::vector<HWND> arrangeable(System& s, Window& client, bool skip_disabled) {
    if (Window* maximized = s.tree().window(mdi_maximized_child(s, client)))
        s.show_window(*maximized, SW_RESTORE);
    std::vector<HWND> out;
    if (s.tree().window(client.handle) == nullptr)
        return out;
    for (Window* w : mdi_children_in_z_order(s, client)) {
        if (w->minimized() || (skip_disabled && !w->enabled()))
            continue;
        out.push_back(w->handle);
    }
    return out;
}

void place(System& s, HWND child, const Rect& rect) {
    if (Window* w = s.tree().window(child); w != nullptr && !(w->rect == rect))
        s.set_window_rect(*w, rect, true);
}

} // namespace

bool mdi_tile(System& s, Window& client, UINT how) {
    HWND client_handle = client.handle;
    std::vector<HWND> kids = arrangeable(s, client, (how & MDITILE_SKIPDISABLED) != 0);
    Window* cl = s.tree().window(client_handle);
    if (kids.empty() || cl == nullptr)
        return false;
    Rect area = arrange_area(s, *cl);
    Size grid = s.style().grid();
    bool horizontal = (how & MDITILE_HORIZONTAL) != 0;
    int n = static_cast<int>(kids.size());
    int lines = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    int per_line = n / lines;
    int extra = n % lines;
    int across = horizontal ? area.height() : area.width();
    int along = horizontal ? area.width() : area.height();
    int across_grid = horizontal ? grid.height : grid.width;
    int along_grid = horizontal ? grid.width : grid.height;
    std::size_t k = 0;
    for (int line = 0; line < lines; ++line) {
        int count = per_line + (line >= lines - extra ? 1 : 0);
        int a0 = boundary(across, lines, line, across_grid);
        int a1 = boundary(across, lines, line + 1, across_grid);
        for (int i = 0; i < count && k < kids.size(); ++i, ++k) {
            int b0 = boundary(along, count, i, along_grid);
            int b1 = boundary(along, count, i + 1, along_grid);
            Rect r = horizontal ? Rect{b0, a0, b1, a1} : Rect{a0, b0, a1, b1};
            place(s, kids[k], r.offset(area.left, area.top));
        }
    }
    return true;
}

bool mdi_cascade(System& s, Window& client, UINT how) {
    HWND client_handle = client.handle;
    std::vector<HWND> kids = arrangeable(s, client, (how & MDITILE_SKIPDISABLED) != 0);
    Window* cl = s.tree().window(client_handle);
    if (kids.empty() || cl == nullptr)
        return false;
    Rect area = arrange_area(s, *cl);
    Size step = cascade_step(s);
    int fit_x = step.width > 0 ? (area.width() / 2) / step.width : 0;
    int fit_y = step.height > 0 ? (area.height() / 2) / step.height : 0;
    int places = std::max(1, std::min(fit_x, fit_y) + 1);
    int n = static_cast<int>(kids.size());
    int used = std::min(n, places);
    Size size{area.width() - (used - 1) * step.width, area.height() - (used - 1) * step.height};
    // From the back: the active child ends in front, at the last step.
    for (int i = 0; i < n; ++i) {
        int place_index = i % places;
        HWND child = kids[static_cast<std::size_t>(n - 1 - i)];
        place(s, child,
              Rect::from_size(area.left + place_index * step.width,
                              area.top + place_index * step.height, size.width, size.height));
    }
    return true;
}

void mdi_arrange_icons(System& s, Window& client) { arrange_icons(s, client); }

Rect mdi_default_rect(System& s, Window& client, const MDICREATESTRUCT& mcs) {
    Rect area = arrange_area(s, client);
    Size step = cascade_step(s);
    Size size{mcs.cx, mcs.cy};
    if (is_default(mcs.cx) || is_default(mcs.cy)) {
        size.width = std::max(area.width() - (default_places - 1) * step.width, area.width() / 2);
        size.height =
            std::max(area.height() - (default_places - 1) * step.height, area.height() / 2);
    }
    if (!is_default(mcs.x) && !is_default(mcs.y))
        return Rect::from_size(mcs.x, mcs.y, size.width, size.height);
    // The first cascade place that no child holds; when all are held, the next in turn.
    std::vector<Window*> kids = mdi_children_in_z_order(s, client);
    int chosen = static_cast<int>(kids.size()) % default_places;
    for (int k = 0; k < default_places; ++k) {
        Point at{area.left + k * step.width, area.top + k * step.height};
        bool held = std::any_of(kids.begin(), kids.end(), [&](const Window* w) {
            return !w->minimized() && w->rect.origin() == at;
        });
        if (!held) {
            chosen = k;
            break;
        }
    }
    return Rect::from_size(area.left + chosen * step.width, area.top + chosen * step.height,
                           size.width, size.height);
}

} // namespace win16::user
