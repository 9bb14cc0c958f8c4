// Dialogs in cells: the controls of a template fitted to the texts as cells show them.
#include <algorithm>

#include "win16/display/cells/cell_dialog_fit.h"
#include "win16/display/cells/cell_style.h"

namespace win16::display {

namespace {

using Kind = user::DialogControlLook::Kind;

FitControl::Align align_of(user::DialogControlLook::Align align) {
    switch (align) {
    case user::DialogControlLook::Align::centre: return FitControl::Align::centre;
    case user::DialogControlLook::Align::right: return FitControl::Align::right;
    case user::DialogControlLook::Align::left: break;
    }
    return FitControl::Align::left;
}

// Columns a line takes: one cell per character.
int columns(std::string_view line) { return static_cast<int>(line.size()); }

} // namespace

void CellStyle::fit_dialog(const Rect& client,
                           std::vector<user::DialogControlLook>& controls) const {
    const Size cell = geometry_.cell_size();
    if (cell.width <= 0 || cell.height <= 0 || controls.empty())
        return;
    // The cells whose top-left pixel lies inside a rectangle, counted from the client's
    // first cell on screen, as the display shows them; an empty rectangle keeps its place.
    auto covered = [this](const Rect& r) {
        return Rect{geometry_.column_of(r.left), geometry_.row_of(r.top),
                    geometry_.column_of(r.right), geometry_.row_of(r.bottom)};
    };
    Rect client_cells = covered(client);
    Point origin{client_cells.left, client_cells.top};

    std::vector<FitControl> fit;
    for (const user::DialogControlLook& c : controls) {
        FitControl f;
        f.cells = covered(c.rect).offset(Point{} - origin);
        f.align = align_of(c.align);
        switch (c.kind) {
        case Kind::other:
        case Kind::edit: break;
        case Kind::group_box: f.frames_others = true; break;
        case Kind::edit_line: f.max_rows = 1; break;
        case Kind::text_line:
            f.bare = true;
            f.text = FitControl::Text::single_line;
            f.natural_width = columns(c.text);
            break;
        case Kind::text: {
            f.bare = true;
            f.text = FitControl::Text::wrapping;
            // Its lines as written, each unwrapped; wrapped the same way it is painted.
            for (const std::string& line : wrap_text(c.text, 1 << 20))
                f.natural_width = std::max(f.natural_width, columns(line));
            std::string text = c.text;
            int cell_width = cell.width;
            f.lines = [this, text, cell_width](int width) {
                return static_cast<int>(wrap_text(text, width * cell_width).size());
            };
            break;
        }
        case Kind::push_button:
            f.text = FitControl::Text::single_line;
            f.natural_width = columns(c.text);
            break;
        case Kind::mark_button:
            // The mark and a blank go before the text.
            f.text = FitControl::Text::single_line;
            f.natural_width = columns(c.text) + 4;
            break;
        }
        fit.push_back(std::move(f));
    }
    fit_controls(fit, Size{client_cells.width(), client_cells.height()});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Rect r = fit[i].cells.offset(origin);
        controls[i].rect = {r.left * cell.width, r.top * cell.height, r.right * cell.width,
                            r.bottom * cell.height};
    }
}

} // namespace win16::display
