// The menu steps: menu (a bar pop-up's item, with the mouse) and choose (an item of the open
// pop-up menu), and the lookups of titles and items they share with expect grey and expect
// enabled.
//
// `menu` works in two goes, as a person does: it presses the title where it shows and waits;
// at the next idle, inside the menu loop, the pop-up is open and it presses the item. A
// greyed title or item fails the step at once, naming what it found. Items after the
// second open cascading pop-ups on the way: `menu "&View" "&Sort" "By &Name"`.
//
// The transcript's `menu "TITLE"` line comes from the menu loop each time a pop-up opens:
// TITLE is the text of the bar title (or cascading item) that opened it, without a leading
// backspace; a context menu and a system menu write `menu ""`.
#include "win16/script/step_registry.h"
#include "win16/user/mnemonic.h"

namespace win16::user::script {

std::string describe_items(const std::vector<MenuItemView>& items) {
    std::string out;
    for (const MenuItemView& item : items) {
        if (item.separator)
            continue;
        if (!out.empty())
            out += " ";
        std::string_view text = item.text;
        if (!text.empty() && text.front() == '\b')
            text.remove_prefix(1);
        out += quote(text);
    }
    return out.empty() ? "no items" : "items " + out;
}

int find_item(const std::vector<MenuItemView>& items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].separator && same_menu_text(items[i].text, text))
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

// The frame whose bar a step works: the one being worked, while a menu is open; else the
// top-level window of the step's target.
std::optional<WindowView> step_frame(ScriptedUser& user, const Step& step) {
    System& s = user.system();
    if (std::optional<OpenMenus> open = open_menus(s); open && !step.in_title) {
        if (std::optional<WindowView> bar = window_view(s, open->bar_window))
            return bar;
        // A pop-up alone is open (a context menu): the bar is its owner's.
        return window_view(s, top_level_of(s, open->owner));
    }
    return window_view(s, top_level_of(s, user.target(step)));
}

} // namespace

std::optional<StepResult> find_title(ScriptedUser& user, const Step& step, std::string_view title,
                                     BarMenu& out) {
    std::optional<WindowView> frame = step_frame(user, step);
    if (!frame)
        return StepResult::wait("no window to act on");
    out.frame = std::move(*frame);
    std::optional<std::vector<MenuItemView>> bar = menu_items(user.system(), out.frame.menu);
    if (!bar)
        return StepResult::wait(quote(out.frame.text) + " has no menu bar");
    out.bar = std::move(*bar);
    out.position = find_item(out.bar, title);
    if (out.position < 0)
        return StepResult::fail("no menu " + quote(title) + " on the bar of " +
                                quote(out.frame.text) + ": " + describe_items(out.bar));
    return std::nullopt;
}

namespace {

StepResult press_item(ScriptedUser& user, const OpenPopupView& popup, int index) {
    const std::vector<Rect>& rects = popup.item_rects;
    if (index < 0 || static_cast<std::size_t>(index) >= rects.size())
        return StepResult::fail("the item is not on screen");
    user.press(user.press_point(rects[static_cast<std::size_t>(index)]));
    return StepResult::ok();
}

// An item of an open pop-up, by its text; greyed items cannot be chosen.
std::optional<StepResult> check_choosable(const std::vector<MenuItemView>& items, int index,
                                          std::string_view text, std::string_view where) {
    if (index < 0)
        return StepResult::fail("no item " + quote(text) + " in " + std::string(where) + ": " +
                                describe_items(items));
    const MenuItemView& item = items[static_cast<std::size_t>(index)];
    if (item.inactive)
        return StepResult::fail(quote(text) + " is " + (item.grayed ? "greyed" : "disabled") +
                                " in " + std::string(where) + ", so it cannot be chosen");
    return std::nullopt;
}

// menu "TITLE" "ITEM" ["ITEM" ...]: the items after the first open cascades.
StepResult menu_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("menu needs a title and an item");
    System& s = user.system();
    const std::string& title = step.tokens[1].text;
    BarMenu bar;
    if (auto problem = find_title(user, step, title, bar))
        return *problem;
    const MenuItemView& title_item = bar.bar[static_cast<std::size_t>(bar.position)];
    if (title_item.inactive)
        return StepResult::fail("the menu " + quote(title) + " is greyed");
    if (title_item.popup == 0)
        return StepResult::fail(quote(title) + " opens no pop-up");

    const std::optional<OpenMenus> session = open_menus(s);
    bool open = session && session->bar_window == bar.frame.handle &&
                session->bar_title == bar.position && !session->popups.empty();
    if (session && session->bar_window != bar.frame.handle)
        return StepResult::fail("another menu is open");
    if (!open) {
        for (const BarTitleView& entry : bar_titles(s, bar.frame.handle)) {
            if (entry.position == bar.position) {
                user.press(user.press_point(entry.rect));
                return StepResult::wait("the menu " + quote(title) + " did not open");
            }
        }
        return StepResult::wait("the menu " + quote(title) + " is not on screen");
    }
    // Down the path of items: each but the last opens the next pop-up.
    std::string where = quote(title);
    for (std::size_t k = 2; k < step.tokens.size(); ++k) {
        std::size_t level = k - 2;
        if (level >= session->popups.size())
            return StepResult::wait("the pop-up of " + where + " did not open");
        const OpenPopupView& popup = session->popups[level];
        if (!menu_items(s, popup.menu))
            return StepResult::fail("the menu " + where + " has gone");
        const std::string& text = step.tokens[k].text;
        int index = find_item(popup.items, text);
        if (auto problem = check_choosable(popup.items, index, text, where))
            return *problem;
        bool last = k + 1 == step.tokens.size();
        if (!last && level + 1 < session->popups.size() &&
            session->popups[level + 1].position == index) {
            where = quote(text);
            continue;
        }
        StepResult pressed = press_item(user, popup, index);
        if (!last && pressed.outcome == StepResult::Outcome::done)
            return StepResult::wait("the pop-up of " + quote(text) + " did not open");
        return pressed;
    }
    return StepResult::ok();
}

StepResult choose_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 2)
        return StepResult::fail("choose which item?");
    System& s = user.system();
    const std::optional<OpenMenus> session = open_menus(s);
    const OpenPopupView* popup = session ? session->innermost() : nullptr;
    if (popup == nullptr || !menu_items(s, popup->menu))
        return StepResult::wait("no pop-up menu is open");
    const std::string& text = step.tokens[1].text;
    int index = find_item(popup->items, text);
    std::string where = popup->title.empty() ? std::string("the pop-up menu") : quote(popup->title);
    if (auto problem = check_choosable(popup->items, index, text, where))
        return *problem;
    return press_item(user, *popup, index);
}

} // namespace

void register_menu_steps(StepRegistry& r) {
    r.add("menu", {"menu \"TITLE\" \"ITEM\" ...", {Arg::text, Arg::text}, {}, true}, menu_step);
    r.add("choose", {"choose \"ITEM\"", {Arg::text}}, choose_step);
}

} // namespace win16::user::script
