// Dialog units, and GetDialogBaseUnits and MapDialogRect.
#include "win16/user/dialogs/dialog_units.h"

#include <windows.h>

#include "win16/user/system.h"

namespace win16::user {

gdi::Size dialog_base_units(const System& system) { return system.metrics().char_size; }

gdi::Rect dialog_to_pixels(const System& system, const gdi::Rect& units) {
    gdi::Size base = dialog_base_units(system);
    auto across = [&](int du) { return du * base.width / 4; };
    auto down = [&](int du) { return du * base.height / 8; };
    return {across(units.left), down(units.top), across(units.right), down(units.bottom)};
}

} // namespace win16::user

LONG GetDialogBaseUnits() {
    win16::gdi::Size base = win16::user::dialog_base_units(win16::user::system());
    return MAKELONG(base.width, base.height);
}

// Every dialog here uses the system font, so the dialog's own units are the base units.
void MapDialogRect(HWND, LPRECT rect) {
    if (rect == nullptr)
        return;
    *rect = win16::user::dialog_to_pixels(win16::user::system(), win16::gdi::Rect::from(*rect))
                .to_RECT();
}
