// The acting steps of the mouse and keyboard: click, dblclick, rclick, type, set, key,
// click-window, click-at, resize, dump, screenshot.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "win16/script/step_registry.h"
#include "win16/user/style.h"

namespace win16::user::script {

std::vector<std::string> strings_from(const Step& step, std::size_t first) {
    std::vector<std::string> out;
    for (std::size_t i = first; i < step.tokens.size(); ++i)
        out.push_back(step.tokens[i].text);
    return out;
}

std::string window_text(HWND hwnd) {
    if (!IsWindow(hwnd))
        return {};
    int length = static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
    std::string text(static_cast<std::size_t>(std::max(0, length)) + 1, '\0');
    LRESULT got = SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                              reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, length)));
    return text;
}

namespace {

// Item i's text into `text`, whose room is kept from item to item.
std::string_view list_entry_text(HWND list, LRESULT i, std::string& text) {
    LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    text.assign(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    return std::string_view(text.c_str());
}

} // namespace

std::vector<std::string> list_entries(HWND list) {
    std::vector<std::string> entries;
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    std::string text;
    for (LRESULT i = 0; i < count; ++i)
        entries.emplace_back(list_entry_text(list, i, text));
    return entries;
}

// A list box is looked at as it holds its items; any other list is asked item by item,
// keeping none, as a directory list may hold a great many.
int find_list_entry(System& system, HWND list, std::string_view entry) {
    if (std::optional<int> index = list_item_index(system, list, entry))
        return *index;
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    std::string text;
    for (LRESULT i = 0; i < count; ++i) {
        if (list_entry_text(list, i, text) == entry)
            return static_cast<int>(i);
    }
    return -1;
}

std::string describe_list(const std::vector<std::string>& entries) {
    std::string out = std::to_string(entries.size()) + " entries:";
    for (std::size_t i = 0; i < entries.size() && i < 40; ++i) {
        out += ' ';
        out.append(quote(entries[i]));
    }
    if (entries.size() > 40)
        out += " ...";
    return out;
}

std::optional<Rect> control_rect(ScriptedUser& user, HWND control) {
    std::optional<WindowView> w = window_view(user.system(), control);
    if (!w || !w->on_screen)
        return std::nullopt;
    Rect r = w->visible;
    if (r.empty())
        return std::nullopt;
    return r;
}

std::optional<Rect> list_entry_rect(ScriptedUser& user, HWND list, int index) {
    System& s = user.system();
    std::optional<WindowView> w = window_view(s, list);
    if (!w)
        return std::nullopt;
    const Rect client = w->client;
    auto item_rect = [&]() -> Rect {
        RECT r{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return Rect::from(r).offset(Point{client.left, client.top});
    };
    Rect r = item_rect();
    if (!client.contains(r)) {
        // As a person would scroll the entry into view first.
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        r = item_rect();
    }
    r = r.intersect(client).intersect(w->visible);
    if (r.empty())
        return std::nullopt;
    return r;
}

namespace {

// click, dblclick, rclick: TARGET, or a list's TARGET and its ENTRY.
StepHandler press_step(MouseButton button, int clicks) {
    return [button, clicks](ScriptedUser& user, const Step& step) -> StepResult {
        if (step.tokens.size() < 2)
            return StepResult::fail("which control?");
        HWND parent = user.target(step);
        if (parent == 0)
            return StepResult::wait("no window to act on");
        HWND control = user.find_control(parent, step.tokens[1]);
        if (control == 0)
            return StepResult::wait("no control " + step.tokens[1].text + " in " +
                                    quote(window_text(parent)));
        std::optional<Rect> where;
        if (step.tokens.size() >= 3) {
            int index = find_list_entry(user.system(), control, step.tokens[2].text);
            if (index < 0)
                return StepResult::wait("no entry " + quote(step.tokens[2].text) + " in " +
                                        step.tokens[1].text + ": " +
                                        describe_list(list_entries(control)));
            where = list_entry_rect(user, control, index);
        } else {
            where = control_rect(user, control);
        }
        if (!where)
            return StepResult::wait(step.tokens[1].text + " is not on screen");
        user.press(user.press_point(*where), button, clicks);
        return StepResult::ok();
    };
}

StepResult type_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 2)
        return StepResult::fail("type what?");
    user.type(step.tokens[1].text);
    return StepResult::ok();
}

StepResult key_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 2)
        return StepResult::fail("which key?");
    auto key = ScriptedUser::key_named(step.tokens[1].text);
    if (!key)
        return StepResult::fail("unknown key " + step.tokens[1].text);
    user.key(*key);
    return StepResult::ok();
}

// set #ID "text": as a person replaces a field's text: click into it, select it all, type.
StepResult set_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("set which control to what?");
    HWND parent = user.target(step);
    HWND control = parent ? user.find_control(parent, step.tokens[1]) : 0;
    if (control == 0)
        return StepResult::wait("no control " + step.tokens[1].text);
    auto where = control_rect(user, control);
    if (!where)
        return StepResult::wait(step.tokens[1].text + " is not on screen");
    user.press(user.press_point(*where));
    user.key(*ScriptedUser::key_named("Home"));
    user.key(*ScriptedUser::key_named("Shift+End"));
    if (step.tokens[2].text.empty())
        user.key(*ScriptedUser::key_named("Delete"));
    else
        user.type(step.tokens[2].text);
    return StepResult::ok();
}

