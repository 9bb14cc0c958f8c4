// Dialog templates: styles and places in dialog units turned into a dialog to build.
#include "win16/user/dialogs/dialog_template.h"

#include "win16/user/dialogs/dialog_placement.h"
#include "win16/user/dialogs/dialog_units.h"
#include "win16/user/system.h"

namespace win16::user {

DialogPlan plan_from_template(System& system, const DLGRESOURCE& t, HINSTANCE instance,
                              HWND owner) {
    // A template's menu and font are not used: dialogs here have no menu bar, and every
    // text shows in the system font.
    DialogPlan plan;
    plan.style = t.style;
    if (t.style & DS_MODALFRAME)
        plan.ex_style |= WS_EX_DLGMODALFRAME;
    plan.caption = t.caption != nullptr ? t.caption : "";
    if (t.class_name != nullptr && !IS_INTRESOURCE(t.class_name))
        plan.class_name = t.class_name;
    plan.instance = instance;

    Rect client = dialog_to_pixels(system, Rect::from_size(t.x, t.y, t.cx, t.cy));
    if (t.style & WS_CHILD) {
        plan.window = window_for_client(system, t.style, plan.ex_style, client);
    } else {
        plan.window = place_dialog(system, t.style, plan.ex_style, owner,
                                   (t.style & DS_ABSALIGN) != 0, client.origin(), client.size());
    }
    for (const DLGITEMRESOURCE& item : t.items) {
        DialogItemPlan s;
        s.class_name =
            item.class_name != nullptr && !IS_INTRESOURCE(item.class_name) ? item.class_name : "";
        s.text = item.text != nullptr && !IS_INTRESOURCE(item.text) ? item.text : "";
        s.id = item.id;
        s.rect = dialog_to_pixels(system, Rect::from_size(item.x, item.y, item.cx, item.cy));
        s.style = item.style;
        plan.items.push_back(std::move(s));
    }
    return plan;
}

} // namespace win16::user
