// The "MDICLIENT" class: its window procedure and the requests a program sends it.
#include "win16/user/mdi/mdi_client.h"

#include <algorithm>
#include <cstdint>

#include "win16/user/icon_arrange.h"
#include "win16/user/mdi/mdi_scroll.h"
#include "win16/user/system.h"
#include "win16/user/system_classes.h"
#include "win16/user/window_class.h"

namespace win16::user {

namespace {

// Packs two answers into one result: the active child's handle in the low word and 1 in the high
// word when it is maximized. A maximized child 0x0124 gives 0x00010124, the same child restored
// gives 0x00000124.
LRESULT get_active(System& s, Window& client) {
    MdiClientData* data = client.data_as<MdiClientData>();
    HWND active = data->active;
    Window* w = s.tree().window(active);
    // The stored handle can outlive its window, so it counts only if the tree still finds it.
    if (w == nullptr)
        return 0;
    return MAKELONG(active, w->maximized() ? 1 : 0);
}

// WM_MDISETMENU: wParam nonzero only redraws; else lParam holds the new frame menu (low word)
// and window menu (high word), 0 for either keeping the one there is.
LRESULT set_menu(System& s, Window& client, WPARAM refresh, LPARAM lParam) {
    MdiClientData* data = client.data_as<MdiClientData>();
    Window* frame = client.parent;
    if (frame == nullptr || frame == &s.tree().desktop())
        return 0;
    // Read before the swap below, since the caller gets back the menu the frame had until now.
    HMENU old = frame->menu;
    if (refresh == 0) {
        auto frame_menu = static_cast<HMENU>(LOWORD(lParam));
        auto window_menu = static_cast<HMENU>(HIWORD(lParam));
        if (frame_menu != 0)
            frame->menu = frame_menu;
        // The children's entries must come out while data->window_menu still names the old menu;
        // after the assignment they would be left behind in it. Passing the same menu again skips
        // this.
        if (window_menu != 0 && window_menu != data->window_menu) {
            mdi_clear_window_menu(s, client);
            data->window_menu = window_menu;
        }
        mdi_update_window_menu(s, client);
    }
    // The rectangle is unchanged; the call is there to lay the frame out again, because a
    // different menu bar may need a different height.
    s.set_window_rect(*frame, frame->rect, true);
    return old;
}

} // namespace

MdiClientData* mdi_client_data(System& system, HWND client) {
    Window* w = system.tree().window(client);
    return w != nullptr ? w->data_as<MdiClientData>() : nullptr;
}

// The identifier is only a shortcut to a slot, and the handle found there decides. With
// first_child_id 100, a window with identifier 102 is checked against children[2].
bool mdi_lists(const MdiClientData& data, const Window& w) {
    // A child's identifier says where it stands in the list, unless the program gave it
    // another one.
    if (w.id >= data.first_child_id) {
        // The test above keeps this unsigned subtraction from wrapping round.
        std::size_t at = w.id - data.first_child_id;
        if (at < data.children.size() && data.children[at] == w.handle)
            return true;
    }
    // Reached when the identifier is below the range, past the end or belongs to another child's
    // slot.
    return std::find(data.children.begin(), data.children.end(), w.handle) != data.children.end();
}

// Looks only at the direct parent, so a control inside an MDI child gives null, as does a helper
// window the client does not list.
Window* mdi_client_of(System& system, const Window& child) {
    Window* parent = child.parent;
    if (parent == nullptr || system.tree().window(parent->handle) == nullptr)
        return nullptr;
    MdiClientData* data = parent->data_as<MdiClientData>();
    if (data == nullptr)
        return nullptr;
    return mdi_lists(*data, child) ? parent : nullptr;
}

LRESULT mdi_client_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    if (message == WM_NCCREATE) {
        auto data = std::make_unique<MdiClientData>();
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs != nullptr && cs->lpCreateParams != nullptr) {
            const auto* ccs = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams);
            // Without a CLIENTCREATESTRUCT both fields stay 0: no window menu, and identifiers
            // counted from 0.
            data->window_menu = ccs->hWindowMenu;
            data->first_child_id = ccs->idFirstChild;
        }
        // The scroll bars show only while a child lies out of view.
        data->bars = w->style & (WS_VSCROLL | WS_HSCROLL);
        w->data = std::move(data);
        // Cleared only after data->bars has saved the two bits, which are the record of what the
        // program asked for.
        w->style &= ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
        return TRUE;
    }
    // Until WM_NCCREATE has attached the state, messages get default handling; the cases below use
    // the state without checking it.
    if (w->data_as<MdiClientData>() == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);

    switch (message) {
    case WM_MDICREATE: {
        const auto* mcs = reinterpret_cast<const MDICREATESTRUCT*>(lParam);
        return mcs != nullptr ? static_cast<LRESULT>(mdi_create_child(s, *w, *mcs)) : 0;
    }
    case WM_MDIDESTROY: mdi_destroy_child(s, *w, static_cast<HWND>(wParam)); return 0;
    // A wParam of 0 is passed on too, and leaves the client with no active child.
    case WM_MDIACTIVATE: mdi_activate_child(s, *w, static_cast<HWND>(wParam)); return 0;
    case WM_MDIGETACTIVE: return get_active(s, *w);
    case WM_MDINEXT: mdi_next_child(s, *w, static_cast<HWND>(wParam), lParam != 0); return 0;
    case WM_MDIRESTORE: mdi_restore_child(s, *w, static_cast<HWND>(wParam)); return 0;
    case WM_MDIMAXIMIZE: mdi_maximize_child(s, *w, static_cast<HWND>(wParam)); return 0;
    case WM_MDITILE: return mdi_tile(s, *w, wParam) ? TRUE : FALSE;
    case WM_MDICASCADE: return mdi_cascade(s, *w, wParam) ? TRUE : FALSE;
    case WM_MDIICONARRANGE: mdi_arrange_icons(s, *w); return 0;
    case WM_MDISETMENU: return set_menu(s, *w, wParam, lParam);
    case WM_SETFOCUS: {
        // The focus belongs to the active child.
        Window* active = s.tree().window(w->data_as<MdiClientData>()->active);
        if (active != nullptr && active->visible())
            s.focus_state().set_focus(active->handle);
        return 0;
    }
    case WM_SIZE: {
        // A maximized child has to follow the client's new size; with none, the handle is 0 and
        // the resize is skipped.
        HWND maximized = mdi_maximized_child(s, *w);
        if (Window* child = s.tree().window(maximized))
            s.set_window_rect(*child, maximized_rect(s, *child), true);
        // Bars that come and go take room but move no child: icons stay where they are.
        Window* again = s.tree().window(hwnd);
        // The client is looked up afresh because resizing the child can run window procedures that
        // destroy it. The scrolling flag keeps the client's own changes from starting another
        // round.
        if (again != nullptr && !again->data_as<MdiClientData>()->scrolling) {
            keep_icons_in_view(s, *again);
            mdi_ask_scroll(s, *again);
        }
        return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The position is sign-extended from 16 bits, so 0xFFFE arrives as -2 and not 65534.
        mdi_scroll(s, *w, message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam,
                   static_cast<std::int16_t>(LOWORD(lParam)));
        return 0;
    case mdi_calc_scroll_message: mdi_calc_scroll(s, *w); return 0;
    // From here on mdi_forget_child just drops handles without activating a successor, and
    // mdi_sync_frame leaves the frame alone.
    case WM_DESTROY: w->data_as<MdiClientData>()->destroying = true; return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void register_mdi_classes(ClassRegistry& classes) {
    // A class brush may be a system colour index plus one, the offset keeping index 0 distinct
    // from no brush.
    classes.register_system_class(mdi_client_class_name, 0, mdi_client_proc, 0, 0,
                                  static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
}

} // namespace win16::user
