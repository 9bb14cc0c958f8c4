// The menu loop: a nested loop on the one queue that works an open menu with the mouse and
// the keyboard, from a window's menu bar, its system menu or a pop-up menu alone. The owner
// hears WM_INITMENU before anything shows and WM_INITMENUPOPUP before each pop-up does; the
// choice reaches it only after everything has closed.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include <windows.h>

#include "win16/user/menus/menu_session.h"
#include "win16/user/system.h"

namespace win16::user {

struct MenuItem;

class MenuLoop {
public:
    // Takes the mouse for the owner and becomes the open menu of the window system. The bar
    // window is the one whose bar the user can move along (0 for none).
    MenuLoop(System& system, HWND owner, HWND bar_window);
    ~MenuLoop();
    MenuLoop(const MenuLoop&) = delete;
    MenuLoop& operator=(const MenuLoop&) = delete;

    // Highlights a bar entry (after WM_INITMENU) and, when asked, opens what it holds; the
    // keyboard opens a pop-up with its first item highlighted.
    bool start_at_bar_entry(const BarEntry& entry, bool open, bool by_keyboard);
    // Opens a pop-up menu alone (after WM_INITMENU with it), where `place` puts it once its
    // size is known. With `right_button`, either button chooses.
    bool start_popup(HMENU menu, const std::function<Rect(Size)>& place, bool right_button);
    // In the bar: opens the item whose mnemonic the key is (or chooses it, when it opens
    // no pop-up); false when no item has it.
    bool open_by_mnemonic(char key) { return on_mnemonic(key); }
    // Runs until the menu closes, then delivers the choice, if any.
    void run();

private:
    struct Choice {
        HWND target = 0;
        UINT message = 0;
        WPARAM command = 0;
    };
    struct Hit {
        enum class Kind { none, popup, bar } kind = Kind::none;
        std::size_t level = 0;
        int item = -1;
        BarEntry entry;
    };

    // Opening and closing.
    void init_menu(HMENU root);
    bool open_bar_entry(const BarEntry& entry, bool by_keyboard);
    bool open_popup(HMENU menu, const std::function<Rect(Size)>& place, const std::string& title,
                    HWND system_of, int position, bool by_keyboard);
    bool open_cascade(std::size_t level, int item, bool by_keyboard);
    void close_popups_from(std::size_t level);
    void set_bar_selection(std::optional<BarEntry> entry);
    void select(std::size_t level, int item, bool by_mouse);
    // Chooses the item: a pop-up opens, a command ends the loop; an item that is greyed,
    // disabled or a separator does nothing.
    void choose(std::size_t level, int item, bool by_keyboard);
    void choose_bar_command(const BarEntry& entry);
    void end(std::optional<Choice> choice = std::nullopt);
    void close_everything();
    void update_modal_window();

    // What is where.
    MenuItem* item_at(std::size_t level, int item) const;
    const MenuItem* bar_item(const BarEntry& entry) const;
    Hit hit_at(Point screen) const;
    std::vector<BarEntry> navigable_entries() const;
    std::optional<BarEntry> system_menu_entry() const;

    // Input.
    // `time` is the message's: a second press on an icon soon after its menu opened is the
    // second half of a double click.
    void on_mouse(UINT message, Point at, DWORD time);
    void on_key(UINT vk, char ch);
    void move_in_popup(int step);
    void move_along_bar(int step);
    bool on_mnemonic(char ch);

    System& system_;
    MenuSession session_;
    ModalLoop* modal_ = nullptr;
    std::set<HMENU> initialized_; // the roots that WM_INITMENU went out for
    bool right_button_ = false;
    bool button_down_ = false;
    bool done_ = false;
    DWORD opened_at_ = 0;
    bool closed_ = false;
    std::optional<Choice> choice_;
};

} // namespace win16::user