// `click-at X Y` and its kin: a press at a place of the screen rather than on a control,
// in the display's unit: character cells (column, row from 0) on a cell display, pixels
// on a pixel display. A place off the screen fails the step.
StepHandler press_at_step(MouseButton button, int clicks) {
    return [button, clicks](ScriptedUser& user, const Step& step) {
        if (step.tokens.size() < 3)
            return StepResult::fail("press where?");
        auto number = [](const std::string& text, int& value) {
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size() && value >= 0;
        };
        int x = 0, y = 0;
        if (!number(step.tokens[1].text, x) || !number(step.tokens[2].text, y))
            return StepResult::fail("not a place: " + step.tokens[1].text + " " +
                                    step.tokens[2].text);
        const AutomationParts& parts = user.parts();
        Size unit = parts.driver.draws_pixels() ? Size{1, 1} : parts.style.grid();
        Size screen = parts.driver.screen_size();
        if (x >= screen.width / unit.width || y >= screen.height / unit.height)
            return StepResult::fail("the place " + step.tokens[1].text + " " + step.tokens[2].text +
                                    " is off the screen");
        user.press(Point{x * unit.width, y * unit.height}, button, clicks);
        return StepResult::ok();
    };
}

StepResult click_window_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 2)
        return StepResult::fail("which window?");
    HWND hwnd = user.find_window(step.tokens[1].text);
    std::optional<WindowView> w = window_view(user.system(), hwnd);
    if (!w || !w->on_screen)
        return StepResult::wait("no window " + quote(step.tokens[1].text));
    const CaptionView shown = caption_view(user.system(), hwnd);
    if (shown.caption.empty())
        return StepResult::wait(quote(step.tokens[1].text) + " shows no caption");
    // Press the caption beside its boxes, where the title is.
    Rect title = shown.title;
    // Where another window covers part of the caption (children cascaded over each other),
    // the press goes to a part of it that shows, as near the middle as there is one.
    System& s = user.system();
    Point middle = user.press_point(title);
    int stride = user.parts().style.grid().width;
    for (int k = 0; k * stride <= title.width(); ++k) {
        for (int sign : {1, -1}) {
            Point at{middle.x + sign * k * stride, middle.y};
            if (at.x < title.left || at.x >= title.right)
                continue;
            if (window_at(s, at) == hwnd) {
                user.press(at);
                return StepResult::ok();
            }
        }
    }
    return StepResult::wait(quote(step.tokens[1].text) + " has its caption covered");
}

StepResult resize_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 3)
        return StepResult::fail("resize to what?");
    const int largest = user.parts().driver.largest_screen_side();
    auto side = [largest](const std::string& text) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        bool whole = error == std::errc() && end == text.data() + text.size();
        return whole && value >= 1 && value <= largest ? value : 0;
    };
    int columns = side(step.tokens[1].text);
    int rows = side(step.tokens[2].text);
    // The script's check has refused any other size for the display it was started on; the
    // auto display may have turned out a terminal, whose sides are smaller.
    if (columns == 0 || rows == 0) {
        bool pixels = user.parts().driver.draws_pixels();
        return StepResult::fail("not a size: " + step.tokens[1].text + " " + step.tokens[2].text +
                                " (" + (pixels ? "width and height" : "columns and rows") +
                                " are each 1 to " + std::to_string(largest) +
                                (pixels ? " pixels" : "") + ")");
    }
    user.resize(columns, rows);
    return StepResult::ok();
}

StepResult dump_step(ScriptedUser& user, const Step&) {
    user.write_transcript(user.screen());
    return StepResult::ok();
}

// screenshot "FILE.png": the screen as the user sees it, into a file of the host.
StepResult screenshot_step(ScriptedUser& user, const Step& step) {
    if (step.tokens.size() < 2 || step.tokens[1].text.empty())
        return StepResult::fail("screenshot into which file?");
    user.parts().driver.present();
    if (auto error = user.parts().driver.screenshot(step.tokens[1].text))
        return StepResult::fail(*error);
    return StepResult::ok();
}

} // namespace

void register_input_steps(StepRegistry& r) {
    auto press = [](const char* name) {
        return Signature{std::string(name) + " TARGET [ENTRY]", {Arg::control}, {Arg::text}};
    };
    auto press_at = [](const char* name) {
        return Signature{std::string(name) + " X Y", {Arg::place}};
    };
    r.add("click", press("click"), press_step(MouseButton::left, 1));
    r.add("dblclick", press("dblclick"), press_step(MouseButton::left, 2));
    r.add("rclick", press("rclick"), press_step(MouseButton::right, 1));
    r.add("type", {"type \"text\"", {Arg::text}}, type_step);
    r.add("key", {"key NAME", {Arg::key}}, key_step);
    r.add("set", {"set TARGET \"text\"", {Arg::control, Arg::text}}, set_step);
    r.add("click-window", {"click-window \"TITLE\"", {Arg::text}}, click_window_step);
    r.add("click-at", press_at("click-at"), press_at_step(MouseButton::left, 1));
    r.add("dblclick-at", press_at("dblclick-at"), press_at_step(MouseButton::left, 2));
    r.add("rclick-at", press_at("rclick-at"), press_at_step(MouseButton::right, 1));
    r.add("resize", {"resize COLS ROWS", {Arg::size}}, resize_step);
    r.add("dump", {"dump", {}}, dump_step);
    r.add("screenshot", {"screenshot \"FILE.png\"", {Arg::file}}, screenshot_step);
}

} // namespace win16::user::script
