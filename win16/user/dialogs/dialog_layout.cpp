#include "win16/user/dialogs/dialog_layout.h"

#include <algorithm>
#include <strings.h>

#include "win16/user/dialogs/control_fit.h"
#include "win16/user/mnemonic.h"
#include "win16/user/style.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

bool class_is(const Window& w, const char* name) {
    return w.cls != nullptr && strcasecmp(w.cls->name.c_str(), name) == 0;
}

using gdi::ceil_div;

// Cells as the display shows a rectangle: those whose top-left pixel lies inside it.
Rect cells_of(const Rect& pixels, Size cell) {
    return {ceil_div(pixels.left, cell.width), ceil_div(pixels.top, cell.height),
            ceil_div(pixels.right, cell.width), ceil_div(pixels.bottom, cell.height)};
}

Rect pixels_of(const Rect& cells, Size cell) {
    return {cells.left * cell.width, cells.top * cell.height, cells.right * cell.width,
            cells.bottom * cell.height};
}

// How a control's text asks for room, as the display's style will show it.
FitControl describe(System& s, const Window& c, Size cell) {
    FitControl f;
    Style& style = s.style();
    gdi::Canvas& canvas = s.driver().canvas();
    auto columns = [&](std::string_view line) {
        return ceil_div(canvas.text_extent(line).width, cell.width);
    };
    if (class_is(c, "static")) {
        DWORD kind = c.style & 0x0F;
        if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP &&
            kind != SS_SIMPLE)
            return f;
        f.align = kind == SS_CENTER ? FitControl::Align::centre
                  : kind == SS_RIGHT ? FitControl::Align::right
                                     : FitControl::Align::left;
        f.bare = true;
        std::string text = c.text;
        if (kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE) {
            f.text = FitControl::Text::single_line;
            f.natural_width = columns(text.substr(0, text.find('\n')));
            return f;
        }
        f.text = FitControl::Text::wrapping;
        // Its lines as written, each unwrapped; the style wraps the same way it paints.
        for (const std::string& line : style.wrap_text(text, 1 << 20))
            f.natural_width = std::max(f.natural_width, columns(line));
        int cell_width = cell.width;
        f.lines = [&style, text, cell_width](int width) {
            return static_cast<int>(style.wrap_text(text, width * cell_width).size());
        };
        return f;
    }
    if (class_is(c, "edit")) {
        // A one-line field shows its text on its first row only.
        if (!(c.style & ES_MULTILINE))
            f.max_rows = 1;
        return f;
    }
    if (class_is(c, "button")) {
        DWORD kind = c.style & 0x0F;
        if (kind == BS_GROUPBOX) {
            f.frames_others = true;
            return f;
        }
        f.text = FitControl::Text::single_line;
        bool push = kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
        f.align = push ? FitControl::Align::centre : FitControl::Align::left;
        // A check box or radio button shows its mark and a blank before the text.
        f.natural_width = columns(without_mnemonic(c.text)) + (push ? 0 : 4);
    }
    return f;
}

} // namespace

void fit_dialog_to_cells(System& s, HWND dialog) {
    Window* d = s.window(dialog);
    if (d == nullptr || d->children.empty())
        return;
    Size cell = s.metrics().cell;
    // A display of pixels shows every control where its template puts it.
    if (cell.width <= 0 || cell.height <= 0 || s.driver().draws_pixels())
        return;
    // Cells are counted from the client's first cell on screen, as the display shows them.
    Rect client_screen = s.client_screen_rect(d);
    Rect client_cells = cells_of(client_screen, cell);
    Point cell_origin{client_cells.left, client_cells.top};
    Point client_origin = client_screen.origin();

    std::vector<HWND> controls;
    std::vector<FitControl> fit;
    for (const Window* c : d->children) {
        FitControl f = describe(s, *c, cell);
        f.cells = cells_of(s.screen_rect(c), cell).offset(Point{} - cell_origin);
        controls.push_back(c->handle);
        fit.push_back(std::move(f));
    }
    fit_controls(fit, Size{client_cells.width(), client_cells.height()});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Window* c = s.window(controls[i]);
        if (c == nullptr || s.window(dialog) == nullptr)
            continue;
        Rect placed =
            pixels_of(fit[i].cells.offset(cell_origin), cell).offset(Point{} - client_origin);
        if (!(placed == c->rect))
            s.set_window_rect(*c, placed, true);
    }
}

} // namespace win16::user
