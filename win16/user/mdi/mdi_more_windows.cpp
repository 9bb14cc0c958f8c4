// "More Windows...": the window menu lists nine children; past nine it ends in this item,
// whose dialog lists every child by its title. The one chosen comes up as a window menu
// entry's child would.
#include "win16/user/mdi/mdi_more_windows.h"

#include <string>
#include <vector>

#include "win16/user/dialogs/dialog_create.h"
#include "win16/user/dialogs/modal_loop.h"
#include "win16/user/environment.h"
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/system.h"

namespace win16::user {

namespace {

// Must differ from IDOK and IDCANCEL, since select_proc tells the controls apart by the identifier
// in wParam.
constexpr int list_id = 100;

// clang-format off
const DLGITEMRESOURCE select_items[] = {
    {"listbox", "", list_id, 6, 6, 124, 68,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
    {"button", "OK", IDOK, 20, 80, 40, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    {"button", "Cancel", IDCANCEL, 76, 80, 40, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
};
const DLGRESOURCE select_window = {
    "SELECTWINDOW", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 136, 100,
    "Select Window", nullptr, nullptr, nullptr, 0, select_items};
// clang-format on

// What the dialog lists, handed over with WM_INITDIALOG: the titles, and the active one.
struct Choice {
    std::vector<std::string> titles;
    // The row to select at the start. It stays 0, the first row, when no listed window is the
    // active one.
    int current = 0;
};

// Ends the dialog with the number of the chosen row, or with -1 for no choice;
// mdi_choose_more_windows turns the row back into a window.
BOOL select_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        // The Choice is a local of mdi_choose_more_windows and is read only while this message is
        // handled.
        const auto* choice = reinterpret_cast<const Choice*>(lParam);
        HWND list = GetDlgItem(dialog, list_id);
        // The list box has no LBS_SORT, so a title's index in titles is also its row, and the row
        // can later index the caller's list of handles.
        for (const std::string& title : choice->titles)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(choice->current), 0);
        SetFocus(list);
        // FALSE tells the dialog manager that the focus has already been set here.
        return FALSE;
    }
    case WM_COMMAND: {
        // wParam is the control's identifier and the high word of lParam its notification code. A
        // double click on a row counts as OK.
        bool chosen = wParam == IDOK || (wParam == list_id && HIWORD(lParam) == LBN_DBLCLK);
        if (chosen) {
            auto at = SendMessage(GetDlgItem(dialog, list_id), LB_GETCURSEL, 0, 0);
            // OK with no row selected ends like Cancel.
            EndDialog(dialog, at == LB_ERR ? -1 : static_cast<int>(at));
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, -1);
            return TRUE;
        }
        return FALSE;
    }
    default: return FALSE;
    }
}

} // namespace

// The identifier is the one mdi_update_window_menu gives the item: with nine listed and
// first_child_id 100, ten children make it 109, while nine children make no such item.
bool mdi_is_more_windows(const MdiClientData& data, WPARAM id) {
    return data.children.size() > mdi_listed_children &&
           id == data.first_child_id + mdi_listed_children;
}

void mdi_choose_more_windows(System& s, HWND client_handle) {
    Window* client = s.tree().window(client_handle);
    MdiClientData* data = client != nullptr ? client->data_as<MdiClientData>() : nullptr;
    if (data == nullptr)
        return;
    Choice choice;
    // The window behind each row. Handles without a window are skipped, so a row may differ from
    // the index in data->children.
    std::vector<HWND> listed;
    for (HWND child : data->children) {
        const Window* w = s.tree().window(child);
        if (w == nullptr)
            continue;
        // The size before the push is the row this child is about to get: the third child, after
        // one that was skipped, is row 1.
        if (child == data->active)
            choice.current = static_cast<int>(listed.size());
        listed.push_back(child);
        choice.titles.push_back(w->text);
    }
    HWND owner = client->parent != nullptr ? client->parent->handle : 0;
    InputBefore before = input_before(s);
    DialogPlan plan = plan_from_template(s, select_window, client->instance, owner);
    HWND dialog = create_dialog(s, plan, owner, select_proc, reinterpret_cast<LPARAM>(&choice));
    // Stays -1 when the dialog could not be made, which then ends like a cancelled one.
    int chosen = -1;
    if (dialog != 0) {
        std::string caption = plan.caption;
        chosen = run_modal(s, dialog, before, false, [&] {
            Environment::current().notify([&](EventObserver& o) { o.on_dialog(dialog, caption); });
        });
    }
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= listed.size())
        return;
    // The client and the child may have gone while the dialog ran.
    Window* again = s.tree().window(client_handle);
    Window* child = s.tree().window(listed[static_cast<std::size_t>(chosen)]);
    if (again == nullptr || child == nullptr || again->data_as<MdiClientData>() == nullptr)
        return;
    if (child->minimized())
        mdi_restore_child(s, *again, child->handle);
    else
        mdi_activate_child(s, *again, child->handle);
}

} // namespace win16::user
