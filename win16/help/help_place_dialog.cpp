/*
 * Lets the user pick a place in a help file from a modal list, either a search with a word field
 * or the history. choose_place turns the places into names and gives them to the dialog as its
 * data; place_proc fills the list from them and ends the dialog with the chosen row plus one;
 * choose_place then maps that number back to a place. This works only while places, names and list
 * rows keep the same order. search_order supplies topics sorted by name for such a list.
 */
#include "win16/help/help_place_dialog.h"

#include <algorithm>
#include <strings.h>

#include "win16/user/dialogs/dialog_create.h"
#include "win16/user/dialogs/dialog_template.h"
#include "win16/user/dialogs/modal_loop.h"
#include "win16/user/environment.h"
#include "win16/user/system.h"

namespace win16::help {

namespace {

constexpr DWORD dialog_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// LBS_NOTIFY makes the list report double clicks, which place_proc relies on. LBS_SORT is left out
// on purpose: a list that sorted itself would break the match between rows and names.
constexpr DWORD list_style =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
constexpr DWORD button_style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// The label stands directly before the edit field because its mnemonic, Alt+W, moves the focus to
// the next control that can take it.
constexpr DLGITEMRESOURCE search_items[] = {
    {"static", "Type a &word, or select one from the list:", -1, 6, 6, 160, 8,
     WS_CHILD | WS_VISIBLE | SS_LEFT},
    {"edit", "", id_place_word, 6, 18, 150, 12,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"listbox", "", id_place_list, 6, 34, 150, 76, list_style},
    {"button", "&Show Topic", IDOK, 164, 18, 56, 14, button_style | BS_DEFPUSHBUTTON},
    {"button", "Cancel", IDCANCEL, 164, 36, 56, 14, button_style | BS_PUSHBUTTON},
};
constexpr DLGRESOURCE search_dialog{"HELPSEARCH", dialog_style, 0,        0,
                                    226,          116,          "Search", nullptr,
                                    nullptr,      nullptr,      0,        search_items};

// There is no word field here, so the EN_CHANGE branch of place_proc serves the search dialog
// alone.
constexpr DLGITEMRESOURCE history_items[] = {
    {"listbox", "", id_place_list, 6, 6, 150, 92, list_style},
    {"button", "&Go To", IDOK, 164, 6, 56, 14, button_style | BS_DEFPUSHBUTTON},
    {"button", "Cancel", IDCANCEL, 164, 24, 56, 14, button_style | BS_PUSHBUTTON},
};
constexpr DLGRESOURCE history_dialog{"HELPHISTORY", dialog_style, 0,         0,
                                     226,           104,          "History", nullptr,
                                     nullptr,       nullptr,      0,         history_items};

// The dialog ends with the chosen entry's index plus one, or 0 when cancelled.
struct PlaceDialogData final : user::DialogData {
    std::vector<std::string> names;
};

PlaceDialogData* data_of(HWND dialog) {
    user::Window* w = user::system().tree().window(dialog);
    return w != nullptr ? w->data_as<PlaceDialogData>() : nullptr;
}

// The first name that begins with the word, whatever its case; 0 for an empty word.
int first_beginning_with(const std::vector<std::string>& names, const std::string& word) {
    // Comparing only word.size() characters makes this a prefix test: among "Closing help",
    // "Scrolling" and "The buttons", the word "sc" gives 1. An empty word compares zero characters
    // and so matches the first name. The result is -1 when nothing matches or the list is empty.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (strncasecmp(names[i].c_str(), word.c_str(), word.size()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

BOOL place_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    PlaceDialogData* d = data_of(dialog);
    // Without its data the dialog has no names to work with, so the message is reported as not
    // handled.
    if (d == nullptr)
        return FALSE;
    HWND list = GetDlgItem(dialog, id_place_list);
    switch (message) {
    case WM_INITDIALOG:
        for (const std::string& name : d->names)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        // Selecting the first row means that pressing the default button at once already gives an
        // answer.
        SendMessage(list, LB_SETCURSEL, 0, 0);
        return TRUE;
    case WM_COMMAND: {
        // A control's notification comes in the high word of lParam, as this platform sends it.
        int id = static_cast<std::int16_t>(wParam);
        WORD code = HIWORD(lParam);
        if (id == id_place_word && code == EN_CHANGE) {
            // Text beyond 255 characters is cut off; the zeroed buffer reads as an empty word if
            // nothing is copied.
            char word[256] = {};
            GetDlgItemText(dialog, id_place_word, word, sizeof word);
            int found = first_beginning_with(d->names, word);
            // When no name fits, the selection stays where it was.
            if (found >= 0)
                SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
            return TRUE;
        }
        if ((id == id_place_list && code == LBN_DBLCLK) || id == IDOK) {
            // With no row selected the list answers with a negative number; the dialog then stays
            // open instead of ending without a choice.
            auto at = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
            if (at >= 0 && static_cast<std::size_t>(at) < d->names.size())
                EndDialog(dialog, at + 1);
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    default: return FALSE;
    }
}

} // namespace

std::vector<int> search_order(const HelpView& view) {
    std::vector<int> topics;
    for (int i = 0; i < static_cast<int>(view.content().document.topics.size()); ++i)
        topics.push_back(i);
    // The sort is stable, so topics whose names differ only in case, or not at all, keep their
    // order in the file.
    std::stable_sort(topics.begin(), topics.end(), [&](int a, int b) {
        return strcasecmp(view.place_name(a).c_str(), view.place_name(b).c_str()) < 0;
    });
    return topics;
}

int choose_place(user::System& s, HWND owner, const HelpView& view, bool search,
                 const std::vector<int>& places) {
    // Taken before the dialog exists, so creating the window cannot affect what is later passed to
    // run_modal.
    user::InputBefore before = user::input_before(s);
    const DLGRESOURCE& t = search ? search_dialog : history_dialog;
    auto data = std::make_unique<PlaceDialogData>();
    for (int place : places)
        data->names.push_back(view.place_name(place));
    user::DialogPlan plan = user::plan_from_template(s, t, 0, owner);
    // The data moves away with this call, so the answer is looked up in places below, not in the
    // names.
    HWND dialog = user::create_dialog(s, plan, owner, place_proc, 0, std::move(data));
    if (dialog == 0)
        return no_place;
    // The callback captures this string by reference, so it is declared here to outlive run_modal.
    std::string caption = t.caption;
    int answer = user::run_modal(s, dialog, before, false, [&] {
        user::Environment::current().notify(
            [&](EventObserver& o) { o.on_dialog(dialog, caption); });
    });
    // Row numbers are shifted by one so that 0 can mean cancelled. With places 4, 0, 2 an answer
    // of 2 gives places[1], which is topic 0 and a valid choice.
    if (answer < 1 || static_cast<std::size_t>(answer) > places.size())
        return no_place;
    return places[static_cast<std::size_t>(answer - 1)];
}

} // namespace win16::help
