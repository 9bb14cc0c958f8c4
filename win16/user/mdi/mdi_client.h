// The MDI client: the window inside a frame that holds the document windows (its MDI
// children), numbers them, keeps which one is active and arranges them. Its procedure
// answers the WM_MDI* messages; DefFrameProc and DefMDIChildProc call in here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

inline constexpr const char* mdi_client_class_name = "MDICLIENT";

struct MdiClientData final : WindowData {
    HMENU window_menu = 0; // 0: no menu lists the children
    UINT first_child_id = 0;
    // The children by identifier: children[i] has first_child_id + i. Other windows the
    // program makes inside the client (hidden helpers, say) are not MDI children.
    std::vector<HWND> children;
    HWND active = 0;
    bool destroying = false;
    // What the frame shows for a maximized child: its title in the frame's caption, its
    // boxes in the frame's menu bar. The frame's own title is kept while it does.
    bool frame_shows_maximized = false;
    std::string frame_title;
    // The system's count of departures when the children were last checked for ones gone
    // without a word: until another window leaves, there is nothing to look for.
    std::uint64_t pruned_at = ~std::uint64_t{0};
    // The scroll bars the client was made with (WS_HSCROLL, WS_VSCROLL), each shown only
    // while the children need it (mdi_scroll.h); whether a look at them is asked for, and
    // whether the client is moving its children or its bars itself right now.
    DWORD bars = 0;
    bool scroll_asked = false;
    bool scrolling = false;
};

// Whether the client counts the window among its children.
bool mdi_lists(const MdiClientData& data, const Window& w);

LRESULT mdi_client_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The client's state, or null when the window is not an MDI client.
MdiClientData* mdi_client_data(System& system, HWND client);
// The MDI client that holds a window as one of its children; null when it is none.
Window* mdi_client_of(System& system, const Window& child);

// The children that may be activated and arranged: alive and visible, top of the z-order
// first. Dead handles are dropped from the client's list on the way.
std::vector<Window*> mdi_children_in_z_order(System& system, Window& client);

// Operations on a client's children (mdi_children.cpp).
HWND mdi_create_child(System& system, Window& client, const MDICREATESTRUCT& mcs);
void mdi_destroy_child(System& system, Window& client, HWND child);
// Takes a child out of the client's list when it goes without WM_MDIDESTROY.
void mdi_forget_child(System& system, HWND client, HWND child);
void mdi_activate_child(System& system, Window& client, HWND child);
// Activates the child after `from` (0: the active one) or, with `previous`, the one before.
void mdi_next_child(System& system, Window& client, HWND from, bool previous);

// A press anywhere inside an MDI child that is not active activates it (WM_CHILDACTIVATE),
// before the press is delivered: the input router calls this for every press.
void mdi_activate_on_press(System& system, Window& target);

// Maximized, minimized and restored children (mdi_maximize.cpp).
void mdi_maximize_child(System& system, Window& client, HWND child);
void mdi_restore_child(System& system, Window& client, HWND child);
void mdi_minimize_child(System& system, Window& client, HWND child);
// The active child when it is maximized, else 0.
HWND mdi_maximized_child(System& system, Window& client);
// Brings the frame's caption and menu bar in line with the maximized state.
void mdi_sync_frame(System& system, Window& client);
// The frame's title was set while a child is maximized: keep it and show it combined.
bool mdi_set_frame_title(System& system, Window& client, const char* title);

// Arranging (mdi_arrange.cpp), with the MDITILE_* flags. Both return whether anything was
// arranged.
bool mdi_tile(System& system, Window& client, UINT how);
bool mdi_cascade(System& system, Window& client, UINT how);
void mdi_arrange_icons(System& system, Window& client);
// Where a child goes that asked for the default place or size.
Rect mdi_default_rect(System& system, Window& client, const MDICREATESTRUCT& mcs);

// The window menu's list of children (mdi_window_menu.cpp): the first nine, each with its
// mnemonic digit; past nine, "More Windows..." (mdi_more_windows.h) reaches every one.
inline constexpr std::size_t mdi_listed_children = 9;
void mdi_update_window_menu(System& system, Window& client);
// Takes the children's entries out of the window menu (before it is replaced).
void mdi_clear_window_menu(System& system, Window& client);

} // namespace win16::user
