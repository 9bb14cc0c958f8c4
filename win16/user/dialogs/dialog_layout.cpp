/*
 * Describes each direct child of a dialog by kind, alignment, text and rectangle, hands the whole
 * set to the display style, and moves the controls whose rectangles come back different. The
 * fitting works in screen coordinates, and the results are turned back into client coordinates
 * before use. Handles and descriptions sit in two vectors that share an index, so both must be
 * filled together.
 */
#include "win16/user/dialogs/dialog_layout.h"

#include <strings.h>

#include "win16/user/mnemonic.h"
#include "win16/user/style.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

bool class_is(const Window& w, const char* name) {
    return w.cls != nullptr && strcasecmp(w.cls->name.c_str(), name) == 0;
}

// What a control is, for the fitting, and the text it shows.
DialogControlLook describe(const Window& c) {
    using Kind = DialogControlLook::Kind;
    using Align = DialogControlLook::Align;
    DialogControlLook look;
    if (class_is(c, "static")) {
        DWORD kind = c.style & 0x0F;
        // Static types that show no plain text, such as icons and frames, keep the default look
        // and give the fitting only their rectangle.
        if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP &&
            kind != SS_SIMPLE)
            return look;
        look.align = kind == SS_CENTER  ? Align::centre
                     : kind == SS_RIGHT ? Align::right
                                        : Align::left;
        if (kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE) {
            look.kind = Kind::text_line;
            // Only the first line counts. Without a line break, find gives npos and substr keeps
            // the whole text.
            look.text = c.text.substr(0, c.text.find('\n'));
        } else {
            look.kind = Kind::text;
            look.text = c.text;
        }
        return look;
    }
    if (class_is(c, "edit")) {
        look.kind = (c.style & ES_MULTILINE) ? Kind::edit : Kind::edit_line;
        return look;
    }
    if (class_is(c, "button")) {
        DWORD kind = c.style & 0x0F;
        if (kind == BS_GROUPBOX) {
            look.kind = Kind::group_box;
            return look;
        }
        bool push = kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
        look.kind = push ? Kind::push_button : Kind::mark_button;
        look.align = push ? Align::centre : Align::left;
        look.text = without_mnemonic(c.text);
    }
    return look;
}

} // namespace

void fit_dialog_controls(System& s, HWND dialog) {
    Window* d = s.tree().window(dialog);
    if (d == nullptr || d->children.empty())
        return;
    Rect client = client_screen_rect(d);
    std::vector<HWND> controls;
    std::vector<DialogControlLook> looks;
    for (const Window* c : d->children) {
        DialogControlLook look = describe(*c);
        look.rect = screen_rect(c);
        controls.push_back(c->handle);
        looks.push_back(std::move(look));
    }
    s.style().fit_dialog(client, looks);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Window* c = s.tree().window(controls[i]);
        // Moving a control can run window procedures that destroy others, or the dialog itself, so
        // both are looked up again by handle each round.
        if (c == nullptr || s.tree().window(dialog) == nullptr)
            continue;
        // Subtracting the client origin gives parent coordinates: with the client at (100, 50), a
        // control at (110, 70) on screen goes to (10, 20).
        Rect placed = looks[i].rect.offset(Point{} - client.origin());
        if (!(placed == c->rect))
            s.set_window_rect(*c, placed, true);
    }
}

} // namespace win16::user
