// The menu loop's state: what is open, opening and closing pop-ups, choosing, and the loop
// itself. The mouse is in menu_loop_mouse.cpp, the keyboard in menu_loop_keys.cpp.
#include "win16/user/menus/menu_loop.h"

#include "win16/user/environment.h"
#include "win16/user/menus/menu.h"
#include "win16/user/menus/menu_popup.h"
#include "win16/user/menus/system_menu.h"
#include "win16/user/nonclient.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// Client mouse messages, the wheel and the ten non-client messages from WM_NCMOUSEMOVE on. The
// loop hands them all to on_mouse and dispatches none, so a wheel turn, which on_mouse ignores,
// never reaches a window while a menu is open.
bool is_mouse_message(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || m == WM_MOUSEWHEEL ||
           (m >= WM_NCMOUSEMOVE && m <= WM_NCMOUSEMOVE + 9);
}

// Drops one leading backspace character and no more: "\bHelp" gives "Help", while an empty text
// comes back as it is.
std::string without_backspace(const std::string& text) {
    return !text.empty() && text.front() == '\b' ? text.substr(1) : text;
}

} // namespace

// The window system keeps a pointer to session_, a member of this object, so the object must stay
// where it is until close_everything withdraws the pointer.
MenuLoop::MenuLoop(System& system, HWND owner, HWND bar_window) : system_(system) {
    session_.owner = owner;
    session_.bar_window = bar_window;
    system_.menus().set_session(&session_);
    // The entry stays on the stack of modal loops while the menu is open; update_modal_window
    // rewrites its window as pop-ups come and go.
    modal_ = &system_.modal_loops().push(bar_window != 0 ? bar_window : owner);
    system_.focus_state().set_capture(owner);
    // The loop never sees the press that opened the menu, so a button already held is noted here.
    // Dragging along the bar then opens titles from the first move.
    button_down_ = system_.input().key_state(VK_LBUTTON) != 0;
    // The time of the input that opened it: the click's.
    opened_at_ = system_.queue().message_time();
}

// Cleans up after a start that failed or a loop that never ran; after run() it finds closed_ set
// and does nothing.
MenuLoop::~MenuLoop() { close_everything(); }

