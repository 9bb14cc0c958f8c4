// What a list box keeps, and the geometry of its items, shared by its message handling,
// its input and its painting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

struct ListItem {
    std::string text;
    bool selected = false;
    DWORD data = 0;
};

struct ListData final : WindowData {
    std::vector<ListItem> items;
    int top = 0;      // the first item shown
    int caret = 0;    // the item with the focus rectangle
    int current = -1; // the selection of a single-selection list
    int anchor = 0;
    int column_width = 0; // 0: the display's default
    // The scroll bars the list was made with (WS_VSCROLL, WS_HSCROLL): each shows only while
    // the items need it, so the window's style no longer tells.
    DWORD bars = 0;
    bool redraw = true;
    bool tracking = false;
    int pressed = -1; // the item under the last press: a double click must hit it again
    int hover = -1;   // the item under the resting pointer
    // The directory a directory fill listed, while the entries are its ("C:\\DIR").
    std::string fill_directory;

    int count() const { return static_cast<int>(items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
};

ListData& list_data(Window& w);

bool is_multiple(const Window& w);
bool is_multicolumn(const Window& w);
bool is_sorted(const Window& w);

// The order of a sorted list: without case, as the platform orders.
bool list_less(std::string_view a, std::string_view b);

// The item index a list box message carries in wParam (LB_SETSEL: in lParam), whole, so
// that a list of any length is addressed without wrapping at 32,768 or 65,536 items; -1
// stays -1.
inline int list_index(WPARAM wParam) { return static_cast<int>(static_cast<std::int32_t>(wParam)); }
inline int list_index(LPARAM lParam) { return static_cast<int>(static_cast<std::int32_t>(lParam)); }
// The first item after `after`, wrapping round, whose text starts with the prefix, without
// case; LB_ERR when none does.
int find_prefix(const ListData& d, int after, std::string_view prefix);

// Geometry, in client coordinates.
int item_height(System& s);
int rows_shown(System& s, const Window& w);    // whole rows in the client area, at least 1
int columns_shown(System& s, const Window& w); // whole columns (1 unless multi-column)
int items_shown(System& s, const Window& w);   // the items of the whole rows and columns
int items_in_view(System& s, const Window& w); // with those of a column the edge cuts
int column_width(System& s, const Window& w);
Rect item_rect(System& s, Window& w, int index);
int item_at(System& s, Window& w, Point client); // -1 when no item is there

// Changes that keep the list's invariants and repaint it.
void set_top(System& s, Window& w, int top);
void ensure_visible(System& s, Window& w, int index);
void update_scroll_bars(System& s, Window& w);
void notify(System& s, Window& w, int code);
void repaint(System& s, Window& w);

// The list box messages, by what they concern: the items, the selection and the view.
LRESULT list_items_message(System& s, Window& w, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT list_selection_message(System& s, Window& w, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT list_view_message(System& s, Window& w, UINT message, WPARAM wParam, LPARAM lParam);
void list_paint(System& s, HWND hwnd, Window& w);

// The tip of an entry whose text is an alias: the host's full name, beside it.
void offer_tip(System& s, Window& w, int index);
constexpr UINT tip_timer = 0x7E01;
constexpr UINT tip_delay_ms = 500;

// Input.
LRESULT list_mouse(System& s, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT list_key(System& s, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void list_scroll(System& s, Window& w, UINT message, WPARAM code, int position);

// LB_DIR: appends the entries of a directory listing; returns the last index or LB_ERR.
LRESULT list_dir(System& s, Window& w, UINT attributes, std::string_view spec);
// The entries a directory fill makes, in no particular order: files in lower case,
// "[dir]", "[..]" outside a root, "[-c-]" for drives; none selected, with no data.
std::vector<ListItem> directory_entries(std::string_view spec, UINT attributes);
// Adds many entries at once: one sort and one merge rather than an insertion each.
void add_many(System& s, Window& w, std::vector<ListItem> entries);

} // namespace win16::user
