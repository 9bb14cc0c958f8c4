// MessageBox: a modal dialog of a text, an icon and a row of buttons. Enter presses the
// default button, Escape and the system menu's Close answer Cancel where there is one
// (OK in a box with only OK), and Y, N and the like press their buttons.
#include "win16/user/msgbox/message_box.h"

#include <algorithm>

#include "win16/user/dialogs/dialog_create.h"
#include "win16/user/dialogs/dialog_placement.h"
#include "win16/user/dialogs/modal_loop.h"
#include "win16/user/environment.h"
#include "win16/user/msgbox/message_box_layout.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

constexpr DWORD box_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

MessageBoxData* box_data(HWND hwnd) {
    Window* w = system().tree().window(hwnd);
    return w != nullptr ? w->data_as<MessageBoxData>() : nullptr;
}

bool has_button(const MessageBoxData& d, int id) {
    return std::find(d.buttons.begin(), d.buttons.end(), id) != d.buttons.end();
}

BOOL box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    MessageBoxData* d = box_data(hwnd);
    if (d == nullptr)
        return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        // The focus starts on the default button rather than the first one.
        d->saved_focus = GetDlgItem(hwnd, d->default_id);
        return FALSE;
    case WM_COMMAND: {
        int id = static_cast<std::int16_t>(wParam);
        if (has_button(*d, id))
            EndDialog(hwnd, id);
        else if (id == IDCANCEL && d->buttons.size() == 1 && d->buttons.front() == IDOK)
            EndDialog(hwnd, IDOK);
        return TRUE;
    }
    case WM_PAINT: {
        if (d->icon == MessageBoxIcon::none)
            return FALSE;
        System& s = system();
        Window* w = s.tree().window(hwnd);
        PaintScope paint(hwnd);
        if (w != nullptr && !paint.clip().empty())
            paint.style().paint_message_icon(paint.canvas(), paint.clip(),
                                             d->icon_rect.offset(client_origin(w)), d->icon);
        return TRUE;
    }
    default: return FALSE;
    }
}

DialogPlan box_plan(System& s, const MessageBoxLayout& layout, std::string_view text,
                    std::string_view caption) {
    DialogPlan plan;
    plan.style = box_style;
    plan.ex_style = WS_EX_DLGMODALFRAME;
    plan.caption = std::string(caption);
    plan.window = centre_on_screen(s, plan.style, plan.ex_style, layout.client);
    DialogItemPlan label;
    label.class_name = "static";
    label.text = std::string(text);
    label.id = -1;
    label.rect = layout.text_rect;
    label.style = WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX;
    plan.items.push_back(std::move(label));
    bool first = true;
    for (const MessageBoxButton& b : layout.buttons) {
        DialogItemPlan button;
        button.class_name = "button";
        button.text = b.text;
        button.id = b.id;
        button.rect = b.rect;
        button.style = WS_VISIBLE | WS_TABSTOP | (first ? WS_GROUP : 0) |
                       (b.id == layout.default_id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        plan.items.push_back(std::move(button));
        first = false;
    }
    return plan;
}

} // namespace

} // namespace win16::user

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    using namespace win16::user;
    System& s = system();
    InputBefore before = input_before(s);
    // A box whose owner has gone shows all the same, owned by nobody.
    HWND owned_by = s.tree().window(owner) != nullptr ? owner : 0;
    std::string body = text != nullptr ? text : "";
    std::string title = caption != nullptr ? caption : "Error";

    MessageBoxLayout layout = layout_message_box(s.style(), s.driver().canvas(), s.metrics(),
                                                 s.driver().screen_size(), body, title, style);
    auto data = std::make_unique<MessageBoxData>();
    data->text = body;
    data->caption = title;
    data->style = style;
    data->icon = layout.icon;
    data->icon_rect = layout.icon_rect;
    data->default_id = layout.default_id;
    for (const MessageBoxButton& b : layout.buttons)
        data->buttons.push_back(b.id);

    HWND box =
        create_dialog(s, box_plan(s, layout, body, title), owned_by, box_proc, 0, std::move(data));
    if (box == 0)
        return 0;
    int answer = run_modal(s, box, before, (style & MB_MODEMASK) == MB_SYSTEMMODAL, [&] {
        win16::user::Environment::current().notify(
            [&](win16::EventObserver& o) { o.on_message_box(owned_by, body, title, style); });
    });
    // A box that went without an answer (its owner was destroyed) failed.
    return answer < 0 ? 0 : answer;
}