void MenuLoop::close_everything() {
    // Set before anything is destroyed or sent, the flag makes a second call harmless, whether it
    // comes from the destructor or from inside one of the steps below.
    if (closed_)
        return;
    closed_ = true;
    // The pop-ups go while modal_ still points to a live entry, because closing them updates that
    // entry's window.
    close_popups_from(0);
    set_bar_selection(std::nullopt);
    // Another window may have taken the capture meanwhile, which is one of the reasons run()
    // stops; its capture must not be released here.
    if (system_.focus_state().capture_handle() == session_.owner)
        system_.focus_state().release_capture();
    // Flags of 0xFFFF with no menu handle are the WM_MENUSELECT that tells the owner the menu has
    // closed.
    system_.send(session_.owner, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    if (system_.menus().session() == &session_)
        system_.menus().set_session(nullptr);
    // Only this loop's own entry may be popped; with another on top, the stack is left alone.
    if (system_.modal_loops().innermost() == modal_)
        system_.modal_loops().pop();
    modal_ = nullptr;
}

// insert() reports whether the root is new, so each root gets WM_INITMENU once per loop, however
// often the user returns to it. Zero is ignored.
void MenuLoop::init_menu(HMENU root) {
    if (root == 0 || !initialized_.insert(root).second)
        return;
    system_.send(session_.owner, WM_INITMENU, root, 0);
}

bool MenuLoop::start_at_bar_entry(const BarEntry& entry, bool open, bool by_keyboard) {
    // Where there is a bar, WM_INITMENU tells of it, also when the user starts on a system
    // menu: the bar's pop-ups are one arrow key away. A system menu alone is its own root.
    Window* bar = system_.tree().window(session_.bar_window);
    if (bar != nullptr && system_.menus().find(bar->menu) != nullptr) {
        init_menu(bar->menu);
    } else if (Window* of = system_.tree().window(entry.window);
               of != nullptr && entry.kind != BarEntry::Kind::item) {
        init_menu(system_menu_of(system_, *of));
    }
    // The owner can destroy itself while it handles WM_INITMENU, so it is looked up again before
    // anything shows.
    if (system_.tree().window(session_.owner) == nullptr)
        return false;
    if (!open) {
        set_bar_selection(entry);
        return true;
    }
    // A greyed title or a plain command on the bar opens nothing but stays highlighted, and that
    // is enough for the loop to run on.
    return open_bar_entry(entry, by_keyboard) || session_.bar_selected.has_value();
}

// No bar entry is selected here, so run() ends as soon as the last pop-up closes. With
// right_button, a held right button counts as held just like the left.
bool MenuLoop::start_popup(HMENU menu, const std::function<Rect(Size)>& place, bool right_button) {
    right_button_ = right_button;
    if (right_button)
        button_down_ = button_down_ || system_.input().key_state(VK_RBUTTON) != 0;
    init_menu(menu);
    if (system_.tree().window(session_.owner) == nullptr)
        return false;
    return open_popup(menu, place, "", 0, 0, false);
}

// Null for entries that are not bar items, for a bar window without a menu and for a position
// outside it. The pointer leads into the menu's own list, so it is good only until that list
// changes.
const MenuItem* MenuLoop::bar_item(const BarEntry& entry) const {
    if (entry.kind != BarEntry::Kind::item)
        return nullptr;
    Window* bar = system_.tree().window(session_.bar_window);
    Menu* menu = bar != nullptr ? system_.menus().find(bar->menu) : nullptr;
    if (menu == nullptr || entry.position < 0 ||
        static_cast<std::size_t>(entry.position) >= menu->items.size())
        return nullptr;
    return &menu->items[static_cast<std::size_t>(entry.position)];
}

// Looks the menu up by handle each time, since the owner may change or destroy it while handling a
// message. An item of -1, meaning no selection, gives null.
MenuItem* MenuLoop::item_at(std::size_t level, int item) const {
    if (level >= session_.popups.size() || item < 0)
        return nullptr;
    Menu* menu = system_.menus().find(session_.popups[level].menu);
    if (menu == nullptr || static_cast<std::size_t>(item) >= menu->items.size())
        return nullptr;
    return &menu->items[static_cast<std::size_t>(item)];
}

// The entry is stored even when it is the same one, because same_as does not compare the
// rectangle; the frame is repainted only when the highlight really changes.
void MenuLoop::set_bar_selection(std::optional<BarEntry> entry) {
    bool same = entry.has_value() == session_.bar_selected.has_value() &&
                (!entry || entry->same_as(*session_.bar_selected));
    session_.bar_selected = entry;
    if (same)
        return;
    if (Window* bar = system_.tree().window(session_.bar_window))
        system_.painter().invalidate_frame(*bar);
}

// Highlights the entry first and then tries to open it. On false the highlight stays, and callers
// such as the Enter key go on to choose_bar_command.
bool MenuLoop::open_bar_entry(const BarEntry& entry, bool by_keyboard) {
    close_popups_from(0);
    set_bar_selection(entry);
    HMENU popup = 0;
    HWND system_of = 0;
    std::string title;
    int position = entry.position;
    if (entry.kind == BarEntry::Kind::item) {
        const MenuItem* item = bar_item(entry);
        // A greyed title shows highlighted, but its pop-up stays shut.
        if (item == nullptr || item->popup == 0 || item->inactive())
            return false;
        popup = item->popup;
        title = without_backspace(item->text);
    } else if (entry.kind == BarEntry::Kind::system_menu ||
               entry.kind == BarEntry::Kind::child_menu) {
        Window* of = system_.tree().window(entry.window);
        if (of == nullptr)
            return false;
        popup = system_menu_of(system_, *of);
        update_system_menu(system_, *of, popup);
        // Marks the level as a system menu's: its commands go to this window as WM_SYSCOMMAND, and
        // cascades opened from it inherit the mark.
        system_of = entry.window;
        position = 0;
    } else {
        return false;
    }
    Size screen = system_.driver().screen_size();
    Rect anchor = entry.rect;
    // The pop-up's size is known only after the owner has handled WM_INITMENUPOPUP, so the placing
    // is handed on as a function. It captures by value.
    auto below = [screen, anchor](Size size) {
        return place_popup(size, screen, Point{anchor.left, anchor.bottom}, std::nullopt,
                           anchor.top);
    };
    return open_popup(popup, below, title, system_of, position, by_keyboard);
}

bool MenuLoop::open_popup(HMENU menu, const std::function<Rect(Size)>& place,
                          const std::string& title, HWND system_of, int position,
                          bool by_keyboard) {
    // The low word is the opener's position, the high word 1 for a system menu: the third bar item
    // sends (2, 0), a system menu on the bar (0, 1).
    system_.send(session_.owner, WM_INITMENUPOPUP, menu,
                 MAKELPARAM(position < 0 ? 0 : position, system_of != 0 ? 1 : 0));
    // The handler may have destroyed the owner or the menu. It may also have added or removed
    // items, so measuring comes after this check.
    if (system_.tree().window(session_.owner) == nullptr || system_.menus().find(menu) == nullptr)
        return false;
    Rect where = place(popup_window_size(system_, menu));
    HWND window = open_popup_window(system_, menu, session_.owner, where);
    if (window == 0)
        return false;
    // The level must be on the stack before the calls below, as both update_modal_window and
    // move_in_popup work on the last one.
    session_.popups.push_back(OpenPopup{menu, window, title, system_of, position});
    update_modal_window();
    Environment::current().notify([&](EventObserver& o) { o.on_menu(title); });
    if (by_keyboard)
        move_in_popup(1);
    return true;
}

bool MenuLoop::open_cascade(std::size_t level, int item, bool by_keyboard) {
    MenuItem* opener = item_at(level, item);
    if (opener == nullptr || opener->popup == 0 || opener->inactive())
        return false;
    // A level's position is the index of the item that opened it. Without this test, each mouse
    // move over the opener would close its pop-up and open it again.
    if (level + 1 < session_.popups.size() && session_.popups[level + 1].position == item)
        return true; // already open
    close_popups_from(level + 1);
    HWND parent = session_.popups[level].window;
    std::vector<Rect> rects = popup_item_rects(system_, parent);
    Window* pw = system_.tree().window(parent);
    if (pw == nullptr || static_cast<std::size_t>(item) >= rects.size())
        return false;
    Rect parent_rect = screen_rect(pw);
    // The new pop-up's first item goes level with the item that opens it: its top is as far
    // above as the parent's first item lies below the parent's top as shown.
    int frame = rects.front().top - system_.style().shown_rect(parent_rect).top;
    // With the parent shown from 100 and its first item at 103, frame is 3; an opener at 143 puts
    // the new top at 140.
    int top = rects[static_cast<std::size_t>(item)].top - frame;
    Size screen = system_.driver().screen_size();
    auto beside = [screen, parent_rect, top](Size size) {
        return place_popup(size, screen, Point{parent_rect.right, top}, parent_rect.left,
                           std::nullopt);
    };
    return open_popup(opener->popup, beside, opener->text, session_.popups[level].system_of, item,
                      by_keyboard);
}

// The level is the number of pop-ups that stay, so 0 closes all. They go innermost first, each
// leaving the session before its window is destroyed, so nothing run by the destruction finds a
// dying window there.
void MenuLoop::close_popups_from(std::size_t level) {
    while (session_.popups.size() > level) {
        HWND window = session_.popups.back().window;
        session_.popups.pop_back();
        system_.destroy_window(window);
    }
    update_modal_window();
}

// Keeps the modal entry on the innermost pop-up, or on the bar window or owner when none is open.
// After closing, modal_ is null and this does nothing.
void MenuLoop::update_modal_window() {
    if (modal_ == nullptr)
        return;
    if (!session_.popups.empty())
        modal_->window = session_.popups.back().window;
    else
        modal_->window = session_.bar_window != 0 ? session_.bar_window : session_.owner;
}

void MenuLoop::select(std::size_t level, int item, bool by_mouse) {
    if (level >= session_.popups.size())
        return;
    const MenuItem* chosen = item_at(level, item);
    // A separator clears the highlight instead of taking it.
    if (chosen != nullptr && chosen->separator())
        item = -1;
    HWND window = session_.popups[level].window;
    // Mouse moves within one item end here, so the owner gets one WM_MENUSELECT per change and not
    // one per move.
    if (popup_selection(system_, window) == item)
        return;
    set_popup_selection(system_, window, item);
    if (chosen == nullptr || item < 0)
        return;
    UINT flags = static_cast<UINT>(chosen->flags & 0xFF);
    if (session_.popups[level].system_of != 0)
        flags |= MF_SYSMENU;
    if (by_mouse)
        flags |= MF_MOUSESELECT;
    // An item that opens a pop-up has no command to report, so the pop-up's handle takes the place
    // of the id.
    WPARAM id = chosen->popup != 0 ? chosen->popup : chosen->id;
    system_.send(session_.owner, WM_MENUSELECT, id, MAKELPARAM(flags, session_.popups[level].menu));
}

void MenuLoop::choose(std::size_t level, int item, bool by_keyboard) {
    const MenuItem* chosen = item_at(level, item);
    if (chosen == nullptr || chosen->separator() || chosen->inactive())
        return;
    if (chosen->popup != 0) {
        open_cascade(level, item, by_keyboard);
        return;
    }
    HWND system_of = session_.popups[level].system_of;
    if (system_of != 0)
        end(Choice{system_of, WM_SYSCOMMAND, chosen->id});
    else
        end(Choice{session_.owner, WM_COMMAND, chosen->id});
}

void MenuLoop::choose_bar_command(const BarEntry& entry) {
    if (entry.kind == BarEntry::Kind::child_restore) {
        end(Choice{entry.window, WM_SYSCOMMAND, SC_RESTORE});
        return;
    }
    const MenuItem* item = bar_item(entry);
    if (item == nullptr || item->popup != 0 || item->separator() || item->inactive())
        return;
    end(Choice{session_.owner, WM_COMMAND, item->id});
}

// Only records the outcome; run() does the closing and the posting. A call without a choice also
// drops one made earlier.
void MenuLoop::end(std::optional<Choice> choice) {
    choice_ = choice;
    done_ = true;
}

std::optional<BarEntry> MenuLoop::system_menu_entry() const {
    Window* w = system_.tree().window(session_.bar_window);
    if (w == nullptr || !(w->style & WS_SYSMENU))
        return std::nullopt;
    Rect box = frame_parts(system_, *w).sysmenu_box;
    if (box.empty())
        return std::nullopt;
    return BarEntry{BarEntry::Kind::system_menu, -1, w->handle, box};
}

// The window's own system menu comes first, then the bar's entries in order. The child's restore
// box opens nothing, so the arrow keys pass over it.
std::vector<BarEntry> MenuLoop::navigable_entries() const {
    std::vector<BarEntry> entries;
    if (auto own = system_menu_entry())
        entries.push_back(*own);
    if (Window* w = system_.tree().window(session_.bar_window)) {
        for (const BarEntry& e : menu_bar_entries(system_, *w)) {
            if (e.kind != BarEntry::Kind::child_restore)
                entries.push_back(e);
        }
    }
    return entries;
}

void MenuLoop::run() {
    MSG msg;
    while (!done_) {
        // Checked before every message, since handling the last one may have destroyed the owner,
        // moved the capture or closed everything.
        if (system_.tree().window(session_.owner) == nullptr ||
            system_.focus_state().capture_handle() != session_.owner ||
            (session_.popups.empty() && !session_.bar_selected)) {
            end();
            break;
        }
        system_.queue().next_message(msg, 0, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            // Not for this loop: every loop ends, the outermost takes it.
            system_.queue().post_quit(static_cast<int>(msg.wParam));
            end();
            break;
        }
        if (is_mouse_message(msg.message)) {
            on_mouse(msg.message, Point{msg.pt.x, msg.pt.y}, msg.time);
            continue;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            // The byte in bits 16 to 23 of lParam goes along as the key's character: 0x00460001
            // gives 0x46, 'F'.
            on_key(msg.wParam, static_cast<char>((msg.lParam >> 16) & 0xFF));
            continue;
        }
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
            continue; // key releases and characters: the key downs say it all
        // Everything else, such as painting and timers, is dispatched so that windows keep working
        // behind the menu.
        DispatchMessage(&msg);
    }
    // Closing comes before posting, so the owner has heard the closing WM_MENUSELECT before the
    // command is even in the queue.
    close_everything();
    if (choice_)
        system_.queue().post(choice_->target, choice_->message, choice_->command, 0);
}

} // namespace win16::user
